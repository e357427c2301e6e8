/*
 * Restores a screen's language assets from its pool, either by index or by scene path. Awake works
 * out the name of the pool and runs Load, which pairs each record with the object at the same
 * index and then destroys the pool. Load2 instead shows hidden objects, maps the components of all
 * scenes by path and hides the objects again. Both fill the shared dictionary of ComponentAsset
 * before the handler chain runs, because the handlers look their assets up there.
 */
#include "assets/relink/LS_Loader.h"

#include <deque>
#include <exception>

#include <fmt/format.h>

#include "assets/Hooks.h"
#include "assets/Language.h"
#include "assets/relink/ComponentAsset.h"
#include "assets/relink/ExtensionMethods.h"
#include "assets/relink/Handler.h"
#include "base/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace assets {

void LS_Loader::describe(engine::Type<LS_Loader>& type) {
    // Only the database and its parallel object list are described here; the name, pool and maps
    // are worked out at run time.
    type.field("m_MappingDB", &LS_Loader::m_MappingDB).field("m_MappingComponents", &LS_Loader::m_MappingComponents);
}

namespace {

// Components that carry nothing to relink and are left out of the path map.
bool isPlumbing(const engine::Component& component) {
    const std::type_info& type = typeid(component);
    return type == typeid(engine::Transform) || type == typeid(engine::Canvas);
}

// The record's kind accepts the component: its type, its base or its base's base, and for scripts its type name.
bool accepts(const AssetMappingData& record, const engine::Component& component) {
    if (record.eType == eMappingDataType::SCRIPT)
        return ComponentAsset::IsScript(component) && component.typeName() == record.sTypeName;
    // A kind without a component type gives null and so accepts nothing. The comparison is by
    // exact type, so derived classes are refused.
    const std::type_info* type = ComponentAsset::ConverseDataType(record.eType);
    return type && typeid(component) == *type;
}

}  // namespace

void ComponentsDictionary::Create(const std::vector<engine::Component*>& components, int pathKind) {
    for (engine::Component* component : components) {
        if (!component || isPlumbing(*component)) continue;
        // The entered list outlives the call, so a second Create adds only components not seen
        // before.
        if (std::find(m_gos.begin(), m_gos.end(), component) != m_gos.end()) continue;
        m_gos.push_back(component);
        // Kind 0 groups all components of an object under one key such as "/Root/Child"; other
        // kinds add the type name, as in "/Root/Child/Image".
        const std::string key =
            pathKind == 0 ? ExtensionMethods::GetPath(component->object()) : ExtensionMethods::GetPath(*component);
        ExtensionMethods::AddItem(m_instanceMap, key, component);
    }
}

void CheckAllGObjects::CheckAndShowHiddenSceneObjects(engine::World& world) {
    m_OriginalHiddenGOs.clear();
    std::deque<engine::Object*> m_tfChildren;
    for (engine::Scene* scene : world.scenes()) {
        for (engine::Object* root : scene->roots()) {
            // A hidden root is passed over together with everything below it.
            if (root->activeSelf()) m_tfChildren.push_back(root);
        }
    }
    while (!m_tfChildren.empty()) {
        engine::Object* at = m_tfChildren.front();
        m_tfChildren.pop_front();
        for (engine::Object* child : at->children()) {
            if (!child->activeSelf()) {
                // Only objects that were hidden themselves are noted, so restoring leaves the
                // others visible. Their children are queued either way.
                m_OriginalHiddenGOs.emplace_back(child);
                child->setActive(true);
            }
            m_tfChildren.push_back(child);
        }
    }
}

void CheckAllGObjects::SetBackHiddenSceneObjects() {
    for (auto it = m_OriginalHiddenGOs.rbegin(); it != m_OriginalHiddenGOs.rend(); ++it) {
        // Going backwards hides deeper objects before their ancestors. A reference that no longer
        // yields an object is skipped.
        if (engine::Object* object = it->get()) object->setActive(false);
    }
    m_OriginalHiddenGOs.clear();
}

void LS_Loader::Awake() {
    const std::string& own = object().name();
    // For game 7 a "Loader" object gives "game007", while "Menu(Clone)" gives "Menu". A name
    // without "(" is kept whole, since substr then runs to the end.
    std::string stem = own.find("Loader") != std::string::npos ? fmt::format("game{:03d}", hooks().currentGameNumber())
                                                               : own.substr(0, own.find('('));
    ResourceName = stem + "resources." + Language::GetLanguageAbbreviation(Language::GameLanguage());
    // Has to follow the naming, because findPool searches by ResourceName.
    Load();
}

AssetsPool* LS_Loader::findPool() {
    if (engine::Object* holder = world().find(ResourceName)) {
        // An object of the right name but without a pool falls through to the register.
        if (auto* pool = holder->getComponent<AssetsPool>()) return pool;
    }
    return ResourcesRegister::GetResources(ResourceName);
}

void LS_Loader::rebuildDictionary(const AssetsPool& pool) {
    m_dictionaryResources.clear();
    // When two assets share a name, the later one in the pool wins.
    for (const PoolAsset& asset : pool.assets()) m_dictionaryResources[asset.name] = asset;
    ComponentAsset::setDictionaryResources(m_dictionaryResources);
}

void LS_Loader::releasePool(AssetsPool* pool) {
    if (!pool) return;
    // Comes off the register first, while the pool still exists; the next line destroys the object
    // that holds it.
    ResourcesRegister::Remove(*pool);
    engine::destroyImmediate(&pool->object());
}

void LS_Loader::Load() {
    AssetsPool* pool = findPool();
    m_AssetsPool = pool;
    if (!pool) return;
    try {
        rebuildDictionary(*pool);
        auto chain = Handler::chain();
        const auto& records = m_MappingDB ? m_MappingDB->m_List : std::vector<AssetMappingData>{};
        for (size_t i = 0; i < records.size(); ++i) {
            // Records and objects are paired by index alone, so both lists must keep the same
            // order. With five records and three objects, the last two records are skipped.
            engine::Object* target = i < m_MappingComponents.size() ? m_MappingComponents[i].get() : nullptr;
            engine::Component* component = target ? ComponentAsset::componentFor(*target, records[i]) : nullptr;
            if (component) chain->Load(*component, records[i]);
        }
    } catch (const std::exception& e) {
        // An exception drops the remaining records but is not passed on, so the pool is still
        // released below.
        base::log::warn("ex:{}", e.what());
    }
    releasePool(pool);
}

void LS_Loader::Load2() {
    CheckAllGObjects::CheckAndShowHiddenSceneObjects(world());
    if (AssetsPool* pool = findPool()) {
        m_AssetsPool = pool;
        try {
            rebuildDictionary(*pool);
            std::vector<engine::Component*> components;
            for (engine::Scene* scene : world().scenes()) {
                for (engine::Object* root : scene->roots()) {
                    auto found = root->getComponentsInChildren<engine::Component>(true);
                    components.insert(components.end(), found.begin(), found.end());
                }
            }
            m_ComponentsDictionary.Create(components, 0);
            m_instanceMap = m_ComponentsDictionary.GetObjectsDictionary();
            Loading2();
        } catch (const std::exception& e) {
            base::log::warn("ex:{}", e.what());
        }
    }
    // Runs with or without a pool, and after a caught exception too, so the objects shown above do
    // not stay visible.
    CheckAllGObjects::SetBackHiddenSceneObjects();
}

void LS_Loader::Loading2() {
    ComponentAsset::setDictionaryResources(m_dictionaryResources);
    auto chain = Handler::chain();
    if (!m_MappingDB) return;
    for (const AssetMappingData& record : m_MappingDB->m_List) {
        auto at = m_instanceMap.find(record.sSceneObjectPath);
        if (at == m_instanceMap.end()) continue;
        for (engine::Component* component : at->second) {
            if (!accepts(record, *component)) continue;
            chain->Load(*component, record);
            // The first component that accepts the record takes it; others at that path are left
            // alone.
            break;
        }
    }
}

void LS_Loader::OnDestroy() {
    m_dictionaryResources.clear();
    m_instanceMap.clear();
    // Load2 keeps its pool alive after relinking, so it is released here.
    if (AssetsPool* pool = m_AssetsPool.get()) {
        ResourcesRegister::Remove(*pool);
        engine::destroy(&pool->object());
    }
}

}  // namespace assets

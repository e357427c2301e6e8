#include "core/resources/ResourceManager.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace core {

void ResourceManager::describe(engine::Type<ResourceManager>&) {}

namespace {
engine::Ref<ResourceManager>& instance() {
    static engine::Ref<ResourceManager> manager;
    return manager;
}
}  // namespace

ResourceManager& ResourceManager::getInstance() {
    if (instance() == nullptr) {
        engine::World& world = *engine::World::current();
        engine::Object& object = world.createObject(CLASS_NAME);
        world.keepAcrossLoads(object);
        instance() = &object.addComponent<ResourceManager>();
    }
    return *instance();
}

void ResourceManager::AddResourceLibrary(const std::string& key, engine::Object& object) {
    if (auto* library = object.getComponent<ResourceLibrary>()) AddResourceLibrary(key, *library);
}

void ResourceManager::AddResourceLibrary(const std::string& key, ResourceLibrary& library) {
    if (const auto* known = m_DictionaryResourceLibrary.get(key); known && *known != nullptr) return;
    library.init();
    m_DictionaryResourceLibrary.erase(key);
    m_DictionaryResourceLibrary.emplace(key, &library);
}

void ResourceManager::AddResource(const std::string& key, const std::string& name, LibraryAsset asset) {
    const auto* library = m_DictionaryResourceLibrary.get(key);
    if (library && *library != nullptr) (*library)->AddResource(name, std::move(asset));
}

const LibraryAsset* ResourceManager::GetObject(std::string_view key, std::string_view name) const {
    const auto* library = m_DictionaryResourceLibrary.get(std::string(key));
    return library && *library != nullptr ? (*library)->GetObject(name) : nullptr;
}

void ResourceManager::ClearGallery(const std::string& key) {
    const auto* found = m_DictionaryResourceLibrary.get(key);
    if (!found) return;
    engine::Ref<ResourceLibrary> library = *found;
    m_DictionaryResourceLibrary.erase(key);
    if (library != nullptr) library->DoDestroy();
}

bool ResourceManager::IsExistLibraryKey(std::string_view key) const {
    const auto* library = m_DictionaryResourceLibrary.get(std::string(key));
    if (library && *library != nullptr) return true;
    return std::find(m_sListAssectBundle.begin(), m_sListAssectBundle.end(), key) != m_sListAssectBundle.end();
}

void ResourceManager::doDestroy() {
    engine::destroy(&object());
    instance() = nullptr;
}

void ResourceManager::OnDestroy() {
    if (instance().get() == this) instance() = nullptr;
}

}  // namespace core

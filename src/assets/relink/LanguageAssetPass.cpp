/*
 * Records or clears the language assets below a root object, and builds the names and pool objects
 * that go with them. Both passes run the same handler chain over every component, and recording
 * must come before clearing, since it reads the assets that clearing removes.
 */
#include "assets/relink/LanguageAssetPass.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "assets/relink/ComponentAsset.h"
#include "assets/relink/ExtensionMethods.h"
#include "assets/relink/Handler.h"
#include "engine/scene/World.h"

namespace assets {

LanguageAssetPass::Recorded LanguageAssetPass::record(engine::Object& root) {
    Recorded out;
    auto chain = Handler::chain();
    for (engine::Component* component : root.getComponentsInChildren<engine::Component>(true)) {
        auto record = chain->Save(*component, &out.assets);
        if (!record) continue;
        // The object is added only when its record was, so objects[i] belongs to records[i].
        // LS_Loader::Load depends on that pairing.
        if (!ExtensionMethods::AddItem(out.records, *record)) continue;
        out.objects.emplace_back(&component->object());
        ComponentAsset::m_listMappingObjects.emplace_back(component);
    }
    return out;
}

void LanguageAssetPass::clear(engine::Object& root) {
    auto chain = Handler::chain();
    for (engine::Component* component : root.getComponentsInChildren<engine::Component>(true)) chain->Clear(*component);
}

std::string LoaderParameters::resourcesTemplateName(std::string_view scenePath, std::string_view extension) {
    // Without a slash, find_last_of gives npos and adding 1 wraps to 0, so the whole path is the
    // name.
    std::string name(scenePath.substr(scenePath.find_last_of('/') + 1));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // "levels/Menu.scene" with "de" ends as "menuresources.de"; a leading dot is not taken for an
    // extension.
    if (size_t dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.resize(dot);
    return name + "resources." + std::string(extension);
}

std::string LoaderParameters::resourcesName(std::string_view gameName, std::string_view language) {
    return fmt::format("{}Resources.{}", gameName, language);
}

std::string LoaderParameters::resourcesName(int gameNumber, std::string_view language) {
    // Game 7 with "de" gives "007Resources.de".
    return fmt::format("{:03d}Resources.{}", gameNumber, language);
}

AssetsPool& LoaderParameters::GenerateNewAssetPool(engine::World& world, std::string_view templateName) {
    const std::string name = std::string(templateName) + "1";
    if (engine::Object* found = world.find(name)) {
        // Calling again with the same template name returns the existing pool.
        if (auto* pool = found->getComponent<AssetsPool>()) return *pool;
    }
    engine::Object& made = world.createObject(name);
    return made.addComponent<AssetsPool>();
}

}  // namespace assets

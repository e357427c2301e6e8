/*
 * Builds the scene paths that mapping records are keyed by, and keeps the lists of the recording
 * pass free of repeats. The adders search their list from the front before appending, so entries
 * stay in the order they were first seen.
 */
#include "assets/relink/ExtensionMethods.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace assets {

// Recurses up to the root before adding its own part, so siblings of the same name get the same
// path.
std::string ExtensionMethods::GetPath(const engine::Object& object) {
    const std::string own = "/" + object.name();
    return object.parent() ? GetPath(*object.parent()) + own : own;
}

std::string ExtensionMethods::GetPath(const engine::Component& component) {
    return GetPath(component.object()) + "/" + component.typeName();
}

void ExtensionMethods::AddUnique(std::vector<PoolAsset>& list, const PoolAsset& asset) {
    if (asset && std::find(list.begin(), list.end(), asset) == list.end()) list.push_back(asset);
}

void ExtensionMethods::AddItem(std::map<std::string, std::vector<engine::Component*>>& map,
                               engine::Component* component) {
    if (component) AddItem(map, component->object().name(), component);
}

void ExtensionMethods::AddItem(std::map<std::string, std::vector<engine::Component*>>& map, const std::string& key,
                               engine::Component* component) {
    if (!component) return;
    auto& list = map[key];
    if (std::find(list.begin(), list.end(), component) == list.end()) list.push_back(component);
}

bool ExtensionMethods::AddItem(std::vector<AssetMappingData>& list, const AssetMappingData& record) {
    for (const AssetMappingData& each : list) {
        // The component name is compared here because EqualContent leaves it out. The listed
        // record goes in as `a`, the side whose length decides how many entries are compared.
        if (each.sComponentName == record.sComponentName && EqualContent(each, record)) return false;
    }
    list.push_back(record);
    return true;
}

bool ExtensionMethods::EqualContent(const AssetMappingData& a, const AssetMappingData& b) {
    if (a.sTypeName != b.sTypeName || a.sSceneObjectPath != b.sSceneObjectPath || a.eType != b.eType) return false;
    // Must come before the loop, which indexes `b` by the positions of `a`.
    if (b.oListAsset.size() < a.oListAsset.size()) return false;
    for (size_t i = 0; i < a.oListAsset.size(); ++i) {
        if (!(a.oListAsset[i] == b.oListAsset[i])) return false;
    }
    return true;
}

}  // namespace assets

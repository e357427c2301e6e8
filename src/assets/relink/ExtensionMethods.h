#pragma once
#include <map>
#include <string>
#include <vector>

#include "assets/relink/AssetsPool.h"
#include "assets/relink/MappingData.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace assets {

/// Small helpers of the recording pass.
class ExtensionMethods {
public:
    /// "/Root/Child/Object".
    static std::string GetPath(const engine::Object& object);
    /// The object's path, "/" and the component's registered type name.
    static std::string GetPath(const engine::Component& component);
    /// Adds a present asset that the list does not hold yet.
    static void AddUnique(std::vector<PoolAsset>& list, const PoolAsset& asset);
    /// Adds a present component to the list kept under its object's name (or under `key`), once.
    static void AddItem(std::map<std::string, std::vector<engine::Component*>>& map, engine::Component* component);
    static void AddItem(std::map<std::string, std::vector<engine::Component*>>& map, const std::string& key,
                        engine::Component* component);
    /// Adds the record unless one of the same component name and equal content is listed; whether it was added.
    static bool AddItem(std::vector<AssetMappingData>& list, const AssetMappingData& record);
    /// Same type name, path and kind, and every entry of `a` equal to the entry of `b` at its place (entries of `b`
    /// beyond those of `a` are not compared).
    static bool EqualContent(const AssetMappingData& a, const AssetMappingData& b);
};

}  // namespace assets

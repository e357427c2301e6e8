#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "Value.h"

namespace pack {

using Json = nlohmann::ordered_json;

/// What the scene writer may ask about assets: the pixel size of a picture and whether a bundle holds an asset of any
/// kind. `bundle` is empty for the bundle being written.
struct AssetLookup {
    std::function<bool(const std::string& bundle)> isBundle;
    std::function<bool(const std::string& bundle, const std::string& asset)> has;
    std::function<std::optional<std::pair<int, int>>(const std::string& bundle, const std::string& picture)> size;
};

/// Turns expanded objects into the run-time object format of docs/architecture.md: shorthand keys become the `rect` and
/// `transform` blocks, component keys become the component list, scalars become JSON numbers, booleans or texts.
/// Every `bundle:asset` reference to a known bundle is checked and its bundle recorded as a dependency.
class SceneWriter {
public:
    explicit SceneWriter(AssetLookup lookup) : m_lookup(std::move(lookup)) {}

    /// Writes an object whose path from the bundle's root is `path` ("" for a template's root).
    Json object(const Value& node, const std::string& path);
    /// Says where the instance mark `id` lies, for roots that the writer does not see as instances.
    void place(const std::string& id, const std::string& path) { m_instancePaths[id] = path; }
    /// Replaces the marked references in everything written so far (see markReferences) with paths.
    void resolveReferences(Json& json) const;
    const std::set<std::string>& dependencies() const { return m_dependencies; }
    /// Where each written object, component and field came from: {"Path": "file:line", "Path#Type": ...,
    /// "Path#Type.m_field": ...}, for checks of the packed bundle that must name the source.
    const Json& sources() const { return m_sources; }

    /// Plain YAML to JSON (clips, curves, data files, component fields), with the same scalar rules.
    static Json plain(const Value& value);

private:
    Json field(const Value& value);
    Json rect(const Value& node);
    std::optional<std::pair<int, int>> naturalSize(const Value& node) const;

    AssetLookup m_lookup;
    std::set<std::string> m_dependencies;
    Json m_sources = Json::object();
    std::map<std::string, std::string> m_instancePaths;  // Instance mark to its path.
};

}  // namespace pack

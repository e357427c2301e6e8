#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"

namespace engine {

class Bundle;

/// The list of every bundle with its content hash and dependencies, read from the `main.json` of the bundle
/// "Android": `{"kind": "manifest", "bundles": {"name": {"hash": "...", "dependencies": [...]}}}`.
class Manifest {
public:
    static constexpr const char* kBundleName = "Android";

    struct Entry {
        std::string hash;
        std::vector<std::string> dependencies;  // every bundle it needs, directly or not; never itself
    };

    /// Nothing, with `error` set, when the text is no manifest.
    static std::optional<Manifest> parse(std::string_view mainJson, std::string* error = nullptr);
    static std::optional<Manifest> fromBundle(const Bundle& bundle, std::string* error = nullptr);

    bool contains(std::string_view bundle) const { return m_entries.contains(std::string(bundle)); }
    const Entry* find(std::string_view bundle) const { return m_entries.get(std::string(bundle)); }
    /// Empty for an unknown bundle.
    std::string hash(std::string_view bundle) const;
    std::vector<std::string> dependencies(std::string_view bundle) const;
    /// Bundle names in manifest order.
    std::vector<std::string> names() const;

private:
    base::OrderedMap<std::string, Entry> m_entries;
};

}  // namespace engine

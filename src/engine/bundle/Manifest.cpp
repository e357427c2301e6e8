/*
 * Turns the manifest's JSON text into a table of entries by bundle name and answers lookups from
 * it. Parsing first checks and copies each entry, then widens the dependency lists until they
 * include the indirect ones. A fault found by the checks goes through fail and yields nothing, so
 * a caller never gets a half-filled manifest. The lookups only read the finished table and return
 * copies.
 */
#include "engine/bundle/Manifest.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/bundle/Bundle.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

std::optional<Manifest> fail(std::string* error, std::string why) {
    if (error) *error = "manifest: " + std::move(why);
    return std::nullopt;
}

}  // namespace

// Malformed text comes back as a discarded value instead of an exception, because the last
// argument of Json::parse turns exceptions off.
std::optional<Manifest> Manifest::parse(std::string_view mainJson, std::string* error) {
    Json document = Json::parse(mainJson, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return fail(error, "not a JSON object");
    if (document.value("kind", "") != "manifest") return fail(error, "kind is not \"manifest\"");
    auto bundles = document.find("bundles");
    if (bundles == document.end() || !bundles->is_object()) return fail(error, "no bundles");
    Manifest manifest;
    for (const auto& [name, info] : bundles->items()) {
        if (!Bundle::isValidName(name)) return fail(error, "bad bundle name \"" + name + "\"");
        if (!info.is_object()) return fail(error, name + " is no object");
        Entry entry;
        // Both fields may be missing. An entry without a hash keeps an empty one, which hash()
        // also returns for an unknown bundle, so only contains or find tells the two apart.
        if (auto hash = info.find("hash"); hash != info.end()) {
            if (!hash->is_string()) return fail(error, name + ": hash is no text");
            entry.hash = hash->get<std::string>();
        }
        if (auto deps = info.find("dependencies"); deps != info.end()) {
            if (!deps->is_array()) return fail(error, name + ": dependencies is no list");
            for (const auto& dep : *deps) {
                if (!dep.is_string()) return fail(error, name + ": a dependency is no text");
                entry.dependencies.push_back(dep.get<std::string>());
            }
        }
        manifest.m_entries.set(name, std::move(entry));
    }
    // Lists are meant to be complete already; close them anyway, so a bundle never waits on a missing indirect one.
    for (auto& [name, entry] : manifest.m_entries) {
        // With a needing b, b needing c and c needing a, the list of a grows from [b] to [b, c] to
        // [b, c, a]. The seen set stops it there, so cycles end.
        std::set<std::string> seen(entry.dependencies.begin(), entry.dependencies.end());
        // The size is read again on each pass, so names appended below are visited in turn.
        for (size_t i = 0; i < entry.dependencies.size(); ++i) {
            const Entry* next = manifest.find(entry.dependencies[i]);
            // A dependency with no entry of its own stays in the list but adds nothing further.
            if (!next) continue;
            // Without the copy, appending to this entry's own list could reallocate it while it is
            // being iterated.
            const std::vector<std::string> indirect = next->dependencies;  // `next` may be this entry itself
            for (const auto& dep : indirect)
                if (seen.insert(dep).second) entry.dependencies.push_back(dep);
        }
        // A cycle brings the bundle's own name into its list, and a bundle must not wait on
        // itself.
        std::erase(entry.dependencies, name);
    }
    return manifest;
}

std::optional<Manifest> Manifest::fromBundle(const Bundle& bundle, std::string* error) {
    return parse(bundle.mainJson(), error);
}

std::string Manifest::hash(std::string_view bundle) const {
    const Entry* entry = find(bundle);
    return entry ? entry->hash : std::string();
}

std::vector<std::string> Manifest::dependencies(std::string_view bundle) const {
    const Entry* entry = find(bundle);
    return entry ? entry->dependencies : std::vector<std::string>();
}

std::vector<std::string> Manifest::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : m_entries) out.push_back(name);
    return out;
}

}  // namespace engine

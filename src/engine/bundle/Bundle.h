#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Caps that an archive must keep to be opened; above them it is refused before anything is unpacked.
struct BundleLimits {
    size_t maxEntries = 20000;
    uint64_t maxEntryBytes = uint64_t{256} << 20;
    uint64_t maxTotalBytes = uint64_t{768} << 20;
    /// Unpacked size over packed size, checked for entries above `ratioFloorBytes`: deflate bombs reach ~1000.
    uint64_t maxRatio = 200;
    uint64_t ratioFloorBytes = uint64_t{1} << 20;
};

/// One asset of a bundle's `assets.json`: the kind ("sprites", "clips", "curves", "sounds", "data", "materials",
/// "videos"), its name, its entry as JSON text, and the file it names in the bundle (empty for inline entries such as
/// clips and curves). A sprite's entry names its file as "atlas"; other kinds name it as the entry's text or "file".
struct BundleAsset {
    std::string kind;
    std::string name;
    std::string entryJson;
    std::string file;
};

/// A content bundle: one zip archive holding `main.json` (a template, a scene or the manifest), `assets.json` (the
/// index of its assets by kind and name) and the files the index names. Opening unpacks and checks everything, so an
/// open bundle is immutable and may be shared between threads.
///
/// An archive is refused with an error text when it is no zip, when an entry name is absolute, holds a backslash or
/// an empty, "." or ".." segment, when two entries share a name, when an entry is encrypted or its declared size
/// breaks the limits, when its data does not match its checksum, when `main.json` is missing or no JSON object with a
/// "kind", or when `assets.json` is malformed or names a file the bundle lacks.
class Bundle {
public:
    struct Opened {
        std::shared_ptr<const Bundle> bundle;
        std::string error;  // empty when opened
        explicit operator bool() const { return static_cast<bool>(bundle); }
    };

    static Opened open(std::string name, std::span<const uint8_t> bytes, const BundleLimits& limits = {});
    static Opened openFile(std::string name, const std::filesystem::path& path, const BundleLimits& limits = {});

    const std::string& name() const { return m_name; }
    /// The text of `main.json` and its "kind" ("template", "scene" or "manifest").
    const std::string& mainJson() const { return m_mainJson; }
    const std::string& kind() const { return m_kind; }

    bool has(std::string_view path) const;
    /// The bytes of a file of the archive, or nothing.
    std::optional<std::span<const uint8_t>> file(std::string_view path) const;
    std::vector<std::string> fileNames() const;

    /// The asset of `kind` named `name`, or null.
    const BundleAsset* asset(std::string_view kind, std::string_view name) const;
    std::vector<const BundleAsset*> assets(std::string_view kind) const;

    /// A bundle name is one path segment: no "/", "\", "." or ".."; the packer writes them in lower case.
    static bool isValidName(std::string_view name);

private:
    Bundle() = default;

    std::string m_name;
    std::string m_mainJson;
    std::string m_kind;
    std::map<std::string, std::vector<uint8_t>, std::less<>> m_files;
    std::map<std::string, std::map<std::string, BundleAsset, std::less<>>, std::less<>> m_assets;
};

}  // namespace engine

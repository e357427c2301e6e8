/*
 * Unpacks a zip archive held in memory into a Bundle, or gives back an error text and no bundle.
 * `open` checks each entry's name and declared size before reading its data into `m_files`, then
 * takes `main.json` and `assets.json` out of that map and turns them into the main text, the kind
 * and the asset index. The index comes last because the files it names are looked up among the
 * unpacked ones. The lookups hand out pointers and views into the finished maps, which last as
 * long as the bundle does.
 */
#include "engine/bundle/Bundle.h"

#include <zip.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/platform/PackedFiles.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kMainEntry = "main.json";
constexpr const char* kAssetsEntry = "assets.json";
constexpr size_t kReadChunk = 64 * 1024;

// Closes the archive on every way out of `open`; zip_discard writes nothing back and also frees
// the source that the archive took over.
struct ZipArchive {
    zip_t* archive = nullptr;
    ~ZipArchive() {
        if (archive) zip_discard(archive);
    }
};

struct ZipFile {
    zip_file_t* file = nullptr;
    ~ZipFile() {
        if (file) zip_fclose(file);
    }
};

Bundle::Opened failure(const std::string& name, const std::string& why) {
    return {nullptr, "bundle " + name + ": " + why};
}

// Reads one entry of exactly `size` bytes; libzip checks the checksum when the end is reached.
std::optional<std::string> readEntry(zip_t* archive, zip_uint64_t index, uint64_t size, std::vector<uint8_t>& out) {
    // An empty optional means success here, a text says what failed. The buffer is sized from
    // `size` before a byte is read, so the caller has to check that size against the limits first.
    ZipFile file{zip_fopen_index(archive, index, 0)};
    if (!file.file) return std::string(zip_error_strerror(zip_get_error(archive)));
    out.resize(size);
    uint64_t done = 0;
    while (done < size) {
        zip_int64_t n = zip_fread(file.file, out.data() + done, std::min<uint64_t>(kReadChunk, size - done));
        if (n < 0) return std::string(zip_error_strerror(zip_file_get_error(file.file)));
        if (n == 0) return std::string("shorter than declared");
        done += static_cast<uint64_t>(n);
    }
    // One more read must give 0. It catches data that runs on, and it takes the stream to its end,
    // even for an empty entry that skipped the loop, so that the checksum gets compared.
    uint8_t extra = 0;
    zip_int64_t n = zip_fread(file.file, &extra, 1);
    if (n < 0) return std::string(zip_error_strerror(zip_file_get_error(file.file)));
    if (n > 0) return std::string("longer than declared");
    return std::nullopt;
}

// The file an asset entry names: the entry itself when it is a text, else its "atlas" or "file" member.
std::string fileOf(const Json& entry) {
    if (entry.is_string()) return entry.get<std::string>();
    if (entry.is_object()) {
        // {"atlas": "a.png", "file": "b.png"} gives a.png, as "atlas" is tried first; a member
        // that is no text is passed over.
        for (const char* key : {"atlas", "file"})
            if (auto it = entry.find(key); it != entry.end() && it->is_string()) return it->get<std::string>();
    }
    return {};
}

}  // namespace

bool Bundle::isValidName(std::string_view name) {
    return platform::PackedFiles::isSafeName(name) && name.find('/') == std::string_view::npos;
}

Bundle::Opened Bundle::openFile(std::string name, const std::filesystem::path& path, const BundleLimits& limits) {
    auto bytes = platform::readFileBytes(path);
    if (!bytes) return failure(name, "cannot read " + path.string());
    return open(std::move(name), *bytes, limits);
}

Bundle::Opened Bundle::open(std::string name, std::span<const uint8_t> bytes, const BundleLimits& limits) {
    if (!isValidName(name)) return failure(name, "not a valid bundle name");
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip reads `bytes` in place, so they must outlive
    // the archive, and does not free them.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return failure(name, "cannot read the archive");
    }
    ZipArchive zip{zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error)};
    if (!zip.archive) {
        // libzip refuses two entries of one name itself; say so plainly.
        std::string why = zip_error_code_zip(&error) == ZIP_ER_EXISTS
                              ? "duplicate entry names"
                              : "cannot open the archive: " + std::string(zip_error_strerror(&error));
        // libzip takes the source over only when the open succeeds, so on this path it still has
        // to be freed.
        zip_source_free(source);
        zip_error_fini(&error);
        return failure(name, why);
    }
    zip_error_fini(&error);

    zip_int64_t count = zip_get_num_entries(zip.archive, 0);
    if (count < 0 || static_cast<uint64_t>(count) > limits.maxEntries) return failure(name, "too many entries");
    std::shared_ptr<Bundle> bundle(new Bundle);
    bundle->m_name = name;
    std::set<std::string> seen;
    uint64_t total = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(zip.archive, i, ZIP_FL_ENC_RAW, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            return failure(name, "unreadable entry " + std::to_string(i));
        std::string entry = stat.name;
        if (!seen.insert(entry).second) return failure(name, "duplicate entry \"" + entry + "\"");
        const bool folder = !entry.empty() && entry.back() == '/';
        // A folder entry such as "img/" is checked as "img", without the slash that marks it.
        // `path` is a view into `entry`, so it must not be used once `entry` has been moved into
        // the map.
        std::string_view path = folder ? std::string_view(entry).substr(0, entry.size() - 1) : std::string_view(entry);
        if (!platform::PackedFiles::isSafeName(path)) return failure(name, "unsafe entry name \"" + entry + "\"");
        if (folder) continue;
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            return failure(name, "encrypted entry \"" + entry + "\"");
        if (!(stat.valid & ZIP_STAT_SIZE)) return failure(name, "entry \"" + entry + "\" has no size");
        // The test for a single entry comes first and bounds the sum: with the default limits it
        // is at most 768 MiB + 256 MiB, far from wrapping round.
        if (stat.size > limits.maxEntryBytes || total + stat.size > limits.maxTotalBytes)
            return failure(name, "entry \"" + entry + "\" is larger than the limit");
        // The division drops the remainder: with the default limits 2097152 bytes packed into
        // 10434 give 200 and pass, packed into 10433 they give 201 and are refused. A packed size
        // of 0 counts as 1, which avoids dividing by zero.
        if (stat.size > limits.ratioFloorBytes && (stat.valid & ZIP_STAT_COMP_SIZE) &&
            stat.size / std::max<zip_uint64_t>(stat.comp_size, 1) > limits.maxRatio)
            return failure(name, "entry \"" + entry + "\" unpacks to too much (compression bomb)");
        total += stat.size;
        std::vector<uint8_t> data;
        if (auto why = readEntry(zip.archive, i, stat.size, data))
            return failure(name, "entry \"" + entry + "\": " + *why);
        bundle->m_files.emplace(std::move(entry), std::move(data));
    }

    auto main = bundle->m_files.find(kMainEntry);
    if (main == bundle->m_files.end()) return failure(name, "no main.json");
    // The text is copied out because the entry is erased below; from then on `fileNames` leaves
    // main.json out, and an asset that names it counts as missing.
    bundle->m_mainJson.assign(main->second.begin(), main->second.end());
    Json document = Json::parse(bundle->m_mainJson, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return failure(name, "main.json is no JSON object");
    auto kind = document.find("kind");
    if (kind == document.end() || !kind->is_string()) return failure(name, "main.json has no kind");
    bundle->m_kind = kind->get<std::string>();
    bundle->m_files.erase(main);

    if (auto assets = bundle->m_files.find(kAssetsEntry); assets != bundle->m_files.end()) {
        Json index = Json::parse(assets->second.begin(), assets->second.end(), nullptr, false);
        if (index.is_discarded() || !index.is_object()) return failure(name, "assets.json is no JSON object");
        for (const auto& [kindName, entries] : index.items()) {
            if (!entries.is_object()) return failure(name, "assets.json: " + kindName + " is no object");
            auto& byName = bundle->m_assets[kindName];
            for (const auto& [assetName, entry] : entries.items()) {
                // {"sprites": {"hero": {"atlas": "a.png"}}} gives kind sprites, name hero, the
                // entry's JSON text and file a.png. An entry that is a plain text keeps its quotes
                // in `entryJson`, so that it parses as JSON again.
                BundleAsset asset{kindName, assetName, entry.dump(), fileOf(entry)};
                if (!asset.file.empty() && !bundle->has(asset.file))
                    return failure(name, "assets.json: " + kindName + " \"" + assetName + "\" names missing file \"" +
                                             asset.file + "\"");
                byName.emplace(assetName, std::move(asset));
            }
        }
        bundle->m_files.erase(assets);
    }
    return {bundle, {}};
}

bool Bundle::has(std::string_view path) const {
    return m_files.find(path) != m_files.end();
}

std::optional<std::span<const uint8_t>> Bundle::file(std::string_view path) const {
    auto it = m_files.find(path);
    if (it == m_files.end()) return std::nullopt;
    return std::span<const uint8_t>(it->second);
}

std::vector<std::string> Bundle::fileNames() const {
    std::vector<std::string> names;
    for (const auto& [path, data] : m_files) names.push_back(path);
    return names;
}

const BundleAsset* Bundle::asset(std::string_view kind, std::string_view name) const {
    auto byKind = m_assets.find(kind);
    if (byKind == m_assets.end()) return nullptr;
    auto it = byKind->second.find(name);
    return it == byKind->second.end() ? nullptr : &it->second;
}

// The list follows the map's order by name, so a position in it stays good between calls on the
// same bundle.
std::vector<const BundleAsset*> Bundle::assets(std::string_view kind) const {
    std::vector<const BundleAsset*> out;
    if (auto byKind = m_assets.find(kind); byKind != m_assets.end())
        for (const auto& [name, asset] : byKind->second) out.push_back(&asset);
    return out;
}

}  // namespace engine

/*
 * Reads files under one application folder, by relative name. initialise fixes the folder once,
 * under a mutex. Lookups go through resolve, which checks the name's spelling first and then where
 * the path really leads; exists and readAll build on its answer. readFileBytes stands apart and
 * takes any path.
 */
#include "engine/platform/PackedFiles.h"

#include <fstream>
#include <mutex>

#include "base/Log.h"

namespace engine::platform {
namespace {

std::mutex g_mutex;
std::optional<std::filesystem::path> g_appDir;  // canonical

// Compares whole path components, so /app/data2 does not count as within /app/data, as a plain
// prefix test would have it.
bool within(const std::filesystem::path& root, const std::filesystem::path& path) {
    auto r = root.begin(), p = path.begin();
    for (; r != root.end(); ++r, ++p)
        if (p == path.end() || *r != *p) return false;
    return true;
}

}  // namespace

bool PackedFiles::isSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter
    size_t start = 0;
    // With <= a trailing slash still yields one more, empty segment: for "a/" start becomes 2,
    // equal to the size, and the name is refused. For "a/b" start ends at 4, past the size of 3.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

void PackedFiles::initialise(const std::filesystem::path& appDir) {
    std::lock_guard lock(g_mutex);
    if (g_appDir) {
        base::log::warn("packed files: already set up at {}; ignoring {}", g_appDir->string(), appDir.string());
        return;
    }
    std::error_code error;
    auto canonical = std::filesystem::weakly_canonical(std::filesystem::absolute(appDir), error);
    // When links cannot be resolved, the folder is still made absolute and tidied by its text
    // alone.
    g_appDir = error ? std::filesystem::absolute(appDir).lexically_normal() : canonical;
}

bool PackedFiles::initialised() {
    std::lock_guard lock(g_mutex);
    return g_appDir.has_value();
}

std::filesystem::path PackedFiles::appDir() {
    std::lock_guard lock(g_mutex);
    return g_appDir.value_or(std::filesystem::path());
}

void PackedFiles::resetForTests() {
    std::lock_guard lock(g_mutex);
    g_appDir.reset();
}

std::optional<std::filesystem::path> PackedFiles::resolve(std::string_view name) {
    auto root = appDir();
    if (root.empty() || !isSafeName(name)) return std::nullopt;
    std::error_code error;
    // weakly_canonical accepts a path whose last parts do not exist, so a result here does not
    // mean that the file is there.
    auto path = std::filesystem::weakly_canonical(root / std::filesystem::path(name), error);
    if (error || !within(root, path)) return std::nullopt;  // a link that leads out
    return path;
}

bool PackedFiles::exists(std::string_view name) {
    auto path = resolve(name);
    std::error_code error;
    return path && std::filesystem::is_regular_file(*path, error);
}

std::optional<std::vector<uint8_t>> PackedFiles::readAll(std::string_view name) {
    auto path = resolve(name);
    if (!path) return std::nullopt;
    return readFileBytes(*path);
}

std::optional<std::vector<uint8_t>> readFileBytes(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes;
    char buffer[64 * 1024];
    while (in) {
        in.read(buffer, sizeof buffer);
        // The last read usually comes up short and sets the fail bit, yet its bytes count: 70000
        // bytes arrive as 65536 and then 4464.
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    }
    // Reaching the end sets the eof and fail bits; the bad bit alone marks a real read error.
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace engine::platform

/*
 * Works out the folders for settings and saves, and creates folders on request. A home set by the
 * caller wins over the environment and is guarded by a mutex; without one, each call reads the XDG
 * variables afresh and falls back to a place under the user's home.
 */
#include "engine/platform/Paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>

namespace engine::platform {
namespace {

constexpr const char* kAppFolder = "marlowen";
constexpr const char* kSettingsName = "settings.ini";

std::mutex g_mutex;
std::optional<std::filesystem::path> g_home;

std::filesystem::path userHome() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::current_path();
}

// An XDG variable counts only when it holds an absolute path.
std::filesystem::path xdgDir(const char* variable, const char* fallback) {
    if (const char* value = std::getenv(variable); value && *value) {
        std::filesystem::path dir(value);
        if (dir.is_absolute()) return dir;
    }
    return userHome() / fallback;
}

}  // namespace

void Paths::setHome(const std::filesystem::path& dir) {
    std::lock_guard lock(g_mutex);
    // Stored as absolute, so a later change of the working directory does not move the folders.
    g_home = std::filesystem::absolute(dir);
}

void Paths::clearHome() {
    std::lock_guard lock(g_mutex);
    g_home.reset();
}

std::filesystem::path Paths::configDir() {
    std::lock_guard lock(g_mutex);
    if (g_home) return *g_home / "config";
    return xdgDir("XDG_CONFIG_HOME", ".config") / kAppFolder;
}

std::filesystem::path Paths::dataDir() {
    std::lock_guard lock(g_mutex);
    if (g_home) return *g_home / "data";
    return xdgDir("XDG_DATA_HOME", ".local/share") / kAppFolder;
}

std::filesystem::path Paths::settingsFile() {
    // Takes no lock here: configDir locks the same mutex, which is not recursive.
    return configDir() / kSettingsName;
}

bool Paths::ensureDir(const std::filesystem::path& dir) {
    if (dir.empty()) return true;  // the current folder
    std::error_code error;
    if (std::filesystem::is_directory(dir, error)) return true;
    // Parents come first: with only /a present, /a/b/c makes /a/b and then itself. The root is its
    // own parent, and the comparison stops the recursion there.
    if (dir.has_parent_path() && dir.parent_path() != dir && !ensureDir(dir.parent_path())) return false;
    if (::mkdir(dir.c_str(), 0700) == 0) return true;
    return std::filesystem::is_directory(dir, error);  // Made meanwhile by another thread.
}

}  // namespace engine::platform

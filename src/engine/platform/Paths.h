#pragma once
#include <filesystem>

namespace engine::platform {

/// Where the game keeps what it writes: one settings file under `$XDG_CONFIG_HOME/marlowen/` and the saves (downloads,
/// preferences, the device identifier) under `$XDG_DATA_HOME/marlowen/`, with `~/.config` and `~/.local/share` when
/// the variables are unset or not absolute. `--home DIR` moves both: DIR/config and DIR/data. Nothing else is written.
class Paths {
public:
    /// Moves both folders under `dir` (made absolute). Call before anything reads a path.
    static void setHome(const std::filesystem::path& dir);
    /// Back to the environment's folders.
    static void clearHome();

    static std::filesystem::path configDir();
    static std::filesystem::path dataDir();
    /// The one settings file.
    static std::filesystem::path settingsFile();

    /// Makes `dir` and its missing parents, new ones readable by the owner alone. False when it cannot.
    static bool ensureDir(const std::filesystem::path& dir);
};

}  // namespace engine::platform

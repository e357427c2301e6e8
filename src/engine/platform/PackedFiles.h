#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::platform {

/// The files packed with the application (fonts, start-up bundles, copies of the tables), read by path relative to
/// the application folder. A name is a relative path with "/" separators; an absolute name, a backslash, an empty,
/// "." or ".." segment, or a link that leads outside the folder is refused. Safe to call from any thread once set up.
class PackedFiles {
public:
    /// Sets the application folder once; later calls are ignored (and logged).
    static void initialise(const std::filesystem::path& appDir);
    static bool initialised();
    static std::filesystem::path appDir();

    static bool exists(std::string_view name);
    /// All bytes of the file, or nothing when it is absent, refused or unreadable.
    static std::optional<std::vector<uint8_t>> readAll(std::string_view name);
    /// The file's path inside the folder, or nothing for a refused name (also before initialisation).
    static std::optional<std::filesystem::path> resolve(std::string_view name);

    /// Whether `name` is a well-formed relative name ("fonts/a.ttf"); the same rule bundles use for their entries.
    static bool isSafeName(std::string_view name);

    /// Tests only: forgets the folder.
    static void resetForTests();
};

/// Reads a whole file; nothing when it cannot be opened or is no regular file.
std::optional<std::vector<uint8_t>> readFileBytes(const std::filesystem::path& path);

}  // namespace engine::platform

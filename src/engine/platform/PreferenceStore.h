#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/OrderedMap.h"

namespace engine::platform {

/// The player's key-value preferences: each key holds an int, a float or a text. Reading a key of another type gives
/// the default. Setters change the store at once; `save` writes it to its file (temporary file, flush to disk, rename:
/// a crash leaves the old file or the new one), readable by the owner alone. A file that cannot be read back starts
/// the store empty with a warning; the unreadable file is kept beside it as "<name>.corrupt". Engine thread.
class PreferenceStore {
public:
    /// The store of `file`, loaded at once.
    explicit PreferenceStore(std::filesystem::path file = defaultFile());
    /// "preferences" in the save folder.
    static std::filesystem::path defaultFile();
    /// Saves unsaved changes.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int32_t getInt(std::string_view key, int32_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool hasKey(std::string_view key) const;

    void setInt(std::string_view key, int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Writes the store now; false (and an error logged) when the file cannot be written.
    bool save();
    bool dirty() const { return m_dirty; }
    const std::filesystem::path& file() const { return m_file; }

private:
    using Entry = std::variant<int32_t, float, std::string>;
    void load();
    template <class T>
    std::optional<T> read(std::string_view key) const;
    void write(std::string_view key, Entry value);

    std::filesystem::path m_file;
    base::OrderedMap<std::string, Entry> m_entries;
    bool m_dirty = false;
};

/// Writes `bytes` to `path` so that a reader sees the old content or the new, never a part: a temporary file beside
/// it, flushed to disk, renamed over it. The file gets `mode` (owner-only by default). False on any failure.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, unsigned mode = 0600);

}  // namespace engine::platform

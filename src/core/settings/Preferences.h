#pragma once
#include <filesystem>

#include "engine/platform/PreferenceStore.h"

namespace core {

/// The game's one preference store, opened on first use in the save folder. Engine thread.
class Preferences {
public:
    static engine::platform::PreferenceStore& store();
    /// Saves and closes the store; the next use opens `file` (the default file when empty). For tests and `--home`.
    static void reopen(std::filesystem::path file = {});
};

}  // namespace core

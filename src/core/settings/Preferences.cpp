#include "core/settings/Preferences.h"

#include <memory>

namespace core {

namespace {
struct Slot {
    std::unique_ptr<engine::platform::PreferenceStore> store;
    std::filesystem::path file;
};
Slot& slot() {
    static Slot instance;
    return instance;
}
}  // namespace

engine::platform::PreferenceStore& Preferences::store() {
    Slot& s = slot();
    if (!s.store) {
        s.store = std::make_unique<engine::platform::PreferenceStore>(
            s.file.empty() ? engine::platform::PreferenceStore::defaultFile() : s.file);
    }
    return *s.store;
}

void Preferences::reopen(std::filesystem::path file) {
    Slot& s = slot();
    s.store.reset();
    s.file = std::move(file);
}

}  // namespace core

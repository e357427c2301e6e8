#include "core/CConfiguration.h"

#include "engine/platform/Paths.h"

namespace core {

std::filesystem::path CConfiguration::DEFAULT_SAVE_CLIENT_PATH() {
    return engine::platform::Paths::dataDir() / ".DravikMarlowen" / "uData";
}

}  // namespace core

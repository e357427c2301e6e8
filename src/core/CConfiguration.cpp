#include "core/CConfiguration.h"

#include <fmt/format.h>

#include "engine/platform/Paths.h"

namespace core {

std::filesystem::path CConfiguration::DEFAULT_SAVE_CLIENT_PATH() {
    return engine::platform::Paths::dataDir() / ".DravikMarlowen" / "uData";
}

bool CConfiguration::isSpare() {
    // The file version as text ("2.1702"): the digit two places after the point chooses the folder.
    const std::string text = fmt::format("{:.4f}", FILE_VERSION);
    const auto point = text.find('.');
    if (point == std::string::npos || point + 2 >= text.size()) return false;
    return (text[point + 2] - '0') % 2 == 0;
}

}  // namespace core

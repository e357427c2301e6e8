/*
 * Turns the version constants into text and answers where files and bundles live. One process-wide
 * optional holds the locations: `setLocations` fills it, or else the first reader stores the
 * platform defaults there. The path and address builders then join folder names onto whatever it
 * holds at that moment.
 */
#include "core/CConfiguration.h"

#include <optional>

#include <fmt/format.h>

#include "core/messages/CMessageLibrary.h"
#include "engine/platform/PackedFiles.h"
#include "engine/platform/Paths.h"

namespace core {

namespace {

std::optional<CConfiguration::Locations>& configured() {
    static std::optional<CConfiguration::Locations> locations;
    return locations;
}

// Gives "a/b" for both "a" and "a/" with "b". An empty folder returns the bare name, since a
// leading slash would make it an absolute path.
std::string joinFolder(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    std::string joined(folder);
    if (joined.back() != '/') joined += '/';
    return joined + std::string(name);
}

}  // namespace

std::string CConfiguration::versionCodeText() {
    return fmt::format("{:.4f}", VERSION_CODE);
}

std::string CConfiguration::apkVersionLabel(int message) {
    const std::string fourDecimals = fmt::format("{:.4f}", VERSION_CODE_FILE);
    // The positions are fixed and count on a one-digit major number.
    const std::string minor = fourDecimals.size() >= 6 ? fourDecimals.substr(4, 2) : std::string();
    return CMessageLibrary::GetSystemMsg(message, fmt::format("{:.2f}", VERSION_CODE_FILE), false) + "." + minor;
}

bool CConfiguration::isSpare() {
    // The file version as text ("2.1702"): the digit two places after the point chooses the folder.
    const std::string text = fmt::format("{:.4f}", VERSION_CODE_FILE);
    const auto point = text.find('.');
    if (point == std::string::npos || point + 2 >= text.size()) return false;
    // For "2.1702" the point is at 1 and the digit at 3 is 7, which is odd, so the answer is
    // false.
    return (text[point + 2] - '0') % 2 == 0;
}

void CConfiguration::setLocations(Locations locations) {
    // An empty host stays empty, because the address builder takes that to mean no host.
    if (!locations.assetHost.empty() && !locations.assetHost.ends_with('/')) locations.assetHost += '/';
    configured() = std::move(locations);
}

const CConfiguration::Locations& CConfiguration::locations() {
    if (!configured()) {
        // `DEFAULT_SAVE_CLIENT_PATH` asks the platform directly; if it went through `locations()`,
        // this first fill would call itself.
        configured() = Locations{.persistentData = engine::platform::Paths::dataDir().string(),
                                 .package = engine::platform::PackedFiles::appDir().string(),
                                 .clientFolder = DEFAULT_SAVE_CLIENT_PATH().string(),
                                 .assetHost = {}};
    }
    return *configured();
}

std::string CConfiguration::ENVIRONMENT_DEFAULT_SAVE_PATH() {
    return joinFolder(locations().persistentData, CURRENT_MAIN_BUILD_FILE);
}

std::filesystem::path CConfiguration::DEFAULT_SAVE_CLIENT_PATH() {
    return engine::platform::Paths::dataDir() / ".DravikMarlowen" / "uData";
}

std::string CConfiguration::ENVIRONMENT_URL_DEFAULT_PTAH() {
    const auto& where = locations();
    if (where.assetHost.empty()) return {};
    return joinFolder(where.assetHost, where.spare ? ASSET_FOLDER_SPARE : ASSET_FOLDER) + "/";
}

std::string CConfiguration::STREAM_ASSETS_PATH() {
    return locations().package;
}

}  // namespace core

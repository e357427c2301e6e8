#include "assets/files/IoSpecification.h"

#include <optional>

#include "assets/files/CIO.h"
#include "core/CConfiguration.h"
#include "engine/platform/PackedFiles.h"
#include "engine/platform/Paths.h"
#include "engine/platform/WebLoader.h"

namespace KestIO {

namespace {

std::optional<IoSpecification::Locations>& configured() {
    static std::optional<IoSpecification::Locations> locations;
    return locations;
}

IoSpecification::Locations defaults() {
    using engine::platform::Paths;
    const std::string data = Paths::dataDir().string();
    return {.persistentData = data,
            .package = engine::platform::PackedFiles::appDir().string(),
            .clientFolder = core::CConfiguration::DEFAULT_SAVE_CLIENT_PATH().string(),
            .assetHost = {}};
}

}  // namespace

void IoSpecification::configure(Locations locations) {
    if (!locations.assetHost.empty() && !locations.assetHost.ends_with('/')) locations.assetHost += '/';
    configured() = std::move(locations);
}

const IoSpecification::Locations& IoSpecification::locations() {
    if (!configured()) configured() = defaults();
    return *configured();
}

std::string IoSpecification::DEFAULT_SAVE_PATH() {
    return CIO::PathCombine("Android", locations().persistentData);
}

std::string IoSpecification::DEFAULT_READ_WWW_PATH() {
    return "file://" + DEFAULT_SAVE_PATH();
}

std::string IoSpecification::STREAM_ASSETS_PATH() {
    return locations().package;
}

std::string IoSpecification::DEFAULT_SAVE_CLIENT_PATH() {
    return locations().clientFolder;
}

std::string IoSpecification::ASSET_HOST_PATH() {
    const auto& where = locations();
    if (where.assetHost.empty()) return {};
    return CIO::PathCombine(where.spare ? kSpareAssetPath : kAssetPath, where.assetHost) + "/";
}

bool IoSpecification::isAssetHostAddress(std::string_view address) {
    for (const char c : address) {
        if (static_cast<unsigned char>(c) <= ' ' || c == '\\' || c == '"' || c == '\x7f') return false;
    }
    if (address.starts_with("https://")) return address.size() > 8;
    if (address.starts_with("http://")) return engine::platform::WebLoader::isLoopbackAddress(address);
    return address.starts_with("file:///");
}

}  // namespace KestIO

/*
 * Passes the questions about folders and addresses on to core::CConfiguration, which holds the
 * locations, and decides which addresses may serve as the asset host's base.
 */
#include "assets/files/IoSpecification.h"

#include <utility>

#include "core/CConfiguration.h"
#include "engine/platform/WebLoader.h"

namespace KestIO {

void IoSpecification::configure(Locations locations) {
    core::CConfiguration::setLocations(std::move(locations));
}

const IoSpecification::Locations& IoSpecification::locations() {
    return core::CConfiguration::locations();
}

std::string IoSpecification::DEFAULT_SAVE_PATH() {
    return core::CConfiguration::ENVIRONMENT_DEFAULT_SAVE_PATH();
}

std::string IoSpecification::DEFAULT_READ_WWW_PATH() {
    return std::string(core::CConfiguration::LOCAL_FOLDER_PATH) + DEFAULT_SAVE_PATH();
}

std::string IoSpecification::STREAM_ASSETS_PATH() {
    return core::CConfiguration::STREAM_ASSETS_PATH();
}

std::string IoSpecification::DEFAULT_SAVE_CLIENT_PATH() {
    return locations().clientFolder;
}

std::string IoSpecification::ASSET_HOST_PATH() {
    return core::CConfiguration::ENVIRONMENT_URL_DEFAULT_PTAH();
}

bool IoSpecification::isAssetHostAddress(std::string_view address) {
    for (const char c : address) {
        // Without the cast, bytes above 0x7F would be negative where char is signed, and would be
        // refused as control characters.
        if (static_cast<unsigned char>(c) <= ' ' || c == '\\' || c == '"' || c == '\x7f') return false;
    }
    if (address.starts_with("https://")) return address.size() > 8;
    if (address.starts_with("http://")) return engine::platform::WebLoader::isLoopbackAddress(address);
    return address.starts_with("file:///");
}

}  // namespace KestIO

#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "core/CConfiguration.h"

namespace engine::gfx {
class Texture;
}

namespace KestIO {

/// Where the client keeps and finds its files, and the callback types of the asynchronous reads. The folders are
/// set once at start-up (`configure`, which fixes `core::CConfiguration::locations`); until then they follow the
/// platform's save folder and packed files.
struct IoSpecification {
    using Locations = core::CConfiguration::Locations;
    /// Where the asset host keeps the files below its base address, usual and spare.
    static constexpr std::string_view kAssetPath = core::CConfiguration::ASSET_FOLDER;
    static constexpr std::string_view kSpareAssetPath = core::CConfiguration::ASSET_FOLDER_SPARE;
    static void configure(Locations locations);
    static const Locations& locations();

    /// Every downloaded file and the local records: the persistent data folder joined with "Android".
    static std::string DEFAULT_SAVE_PATH();
    /// "file://" followed by the default save folder.
    static std::string DEFAULT_READ_WWW_PATH();
    static std::string STREAM_ASSETS_PATH();
    static std::string DEFAULT_SAVE_CLIENT_PATH();
    /// The asset host's base address joined with its asset path, ending in "/": every file job's address starts so.
    static std::string ASSET_HOST_PATH();
    /// Whether an address may be the asset host's base: https anywhere, plain http to loopback only, or a local
    /// folder as an absolute "file://" address.
    static bool isAssetHostAddress(std::string_view address);

    // sName is the name that was asked for; sError the loader's error text, empty on success.
    using callbackString =
        base::Callback<const std::string& /*sData*/, const std::string& /*sName*/, const std::string& /*sError*/>;
    using callbackStringArr =
        base::Callback<const std::vector<std::string>& /*sArrData*/, const std::string&, const std::string&>;
    using callbackByteArr =
        base::Callback<const std::vector<uint8_t>& /*byteArrData*/, const std::string&, const std::string&>;
    using callbackStringTexture = base::Callback<const std::shared_ptr<engine::gfx::Texture>& /*textureData*/,
                                                 const std::string&, const std::string&>;
};

}  // namespace KestIO

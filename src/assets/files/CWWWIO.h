#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "assets/files/IoSpecification.h"
#include "engine/platform/WebLoader.h"

namespace KestIO {

/// Asynchronous reads through the web loader, which reads saved files, packed files and remote addresses alike. Each
/// read joins folder and name, starts at high priority and calls back on a later frame with the name that was asked
/// for and the loader's error text; a read without a callback starts nothing.
class CWWWIO {
public:
    static CWWWIO& GetInstance();

    /// The loader used when none was set: the running game's.
    static void SetLoader(engine::platform::WebLoader* loader);
    static engine::platform::WebLoader& Loader();
    /// The loader's address for a path: a path inside the package folder becomes "packed://" and its relative name,
    /// another absolute path "file://" and the path; addresses with a scheme stay as they are. Backslashes become "/".
    static std::string LoaderAddress(std::string_view address);

    /// The text trimmed of white space at both ends, then of U+FEFF at both ends.
    void ReadFileAsyn(std::string_view name, std::string_view folder, IoSpecification::callbackString callback);
    /// The text trimmed of white space at both ends, split at every line feed.
    void ReadFileToArrAsyn(std::string_view name, std::string_view folder, IoSpecification::callbackStringArr callback);
    void ReadFileToBytesAsyn(std::string_view name, std::string_view folder, IoSpecification::callbackByteArr callback);
    /// The picture as a texture; none with an error when the bytes are no picture.
    void ReadFileToTextureAsyn(std::string_view name, std::string_view folder,
                               IoSpecification::callbackStringTexture callback);

    /// Starts a loader request for the address and calls back once it is done.
    static void StartDownloadAsyn(std::string_view address,
                                  base::Callback<const std::shared_ptr<engine::platform::WebRequest>&> callbackWWW,
                                  engine::platform::LoadPriority priority = engine::platform::LoadPriority::High);

    /// White space trimmed at both ends, then U+FEFF.
    static std::string TrimText(std::string_view text);
};

}  // namespace KestIO

#pragma once
#include <string>

#include "base/ByteArray.h"
#include "core/settings/CSysSettingsMgr.h"

namespace Login {

/// The stored guest identity of the device login and the byte pieces of the login requests.
class CLoginInfo {
public:
    static core::EAutoLogin _getSaveLoginStatus();
    /// True when no guest identity is stored. Reads the device file first: an id and token there are copied into
    /// the preferences; else an id and token in the preferences are written back to the file.
    static bool isFirstLogin();
    /// The device file's code, else the first of the identifier's four short codes followed by the second twice.
    static std::string getDevice();
    static base::Bytes getByteDevice();
    static base::Bytes getBytePlatform() { return {1}; }
    static base::Bytes getBytesVersion();
    /// The stored guest id and token as 8-byte little-endian numbers; a text that is no number is sent as 0.
    static base::Bytes getBytesPlayNowID();
    static base::Bytes getBytesPlayNowToken();
    static base::Bytes getBytesFBID();
    static base::Bytes getBytesFBToken();
    /// The device file's text: id, tab, token, tab, device code.
    static std::string deviceFileText(const std::string& id, const std::string& token);
};

}  // namespace Login

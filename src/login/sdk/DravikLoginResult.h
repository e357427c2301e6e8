#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/player/LoginType.h"

namespace Login {

/// One answer of the account SDK's login window or account settings.
struct DravikLoginResult {
    static constexpr uint32_t kErrorNoLoginType = 4;  // The answer named no valid way in.
    static constexpr uint32_t kErrorUnchanged = 9;    // The account settings ended with the same account and type.

    LoginType login_type = LoginType::NONE;
    std::string uid;
    std::string token;  // From "access_token".
    std::string pid;
    uint32_t errorcode = 0;
    bool isBinding = false;  // The account settings kept the uid and changed the type.

    std::string GetINFO() const { return {}; }
};

/// Reads the SDK's JSON answer {"login_type", "uid", "pid", "access_token"}. "login_type" is read as text (a number
/// or its text form): 1 to 3 give that type, anything else `NONE` with error code 4. A text that is no JSON object
/// gives `NONE` with error code 0 (the parse error is logged without the text).
DravikLoginResult UnpackLoginResponse(std::string_view response);

}  // namespace Login

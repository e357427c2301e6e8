#pragma once
#include <array>
#include <string>
#include <string_view>

namespace core {

/// MD5 as lower-case hex, and the salted short codes that the login turns into a device code.
class CMD5 {
public:
    /// The 62 characters of the short codes: a-z, 0-9, A-Z.
    static constexpr std::string_view chars = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    /// 32 lower-case hex digits of the MD5 of the UTF-8 text.
    static std::string GetMD5Hash(std::string_view text);
    /// Four codes of six characters from the MD5 of the salt followed by the text. Each code takes eight hex digits
    /// as a number, keeps its low 30 bits and then six times picks `chars[v & 61]` and shifts by 5.
    static std::array<std::string, 4> getMD5HashToShort(std::string_view text);

    /// The salt, from the settings (`ProtectionKeys::apply`).
    static void SetSalt(std::string salt);
    static std::string salt();
};

}  // namespace core

#pragma once
#include <string>

namespace core {

/// The secrets of the protected local files and of the device's short codes. They come from the settings file
/// (`src/app/Settings`); these are its defaults. Files written with one key cannot be read with another, so a
/// change makes earlier protected files unreadable (they then read as their stored hex text).
struct ProtectionKeys {
    std::string desKey = "Mv7qL2wR";    // 8 ASCII characters
    std::string desIv = "k4Tz9sBn";     // 8 ASCII characters
    std::string codeSalt = "tamsin?!";  // six lower-case letters and two punctuation marks

    /// Hands the keys to `CDES` and `CMD5` for every later call.
    void apply() const;
};

}  // namespace core

#pragma once
#include <string>
#include <string_view>

namespace base {

/// UTF-8 to UTF-16 code units. A lone surrogate written in the 3-byte form comes back as that code unit, so text
/// read from the wire survives the round trip; an invalid byte becomes U+FFFD.
std::u16string toUtf16(std::string_view utf8);
/// UTF-16 code units to UTF-8; a lone surrogate keeps its 3-byte form instead of being replaced.
std::string fromUtf16(std::u16string_view utf16);

}  // namespace base

#pragma once
#include <string>
#include <string_view>

#include "base/Utf.h"

namespace base {

/// UTF-8 to UTF-16 code units (see base/Utf.h: lone surrogates survive, invalid bytes become U+FFFD).
inline std::u16string toUtf16(std::string_view utf8) {
    return utf8ToUtf16(utf8);
}
/// UTF-16 code units to UTF-8; a lone surrogate keeps its 3-byte form instead of being replaced.
inline std::string fromUtf16(std::u16string_view utf16) {
    return utf16ToUtf8(utf16);
}

}  // namespace base

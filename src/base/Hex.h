#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace base {

/// The bytes of a text, without copying.
inline std::span<const uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view asText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Two hex digits per byte, no separators.
std::string toHex(std::span<const uint8_t> bytes, bool upper = false);
/// Reads hex digit pairs of either case; an odd length or a character that is no hex digit gives nothing.
std::optional<std::vector<uint8_t>> fromHex(std::string_view text);

/// Base64 with the standard alphabet and "=" padding.
std::string toBase64(std::span<const uint8_t> bytes);
/// Reads padded or unpadded Base64; anything else gives nothing.
std::optional<std::vector<uint8_t>> fromBase64(std::string_view text);

}  // namespace base

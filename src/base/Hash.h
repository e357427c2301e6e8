#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace base {

/// CRC-32 of IEEE 802.3 (the checksum of zip and PNG).
uint32_t crc32(std::span<const uint8_t> bytes);
uint32_t crc32(std::string_view bytes);
/// The checksum as 8 lower-case hex digits, most significant byte first ("00000000" for no bytes).
std::string crc32Hex(std::span<const uint8_t> bytes);
std::string crc32Hex(std::string_view bytes);

using Md5Digest = std::array<uint8_t, 16>;
Md5Digest md5(std::span<const uint8_t> bytes);
Md5Digest md5(std::string_view bytes);
/// 32 lower-case hex digits.
std::string md5Hex(std::string_view bytes);

using Sha1Digest = std::array<uint8_t, 20>;
/// SHA-1, for handshakes that name it (web sockets); never for anything kept secret.
Sha1Digest sha1(std::string_view bytes);

}  // namespace base

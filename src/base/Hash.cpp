/*
 * Wraps zlib's CRC-32 and nettle's MD5 and SHA-1 in one-shot functions. Text input is viewed as
 * bytes without a copy, so both overloads of a checksum agree, and the hex forms pass the raw
 * result to toHex.
 */
#include "base/Hash.h"

#include <nettle/md5.h>
#include <nettle/sha1.h>
#include <zlib.h>

#include "base/Hex.h"

namespace base {

uint32_t crc32(std::span<const uint8_t> bytes) {
    // The _z form takes a size_t length, so a large span is not cut to 32 bits.
    return static_cast<uint32_t>(::crc32_z(0, bytes.data(), bytes.size()));
}
uint32_t crc32(std::string_view bytes) {
    return crc32(asBytes(bytes));
}

std::string crc32Hex(std::span<const uint8_t> bytes) {
    uint32_t crc = crc32(bytes);
    // Shifts fix the byte order on any machine: 0x1A2B3C4D becomes 1A 2B 3C 4D and prints as
    // "1a2b3c4d".
    const uint8_t big[4] = {static_cast<uint8_t>(crc >> 24), static_cast<uint8_t>(crc >> 16),
                            static_cast<uint8_t>(crc >> 8), static_cast<uint8_t>(crc)};
    return toHex(big);
}
std::string crc32Hex(std::string_view bytes) {
    return crc32Hex(asBytes(bytes));
}

Md5Digest md5(std::span<const uint8_t> bytes) {
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, bytes.size(), bytes.data());
    Md5Digest digest{};
    md5_digest(&context, digest.size(), digest.data());
    return digest;
}
Md5Digest md5(std::string_view bytes) {
    return md5(asBytes(bytes));
}

std::string md5Hex(std::string_view bytes) {
    return toHex(md5(bytes));
}

Sha1Digest sha1(std::string_view bytes) {
    sha1_ctx context;
    sha1_init(&context);
    const auto data = asBytes(bytes);
    sha1_update(&context, data.size(), data.data());
    Sha1Digest digest{};
    sha1_digest(&context, digest.size(), digest.data());
    return digest;
}

}  // namespace base

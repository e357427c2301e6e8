#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace base {

/// DES (FIPS 46-3) in CBC mode with PKCS#7 padding, for the protected local files. The key and the initialisation
/// vector are 8 bytes each; any other length is a failure.
std::optional<std::vector<uint8_t>> desCbcEncrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key,
                                                  std::span<const uint8_t> iv);
/// Fails on a length that is no positive multiple of 8 and on padding that is not well formed.
std::optional<std::vector<uint8_t>> desCbcDecrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> key,
                                                  std::span<const uint8_t> iv);

}  // namespace base

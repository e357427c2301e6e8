#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

/// A zip archive in memory, written by libzip; `store` keeps the data uncompressed.
std::vector<uint8_t> makeZip(const ZipEntries& entries, bool store = false);

/// A zip archive of stored entries written byte by byte, so that it may hold what libzip refuses to write (two
/// entries of one name).
std::vector<uint8_t> makeRawZip(const ZipEntries& entries);

}  // namespace testkit

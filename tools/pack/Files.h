#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace pack {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path);
/// Writes through a temporary file and a rename, so a reader never sees half a file. Leaves an equal file untouched.
void writeFile(const fs::path& path, std::string_view bytes);

/// CRC-32 (the zip and PNG checksum) as 8 lower-case hex digits, the form of the version list.
std::string crc32Hex(std::string_view bytes);
/// SHA-256 as 64 lower-case hex digits: cache keys and bundle hashes.
std::string sha256Hex(std::string_view bytes);

}  // namespace pack

#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace core {

/// Protected text files: the `CDES` hex text of their content, replaced whole and atomically, readable by the owner
/// alone. The file store's protected reads and writes and the stored settings' device file go through here.

/// Writes `text` protected to `file`, making its folder (owner-only) when missing. On a failure (no cipher, no
/// folder, no write) nothing is written, `error` gets the reason and the result is false; on success `error` is left
/// as it was.
bool writeProtectedFile(const std::filesystem::path& file, std::string_view text, std::string& error);

/// The decrypted content of `file`, trimmed of white space and byte-order marks as the file store reads text. A
/// missing or unreadable file gives the empty text; a content that does not decrypt is returned as stored.
std::string readProtectedFile(const std::filesystem::path& file);

}  // namespace core

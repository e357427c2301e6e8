#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace KestIO {

/// Synchronous file operations. Every operation takes the file or subfolder name first and the folder second, and
/// works on their join (`PathCombine`). Names that come from outside the client (the version list, the server, the
/// order file) are checked with `IsSafeName` by their users before they reach these operations.
class CIO {
public:
    /// Creates the folder with its missing parents (owner-only); failures are ignored.
    static void DirectoryExists(const std::string& folder);
    /// The folder, a "/" unless it already ends in one, and the name. An empty name gives the folder, an empty folder
    /// the name, and an absolute name replaces the folder.
    static std::string PathCombine(std::string_view name, std::string_view folder);
    /// A relative name with "/" separators and no empty, "." or ".." segment (one closing "/" aside): it stays inside
    /// the folder it is joined to. `allowEmpty` admits the empty text (a subfolder that means the folder itself).
    static bool IsSafeName(std::string_view name, bool allowEmpty = false);

    static bool IsFileExists(std::string_view name, std::string_view folder);
    /// Deletes the file when it exists; failures are ignored.
    static void DeleteFile(std::string_view name, std::string_view folder);
    /// Deletes the subfolder with everything in it when it exists; a failure throws std::filesystem::filesystem_error.
    static void DeleteFolder(std::string_view subfolder, std::string_view folder);
    /// Removes the temporary files of replacing writes that a kill cut short, anywhere below `folder` (links are not
    /// followed). Start-up calls it before anything writes.
    static void RemoveUnfinishedWrites(const std::string& folder);
    /// Creates an empty file; failures are ignored.
    static void Create(const std::string& path);

    /// Appends the text and a line feed, or replaces the file's content with the text (UTF-8, no byte-order mark).
    /// A replacement goes through a temporary file that is flushed to disk and renamed over the old one, so a kill or
    /// a full disk leaves the old content whole. A failure puts its message into `error`.
    static void WriteFile(bool append, std::string_view text, std::string_view name, std::string_view folder,
                          std::string& error);
    /// Replaces the file with the bytes, the same way.
    static void WriteFile(std::span<const uint8_t> bytes, std::string_view name, std::string_view folder,
                          std::string& error);

    /// The whole file as text; empty on any failure.
    static std::string ReadFile(std::string_view name, std::string_view folder);
    /// The file's lines without their line ends.
    static std::vector<std::string> ReadFileToArr(std::string_view name, std::string_view folder);
    /// Nothing when the file cannot be opened.
    static std::optional<std::vector<uint8_t>> ReadFileToBytes(std::string_view name, std::string_view folder);
    static std::unique_ptr<std::istringstream> ReadFileToStream(std::string_view name, std::string_view folder);
    /// Bytes; 0 on any failure.
    static int64_t ReadFileSize(std::string_view name, std::string_view folder);
    /// 100-nanosecond intervals since 1601-01-01 00:00 UTC; -1 when the time cannot be read.
    static int64_t ReadFileLastWriteTime(std::string_view name, std::string_view folder);
};

}  // namespace KestIO

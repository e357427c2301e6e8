#include "assets/files/CIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/DiskTrouble.h"
#include "engine/platform/PackedFiles.h"
#include "engine/platform/Paths.h"

namespace KestIO {

namespace fs = std::filesystem;

namespace {

// Seconds between 1601-01-01 and 1970-01-01, and file-time ticks a second.
constexpr int64_t kEpochDifference = 11644473600;
constexpr int64_t kTicksPerSecond = 10000000;

std::string systemError(std::string_view what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// Writes a sibling temporary file, flushes it to disk and renames it over `path`. The old file stays whole until the
// rename, which the file system makes atomic.
constexpr std::string_view kPartSuffix = ".part";
constexpr size_t kPartUniqueChars = 6;  // what mkstemp fills in

bool isUnfinishedWrite(const std::string& name) {
    const auto at = name.rfind(kPartSuffix);
    if (at == std::string::npos || at == 0 || name.size() != at + kPartSuffix.size() + kPartUniqueChars) return false;
    return std::all_of(name.begin() + ptrdiff_t(at + kPartSuffix.size()), name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

void replaceFile(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
    if (const int injected = base::DiskTrouble::injected()) {
        errno = injected;
        error = systemError("cannot create", path);
        base::DiskTrouble::noteFailedWrite(path, injected);
        return;
    }
    std::string temp = path + std::string(kPartSuffix) + std::string(kPartUniqueChars, 'X');
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        base::DiskTrouble::noteFailedWrite(path, errno);
        error = systemError("cannot create", temp);
        return;
    }
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!written) base::DiskTrouble::noteFailedWrite(path, errno);
    const std::string failure = written ? "" : systemError("cannot write", temp);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temp.c_str());
        error = written ? systemError("cannot close", temp) : failure;
        return;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = systemError("cannot replace", path);
        ::unlink(temp.c_str());
        return;
    }
    // Make the rename itself durable; a failure here loses nothing already on disk.
    const std::string dir = fs::path(path).parent_path().string();
    if (const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

void appendLine(const std::string& path, std::string_view text, std::string& error) {
    const int injected = base::DiskTrouble::injected();
    const int fd = injected ? -1 : ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (injected) errno = injected;
        base::DiskTrouble::noteFailedWrite(path, errno);
        error = systemError("cannot open", path);
        return;
    }
    std::string line(text);
    line += '\n';
    const auto* data = reinterpret_cast<const uint8_t*>(line.data());
    if (!writeAll(fd, {data, line.size()})) {
        base::DiskTrouble::noteFailedWrite(path, errno);
        error = systemError("cannot write", path);
    }
    if (::close(fd) != 0 && error.empty()) error = systemError("cannot close", path);
}

std::string folderOf(const std::string& path) {
    return fs::path(path).parent_path().string();
}

}  // namespace

void CIO::DirectoryExists(const std::string& folder) {
    if (folder.empty()) return;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return;
    engine::platform::Paths::ensureDir(folder);
}

std::string CIO::PathCombine(std::string_view name, std::string_view folder) {
    if (name.empty()) return std::string(folder);
    if (folder.empty() || name.front() == '/') return std::string(name);
    std::string joined(folder);
    if (joined.back() != '/') joined += '/';
    joined += name;
    return joined;
}

bool CIO::IsSafeName(std::string_view name, bool allowEmpty) {
    if (name.empty()) return allowEmpty;
    // Callers name folders with a closing separator too ("MissionLogo/"), which joins the same.
    if (name.size() > 1 && name.back() == '/') name.remove_suffix(1);
    return engine::platform::PackedFiles::isSafeName(name);
}

bool CIO::IsFileExists(std::string_view name, std::string_view folder) {
    std::error_code ec;
    return fs::is_regular_file(PathCombine(name, folder), ec);
}

void CIO::DeleteFile(std::string_view name, std::string_view folder) {
    const std::string path = PathCombine(name, folder);
    std::error_code ec;
    if (fs::is_regular_file(path, ec) || fs::is_symlink(path, ec)) fs::remove(path, ec);
}

void CIO::DeleteFolder(std::string_view subfolder, std::string_view folder) {
    const std::string path = PathCombine(subfolder, folder);
    if (fs::is_directory(fs::symlink_status(path))) fs::remove_all(path);
}

void CIO::RemoveUnfinishedWrites(const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(folder, ec))) return;
    std::vector<fs::path> unfinished;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec) && !it->is_symlink(ec) && isUnfinishedWrite(it->path().filename().string()))
            unfinished.push_back(it->path());
    }
    for (const fs::path& file : unfinished) fs::remove(file, ec);
}

void CIO::Create(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
}

void CIO::WriteFile(bool append, std::string_view text, std::string_view name, std::string_view folder,
                    std::string& error) {
    const std::string path = PathCombine(name, folder);
    DirectoryExists(folderOf(path));
    if (append) {
        appendLine(path, text, error);
        return;
    }
    replaceFile(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, error);
}

void CIO::WriteFile(std::span<const uint8_t> bytes, std::string_view name, std::string_view folder,
                    std::string& error) {
    const std::string path = PathCombine(name, folder);
    DirectoryExists(folderOf(path));
    replaceFile(path, bytes, error);
}

std::string CIO::ReadFile(std::string_view name, std::string_view folder) {
    const auto bytes = ReadFileToBytes(name, folder);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::vector<std::string> CIO::ReadFileToArr(std::string_view name, std::string_view folder) {
    std::vector<std::string> lines;
    std::ifstream in(PathCombine(name, folder), std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<std::vector<uint8_t>> CIO::ReadFileToBytes(std::string_view name, std::string_view folder) {
    return engine::platform::readFileBytes(PathCombine(name, folder));
}

std::unique_ptr<std::istringstream> CIO::ReadFileToStream(std::string_view name, std::string_view folder) {
    const auto bytes = ReadFileToBytes(name, folder);
    if (!bytes) return nullptr;
    return std::make_unique<std::istringstream>(std::string(bytes->begin(), bytes->end()));
}

int64_t CIO::ReadFileSize(std::string_view name, std::string_view folder) {
    std::error_code ec;
    const auto size = fs::file_size(PathCombine(name, folder), ec);
    return ec ? 0 : int64_t(size);
}

int64_t CIO::ReadFileLastWriteTime(std::string_view name, std::string_view folder) {
    struct stat info{};
    if (::stat(PathCombine(name, folder).c_str(), &info) != 0) return -1;
    return (int64_t(info.st_mtim.tv_sec) + kEpochDifference) * kTicksPerSecond + info.st_mtim.tv_nsec / 100;
}

}  // namespace KestIO

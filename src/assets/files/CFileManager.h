#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/files/IoSpecification.h"

namespace assets {

/// The file store every other part uses: the default folders, joins, plain and protected reads and writes. Overloads
/// without a folder use the default save folder, or for asynchronous reads the default read address. Engine thread.
class CFileManager {
public:
    using Io = KestIO::IoSpecification;

    static CFileManager& GetInstance();

    std::string GetDefaultPath() const;
    std::string getReadPath() const { return GetDefaultPath(); }
    std::string GetDefaultWWWPath() const;

    /// Joins the subfolder to the folder, creates it when missing and returns it.
    std::string GetSubfolders(std::string_view subfolder) const;
    std::string GetSubfolders(std::string_view subfolder, std::string_view folder) const;
    /// The same on the package folder (which is not created: the package is read-only).
    std::string GetStreamAssetSubfolders(std::string_view subfolder) const;
    /// Creates the folder when missing and returns the joined path.
    std::string GetFilePath(std::string_view name) const;
    std::string GetFilePath(std::string_view name, std::string_view folder) const;
    /// "file://" followed by `GetFilePath`.
    std::string GetLocalFilePath(std::string_view name, std::string_view folder) const;

    bool IsFileExists(std::string_view name) const;
    bool IsFileExists(std::string_view name, std::string_view folder) const;
    /// Asks the package reader, by the path relative to the package folder.
    bool IsStreamFileExists(std::string_view name, std::string_view folder) const;
    /// The name relative to the package folder for a file in `folder` (a package folder or one of its subfolders).
    std::string StreamRelativeName(std::string_view name, std::string_view folder) const;

    void DeleteFile(std::string_view name) const;
    void DeleteFile(std::string_view name, std::string_view folder) const;
    void DeleteFolder(std::string_view subfolder) const;
    void DeleteFolder(std::string_view subfolder, std::string_view folder) const;

    void ReadOrdinary(std::string_view name, Io::callbackString callback) const;
    void ReadOrdinary(std::string_view name, std::string_view folder, Io::callbackString callback) const;
    void ReadOrdinaryToArr(std::string_view name, Io::callbackStringArr callback) const;
    void ReadOrdinaryToArr(std::string_view name, std::string_view folder, Io::callbackStringArr callback) const;
    void ReadOrdinaryToTexture(std::string_view name, Io::callbackStringTexture callback) const;
    void ReadOrdinaryToTexture(std::string_view name, std::string_view folder,
                               Io::callbackStringTexture callback) const;
    void ReadOrdinaryToBytes(std::string_view name, Io::callbackByteArr callback) const;
    void ReadOrdinaryToBytes(std::string_view name, std::string_view folder, Io::callbackByteArr callback) const;
    /// Synchronous: nothing when the file cannot be opened.
    std::optional<std::vector<uint8_t>> ReadOrdinaryToBytes(std::string_view name, std::string_view folder) const;

    int64_t ReadSize(std::string_view name, std::string_view folder) const;
    int64_t ReadFileLastWriteTime(std::string_view name, std::string_view folder) const;

    /// Into the default save folder; the error text is discarded.
    void WriteOrdinary(bool append, std::string_view text, std::string_view name) const;
    void WriteOrdinary(bool append, std::string_view text, std::string_view name, std::string_view folder,
                       std::string& error) const;
    void WriteOrdinary(std::span<const uint8_t> bytes, std::string_view name, std::string& error) const;
    void WriteOrdinary(std::span<const uint8_t> bytes, std::string_view name, std::string_view folder,
                       std::string& error) const;
    /// The slot games call it for their debug dumps; it writes nothing.
    void WriteOrdinaryTestFile(bool append, std::string_view text, std::string_view name) const;

    /// Reads the protected file and hands on its decrypted text.
    void ReadSafety(std::string_view name, Io::callbackString callback) const;
    void ReadSafety(std::string_view name, std::string_view folder, Io::callbackString callback) const;
    /// Replaces the file with the protected form of the text. When the cipher fails nothing is written and `error`
    /// says why.
    void WriteSafety(std::string_view text, std::string_view name, std::string& error) const;
    void WriteSafety(std::string_view text, std::string_view name, std::string_view folder, std::string& error) const;

    /// Replace the protected files' key and initialisation vector.
    void SetKey(std::string key) const;
    void SetIV(std::string iv) const;
};

}  // namespace assets

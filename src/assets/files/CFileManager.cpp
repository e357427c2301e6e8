#include "assets/files/CFileManager.h"

#include "assets/files/CIO.h"
#include "assets/files/CWWWIO.h"
#include "core/protect/CDES.h"
#include "engine/platform/PackedFiles.h"

namespace assets {

using KestIO::CIO;
using KestIO::CWWWIO;
using KestIO::IoSpecification;

CFileManager& CFileManager::GetInstance() {
    static CFileManager m_filemanager;
    return m_filemanager;
}

std::string CFileManager::GetDefaultPath() const {
    return IoSpecification::DEFAULT_SAVE_PATH();
}

std::string CFileManager::GetDefaultWWWPath() const {
    return IoSpecification::DEFAULT_READ_WWW_PATH();
}

std::string CFileManager::GetSubfolders(std::string_view subfolder) const {
    return GetSubfolders(subfolder, GetDefaultPath());
}

std::string CFileManager::GetSubfolders(std::string_view subfolder, std::string_view folder) const {
    std::string path = CIO::PathCombine(subfolder, folder);
    CIO::DirectoryExists(path);
    return path;
}

std::string CFileManager::GetStreamAssetSubfolders(std::string_view subfolder) const {
    return CIO::PathCombine(subfolder, IoSpecification::STREAM_ASSETS_PATH());
}

std::string CFileManager::GetFilePath(std::string_view name) const {
    return GetFilePath(name, GetDefaultPath());
}

std::string CFileManager::GetFilePath(std::string_view name, std::string_view folder) const {
    CIO::DirectoryExists(std::string(folder));
    return CIO::PathCombine(name, folder);
}

std::string CFileManager::GetLocalFilePath(std::string_view name, std::string_view folder) const {
    return "file://" + GetFilePath(name, folder);
}

bool CFileManager::IsFileExists(std::string_view name) const {
    return CIO::IsFileExists(name, GetDefaultPath());
}

bool CFileManager::IsFileExists(std::string_view name, std::string_view folder) const {
    return CIO::IsFileExists(name, folder);
}

std::string CFileManager::StreamRelativeName(std::string_view name, std::string_view folder) const {
    std::string rest(folder);
    const std::string package = IoSpecification::STREAM_ASSETS_PATH();
    if (const auto at = rest.find(package); !package.empty() && at != std::string::npos) rest.erase(at, package.size());
    std::string relative = CIO::PathCombine(name, rest);
    while (relative.starts_with('/')) relative.erase(0, 1);
    return relative;
}

bool CFileManager::IsStreamFileExists(std::string_view name, std::string_view folder) const {
    return engine::platform::PackedFiles::exists(StreamRelativeName(name, folder));
}

void CFileManager::DeleteFile(std::string_view name) const {
    CIO::DeleteFile(name, GetDefaultPath());
}

void CFileManager::DeleteFile(std::string_view name, std::string_view folder) const {
    CIO::DeleteFile(name, folder);
}

void CFileManager::DeleteFolder(std::string_view subfolder) const {
    CIO::DeleteFolder(subfolder, GetDefaultPath());
}

void CFileManager::DeleteFolder(std::string_view subfolder, std::string_view folder) const {
    CIO::DeleteFolder(subfolder, folder);
}

void CFileManager::ReadOrdinary(std::string_view name, Io::callbackString callback) const {
    ReadOrdinary(name, GetDefaultWWWPath(), std::move(callback));
}

void CFileManager::ReadOrdinary(std::string_view name, std::string_view folder, Io::callbackString callback) const {
    CWWWIO::GetInstance().ReadFileAsyn(name, folder, std::move(callback));
}

void CFileManager::ReadOrdinaryToArr(std::string_view name, Io::callbackStringArr callback) const {
    ReadOrdinaryToArr(name, GetDefaultWWWPath(), std::move(callback));
}

void CFileManager::ReadOrdinaryToArr(std::string_view name, std::string_view folder,
                                     Io::callbackStringArr callback) const {
    CWWWIO::GetInstance().ReadFileToArrAsyn(name, folder, std::move(callback));
}

void CFileManager::ReadOrdinaryToTexture(std::string_view name, Io::callbackStringTexture callback) const {
    ReadOrdinaryToTexture(name, GetDefaultWWWPath(), std::move(callback));
}

void CFileManager::ReadOrdinaryToTexture(std::string_view name, std::string_view folder,
                                         Io::callbackStringTexture callback) const {
    CWWWIO::GetInstance().ReadFileToTextureAsyn(name, folder, std::move(callback));
}

void CFileManager::ReadOrdinaryToBytes(std::string_view name, Io::callbackByteArr callback) const {
    ReadOrdinaryToBytes(name, GetDefaultWWWPath(), std::move(callback));
}

void CFileManager::ReadOrdinaryToBytes(std::string_view name, std::string_view folder,
                                       Io::callbackByteArr callback) const {
    CWWWIO::GetInstance().ReadFileToBytesAsyn(name, folder, std::move(callback));
}

std::optional<std::vector<uint8_t>> CFileManager::ReadOrdinaryToBytes(std::string_view name,
                                                                      std::string_view folder) const {
    return CIO::ReadFileToBytes(name, folder);
}

int64_t CFileManager::ReadSize(std::string_view name, std::string_view folder) const {
    return CIO::ReadFileSize(name, folder);
}

int64_t CFileManager::ReadFileLastWriteTime(std::string_view name, std::string_view folder) const {
    return CIO::ReadFileLastWriteTime(name, folder);
}

void CFileManager::WriteOrdinary(bool append, std::string_view text, std::string_view name) const {
    std::string ignored;
    CIO::WriteFile(append, text, name, GetDefaultPath(), ignored);
}

void CFileManager::WriteOrdinary(bool append, std::string_view text, std::string_view name, std::string_view folder,
                                 std::string& error) const {
    CIO::WriteFile(append, text, name, folder, error);
}

void CFileManager::WriteOrdinary(std::span<const uint8_t> bytes, std::string_view name, std::string& error) const {
    CIO::WriteFile(bytes, name, GetDefaultPath(), error);
}

void CFileManager::WriteOrdinary(std::span<const uint8_t> bytes, std::string_view name, std::string_view folder,
                                 std::string& error) const {
    CIO::WriteFile(bytes, name, folder, error);
}

void CFileManager::WriteOrdinaryTestFile(bool, std::string_view, std::string_view) const {}

void CFileManager::ReadSafety(std::string_view name, Io::callbackString callback) const {
    ReadSafety(name, GetDefaultWWWPath(), std::move(callback));
}

void CFileManager::ReadSafety(std::string_view name, std::string_view folder, Io::callbackString callback) const {
    if (!callback) return;
    CWWWIO::GetInstance().ReadFileAsyn(
        name, folder, [callback](const std::string& text, const std::string& asked, const std::string& error) {
            callback(core::CDES::DecryptDES(text), asked, error);
        });
}

void CFileManager::WriteSafety(std::string_view text, std::string_view name, std::string& error) const {
    WriteSafety(text, name, GetDefaultPath(), error);
}

void CFileManager::WriteSafety(std::string_view text, std::string_view name, std::string_view folder,
                               std::string& error) const {
    const auto cipher = core::CDES::TryEncryptDES(text);
    if (!cipher) {
        error = "the protected form of " + std::string(name) + " cannot be made";
        return;
    }
    CIO::WriteFile(false, *cipher, name, folder, error);
}

void CFileManager::SetKey(std::string key) const {
    core::CDES::SetKey(std::move(key));
}

void CFileManager::SetIV(std::string iv) const {
    core::CDES::SetIV(std::move(iv));
}

}  // namespace assets

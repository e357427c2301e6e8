/*
 * Decides whether a file on the device can be used or must be downloaded, by comparing the CRC in
 * the version list with a local record and with the copies themselves. Two maps keyed by
 * lower-case name hold the state: one is replaced with each list read, the other is loaded at
 * creation and saved whole after records are added. The list has to be read before the checks,
 * since an unlisted name passes none. Checks run at once on the calling thread, or as a batch that
 * works on copied state on the disk writer's thread and is merged back on the engine thread.
 */
#include "assets/download/CVerification.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "assets/download/StoreLink.h"
#include "assets/files/CFileManager.h"
#include "assets/files/CIO.h"
#include "assets/files/CWWWIO.h"
#include "assets/files/DiskWriter.h"
#include "base/Hash.h"
#include "base/Log.h"
#include "base/NumberFormat.h"
#include "base/NumberParse.h"
#include "core/protect/CDES.h"
#include "engine/platform/PackedFiles.h"
#include "engine/platform/System.h"
#include "engine/scene/World.h"

namespace assets {

using KestIO::CIO;
using KestIO::IoSpecification;

namespace {

constexpr size_t kFullLineFields = 5;
constexpr std::string_view kFlagPreDownload = "1";
constexpr std::string_view kFlagRequisite = "2";

std::unique_ptr<CVerification>& instance() {
    static std::unique_ptr<CVerification> m_verification;
    return m_verification;
}

// Changes only A to Z, so keys do not depend on the locale and other bytes stay as they are.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return out;
}

// Empty pieces are kept, so field positions hold: "a,,b" gives three parts, and an empty text
// gives one empty part. The parts are views into `text`, whose storage must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

// "2.17" without the character at position 1, as a whole number: 217. Not a number: 0.
// "2.17" reads 217. The decimal point is taken out wherever it stands, so that 10.25 reads 1025 and not 125.
int versionNumber(float version) {
    std::string text = base::formatNumber(version, "F2");
    std::erase(text, '.');
    return base::parseInt32(text).value_or(0);
}

}  // namespace

CVerification& CVerification::GetInstance() {
    if (!instance()) instance().reset(new CVerification());
    return *instance();
}

void CVerification::Destroy() {
    instance().reset();
}

CVerification::CVerification() {
    loadLocalRecord();
}

bool CVerification::IsSafeEntry(std::string_view name, std::string_view subfolder) {
    return CIO::IsSafeName(name) && CIO::IsSafeName(subfolder, true);
}

void CVerification::onInitVersionList(std::string_view content, std::string_view) {
    // The old entries go first, so a name missing from the new list is no longer listed. Pointers
    // handed out by GetEntry do not survive this.
    m_dictionaryFileVerInfo.clear();
    const std::string text = KestIO::CWWWIO::TrimText(content);
    for (std::string_view line : split(text, '\n')) {
        const auto fields = split(line, ',');
        if (fields.size() < 2) continue;
        VerificationData entry{.sHash = std::string(fields[1]), .sFileName = std::string(fields[0])};
        // A line of two to four fields supplies only name and hash, and the other members keep
        // their defaults. "a.dat,1a2b3c4d,2048,2,data" gives size 2048, a requisite file and the
        // subfolder "data". A size that is no number becomes 0 without dropping the entry.
        if (fields.size() >= kFullLineFields) {
            entry.lSize = base::parseInt64(fields[2]).value_or(0);
            entry.bPreviously = fields[3] == kFlagPreDownload;
            entry.bRequisiteData = fields[3] == kFlagRequisite;
            entry.sSubfolder = std::string(fields[4]);
        }
        m_dictionaryFileVerInfo.emplace(lower(entry.sFileName), std::move(entry));
    }
}

bool CVerification::IsWholeVersionList(std::string_view content) {
    const std::string text = KestIO::CWWWIO::TrimText(content);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n' && c != '\r') || byte == 0x7f) return false;
    }
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::string_view line : split(text, '\n')) {
        const auto fields = split(line, ',');
        // Shorter lines are not judged, because the second field of one may be a version number
        // instead of a hash. An empty text has no full line and so counts as whole.
        if (fields.size() < kFullLineFields) continue;
        const std::string_view hash = fields[1], size = fields[2];
        const bool hex =
            hash.size() == 8 && std::ranges::all_of(hash, [&](char c) { return isDigit(c) || (c >= 'a' && c <= 'f'); });
        if (!hex || size.empty() || !std::ranges::all_of(size, isDigit)) return false;
    }
    return true;
}

float CVerification::GetFileVerification() const {
    const auto* row = m_dictionaryFileVerInfo.get(lower(kVersionRowName));
    if (!row) return 0;
    return base::parseFloat(row->sHash).value_or(0.0f);
}

bool CVerification::isLastVersionAPK() {
    // Comparing whole numbers made from two decimals keeps float rounding out of the result: 2.17
    // against a listed 2.18 is 217 >= 218, so false. Without a version row the listed side is 0,
    // and no update is asked for.
    return versionNumber(kVersionCodeFile) >= versionNumber(GetInstance().GetFileVerification());
}

void CVerification::UpdateApk() {
    StoreLink::current().open(StoreLink::pageAddress());
    engine::platform::requestQuit();
}

const VerificationData* CVerification::GetEntry(std::string_view name) const {
    return m_dictionaryFileVerInfo.get(lower(name));
}

std::string CVerification::GetFileHash(std::string_view name) const {
    const auto* entry = GetEntry(name);
    return entry ? entry->sHash : std::string();
}

int64_t CVerification::GetFileSize(std::string_view name) const {
    const auto* entry = GetEntry(name);
    return entry ? entry->lSize : 0;
}

std::string CVerification::GetFileHash(std::string_view name, std::string_view folder) {
    const auto bytes = CIO::ReadFileToBytes(name, folder);
    // An unreadable file gives an empty hash. The checks refuse an empty listed hash, so two empty
    // strings never count as a match.
    return bytes ? GetFileHash(*bytes) : std::string();
}

std::string CVerification::GetStreamFileHash(std::string_view name, std::string_view packageFolder) {
    const auto bytes =
        engine::platform::PackedFiles::readAll(CFileManager::GetInstance().StreamRelativeName(name, packageFolder));
    return bytes ? GetFileHash(*bytes) : std::string();
}

std::string CVerification::GetFileHash(std::span<const uint8_t> bytes) {
    return base::crc32Hex(bytes);
}

int64_t CVerification::GetFileLastWriteTime(std::string_view name, std::string_view folder) {
    return CIO::ReadFileLastWriteTime(name, folder);
}

// The tests run from cheap to costly, and the bytes are hashed only when the time differs. A saved
// file without a record fails even if its bytes are right, and so does one whose listed hash has
// changed since it was recorded.
bool CVerification::isVerificationHashOk(std::string_view name, std::string_view folder) {
    if (!CIO::IsSafeName(name) || !CIO::IsFileExists(name, folder)) return false;
    const std::string listed = GetFileHash(name);
    if (listed.empty()) return false;
    const auto* record = m_dictionaryLocalDataInfo.get(lower(name));
    const int64_t now = GetFileLastWriteTime(name, folder);
    if (!record || record->sHash != listed) return false;
    if (record->lTick == now) return true;
    if (GetFileHash(name, folder) != listed) return false;
    // Stores the new time, so that the next check passes on the time alone instead of hashing
    // again.
    addVerificationLocalData(name, folder);
    return true;
}

bool CVerification::isStreamFileVerificationHashOk(std::string_view name, std::string_view packageFolder) const {
    if (!CIO::IsSafeName(name)) return false;
    if (!CFileManager::GetInstance().IsStreamFileExists(name, packageFolder)) return false;
    const std::string listed = GetFileHash(name);
    // An unlisted name stops at the first test, before the packed file is read and hashed in full.
    return !listed.empty() && GetStreamFileHash(name, packageFolder) == listed;
}

void CVerification::addVerificationLocalData(std::string_view name, std::string_view folder) {
    if (!CIO::IsSafeName(name) || !CIO::IsFileExists(name, folder)) return;
    // The hash comes from the bytes on disk, not from the list. Recording a wrong file therefore
    // does not make it pass, since its recorded hash differs from the listed one.
    m_dictionaryLocalDataInfo.set(lower(name), VerificationLocalData{.sHash = GetFileHash(name, folder),
                                                                     .lTick = GetFileLastWriteTime(name, folder)});
    writeLocalRecord();
}

void CVerification::removeVerificationLocalData(std::string_view name, std::string_view) {
    // The record file still holds the entry until the next writeLocalRecord.
    m_dictionaryLocalDataInfo.erase(lower(name));
}

// Compares the record with the list and never touches the disk, so it does not notice a file that
// was changed or deleted after it was recorded.
bool CVerification::CheckVerificationLocalData(std::string_view name) const {
    const auto* record = m_dictionaryLocalDataInfo.get(lower(name));
    const std::string listed = GetFileHash(name);
    return record && !listed.empty() && !record->sHash.empty() && record->sHash == listed;
}

std::vector<VerificationData> CVerification::getRequisiteFileList() const {
    std::vector<VerificationData> list;
    for (const auto& [key, entry] : m_dictionaryFileVerInfo) {
        if (entry.bRequisiteData) list.push_back(entry);
    }
    return list;
}

std::vector<VerificationData> CVerification::getPreFileList() const {
    std::vector<VerificationData> list;
    for (const auto& [key, entry] : m_dictionaryFileVerInfo) {
        if (entry.bPreviously) list.push_back(entry);
    }
    return list;
}

bool CVerification::needsDownload(const VerificationData& entry) {
    // An entry with an unsafe name or subfolder counts as needed before any path is built from it.
    if (!IsSafeEntry(entry.sFileName, entry.sSubfolder)) return true;
    const auto& files = CFileManager::GetInstance();
    const std::string saved = CIO::PathCombine(entry.sSubfolder, files.GetDefaultPath());
    const std::string packed = files.GetStreamAssetSubfolders(entry.sSubfolder);
    // The packed copy is read and hashed only when the saved one fails. The first check may renew
    // a record, which is why this method is not const.
    return !isVerificationHashOk(entry.sFileName, saved) && !isStreamFileVerificationHashOk(entry.sFileName, packed);
}

std::vector<VerificationData> CVerification::getNeedRequisiteFileList() {
    std::vector<VerificationData> list;
    for (const VerificationData& entry : getRequisiteFileList()) {
        if (needsDownload(entry)) list.push_back(entry);
    }
    return list;
}

std::vector<VerificationData> CVerification::getNeedDownloadPreList() {
    std::vector<VerificationData> list;
    for (const VerificationData& entry : getPreFileList()) {
        if (needsDownload(entry)) list.push_back(entry);
    }
    return list;
}

// Copies everything the check needs while still on the engine thread, because the two maps must
// not be read from the writer's thread while this one may change them.
std::shared_ptr<CVerification::Check> CVerification::checkLater(const std::vector<VerificationData>& entries) const {
    auto check = std::make_shared<Check>();
    const auto& files = CFileManager::GetInstance();
    for (const VerificationData& entry : entries) {
        Check::File& file = check->m_files.emplace_back();
        file.entry = entry;
        file.listed = GetFileHash(entry.sFileName);
        file.safe = IsSafeEntry(entry.sFileName, entry.sSubfolder) && !file.listed.empty();
        // Left with both pass flags false, so takeNeeded reports the entry as needed.
        if (!file.safe) continue;
        file.saved = CIO::PathCombine(entry.sSubfolder, files.GetDefaultPath());
        file.packed = files.StreamRelativeName(entry.sFileName, files.GetStreamAssetSubfolders(entry.sSubfolder));
        if (const auto* record = m_dictionaryLocalDataInfo.get(lower(entry.sFileName))) file.record = *record;
    }
    // The job holds its own shared pointer, so the check outlives a caller that drops it early.
    DiskWriter::run([check] {
        check->run();
        // The job returns an error text, and an empty one reports none.
        return std::string();
    });
    return check;
}

bool CVerification::Check::ready() const {
    const engine::World* world = engine::World::current();
    if (!m_done.load(std::memory_order_acquire) && world && world->clock().mode() == engine::ClockMode::Stepped)
        DiskWriter::flushForSteppedFrame();  // the check runs among the writes
    // The acquire pairs with the release at the end of `run`: once this reads true, the results in
    // m_files are visible to the engine thread. Before that, m_files belongs to the writer's
    // thread.
    return m_done.load(std::memory_order_acquire);
}

void CVerification::Check::run() {
    // The same tests as `isVerificationHashOk` and `isStreamFileVerificationHashOk`, on what the engine thread took.
    for (File& file : m_files) {
        if (!file.safe) continue;
        const std::string& name = file.entry.sFileName;
        const std::string& listed = file.listed;
        if (file.record && file.record->sHash == listed && CIO::IsFileExists(name, file.saved)) {
            // Taken before the bytes are hashed. If the file is written meanwhile, the older time
            // is recorded and the next check hashes it again.
            const int64_t now = GetFileLastWriteTime(name, file.saved);
            if (file.record->lTick == now) {
                file.savedPasses = true;
            } else if (GetFileHash(name, file.saved) == listed) {
                file.savedPasses = true;
                // Only noted here, since the record map belongs to the engine thread. With a
                // recorded time of 100, a file time of 120 and matching bytes, the note carries
                // the listed hash and 120.
                file.recordAgain = VerificationLocalData{.sHash = listed, .lTick = now};
            }
        }
        if (file.savedPasses) continue;
        const auto bytes = engine::platform::PackedFiles::readAll(file.packed);
        file.packedPasses = bytes && GetFileHash(*bytes) == listed;
    }
    m_done.store(true, std::memory_order_release);
}

// Call it once for each check: the needed entries are moved out, which leaves their names in the
// check unspecified.
std::vector<VerificationData> CVerification::takeNeeded(Check& check) {
    std::vector<VerificationData> needed;
    bool recorded = false;
    for (Check::File& file : check.m_files) {
        if (file.recordAgain) {
            m_dictionaryLocalDataInfo.set(lower(file.entry.sFileName), *file.recordAgain);
            recorded = true;
        }
        if (!file.savedPasses && !file.packedPasses) needed.push_back(std::move(file.entry));
    }
    // One write covers all renewed records, where addVerificationLocalData would rewrite the file
    // for each.
    if (recorded) writeLocalRecord();
    return needed;
}

void CVerification::loadLocalRecord() {
    DiskWriter::flush(std::string(kLocalRecordName));  // a record on its way to the disk is read as it will be
    const std::string stored =
        KestIO::CWWWIO::TrimText(CIO::ReadFile(kLocalRecordName, IoSpecification::DEFAULT_SAVE_PATH()));
    if (stored.empty()) return;
    const std::string text = core::CDES::DecryptDES(stored);
    for (std::string_view line : split(text, '\n')) {
        const auto fields = split(line, '\t');
        // Also skips the empty piece after the final line end. A file whose line is dropped here
        // has no record, so its saved copy fails the check until it is recorded again.
        if (fields.size() < 3) continue;
        const auto tick = base::parseInt64(fields[2]);
        if (!tick) continue;
        m_dictionaryLocalDataInfo.set(lower(fields[0]),
                                      VerificationLocalData{.sHash = std::string(fields[1]), .lTick = *tick});
    }
}

void CVerification::writeLocalRecord() const {
    std::string text;
    for (const auto& [name, record] : m_dictionaryLocalDataInfo) {
        // One line per file with tabs between name, hash and time, the layout loadLocalRecord
        // splits.
        text += fmt::format("{}\t{}\t{}\n", name, record.sHash, record.lTick);
    }
    // Protected here, written on the writer's thread after the files it lists, and in the order recorded.
    const auto cipher = core::CDES::TryEncryptDES(text);
    // Returning here leaves the earlier record file in place, while the records in memory stay in
    // use.
    if (!cipher) {
        base::log::warn("local verification record not saved: its protected form cannot be made");
        return;
    }
    DiskWriter::run(
        [cipher = *cipher, folder = CFileManager::GetInstance().GetDefaultPath()] {
            std::string error;
            CIO::WriteFile(false, cipher, kLocalRecordName, folder, error);
            if (!error.empty()) base::log::warn("local verification record not saved: {}", error);
            return error;
        },
        std::string(kLocalRecordName));
}

}  // namespace assets

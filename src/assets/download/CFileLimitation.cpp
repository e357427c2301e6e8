/*
 * Keeps bundle names in one vector ordered by last use, oldest at the front, and mirrors it to a
 * comma-separated order file. The first access rebuilds the vector from disk. After that, each
 * accepted use moves its name to the back, may push out the front name together with its files,
 * and hands the whole order to the disk writer. Excluded names bypass all of this. The exclusion
 * list lives in memory only, so it has to be filled again after a Destroy.
 */
#include "assets/download/CFileLimitation.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include <fmt/format.h>

#include "assets/download/CVerification.h"
#include "assets/files/CFileManager.h"
#include "assets/files/CIO.h"
#include "assets/files/DiskWriter.h"
#include "base/Log.h"
#include "base/NumberParse.h"

namespace assets {

using KestIO::CIO;

namespace {

constexpr size_t kGameResourceMinLength = 16;
constexpr std::string_view kGamePrefix = "game";
constexpr const char* kManifestSuffix = ".manifest";

std::unique_ptr<CFileLimitation>& instance() {
    static std::unique_ptr<CFileLimitation> m_fileLimitation;
    return m_fileLimitation;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return out;
}

}  // namespace

CFileLimitation& CFileLimitation::getInstance() {
    // The constructor is private, which make_unique could not reach, hence the plain new.
    if (!instance()) instance().reset(new CFileLimitation());
    return *instance();
}

void CFileLimitation::Destroy() {
    instance().reset();
}

// The order file is read at once, so that no use recorded during start-up can come before the names it holds.
CFileLimitation::CFileLimitation() {
    DiskWriter::flush(std::string(kUseOrderFileName));  // an order on its way to the disk is read as it will be
    const auto& files = CFileManager::GetInstance();
    const std::string text = CIO::ReadFile(kUseOrderFileName, files.GetDefaultPath());
    if (text.empty()) return;
    std::string_view rest = text;
    for (;;) {
        const auto end = rest.find(',');
        // At the last name `end` is npos and substr takes all that is left, so "a,b" gives "a" and
        // then "b".
        const std::string name(rest.substr(0, end));
        if (CIO::IsSafeName(name)) {
            m_listUseFileOrder.push_back(name);
        } else {
            base::log::warn("{}: ignored the name '{}'", kUseOrderFileName, name);
        }
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
}

// True when the name is not excluded, that is, when its use is to be recorded.
bool CFileLimitation::IsAddFileOrderList(const std::string& name) const {
    return std::find(m_aryStringExcludeDelete.begin(), m_aryStringExcludeDelete.end(), name) ==
           m_aryStringExcludeDelete.end();
}

// "game012_resource" has exactly 16 characters and gives 12. The number is 0 whenever the answer
// is false.
bool CFileLimitation::isGameResource(std::string_view name, int& gameNumber) {
    gameNumber = 0;
    if (name.size() < kGameResourceMinLength || !name.starts_with(kGamePrefix)) return false;
    const auto number = base::parseInt32(name.substr(kGamePrefix.size(), 3));
    if (!number) return false;
    gameNumber = *number;
    return true;
}

void CFileLimitation::LimitFile(std::string_view asked) {
    const std::string name = lower(asked);
    if (!IsAddFileOrderList(name)) return;
    if (!CIO::IsSafeName(name)) {
        base::log::warn("bundle cache: refused the name '{}'", name);
        return;
    }
    // A name already listed is taken out first, so that its use moves it instead of adding a
    // second one. With 96 names kept, a repeated use leaves 96 and evicts nothing, while a new
    // name makes 97 and pushes out the front one.
    if (const auto at = std::find(m_listUseFileOrder.begin(), m_listUseFileOrder.end(), name);
        at != m_listUseFileOrder.end()) {
        m_listUseFileOrder.erase(at);
    }
    m_listUseFileOrder.push_back(name);
    if (m_listUseFileOrder.size() > kFileUpperLimit) {
        // Copied before the erase, after which a reference to the front element would no longer
        // mean this name.
        const std::string oldest = m_listUseFileOrder.front();
        m_listUseFileOrder.erase(m_listUseFileOrder.begin());
        evict(oldest);
    }
    writeUpdateFileOrder();
}

void CFileLimitation::evict(const std::string& name) const {
    const auto& files = CFileManager::GetInstance();
    const std::string bundles = CIO::PathCombine(kBundleFolder, files.GetDefaultPath());
    CIO::DeleteFile(name, bundles);
    CIO::DeleteFile(name + kManifestSuffix, bundles);
    int game = 0;
    if (!isGameResource(name, game)) return;
    // Padding to three digits puts back the zeros lost in parsing: game 12 clears
    // "gamehelp/game012" and "gamevideo/game012".
    for (const char* folder : {"gamehelp/game", "gamevideo/game"}) {
        try {
            CIO::DeleteFolder(fmt::format("{}{:03d}", folder, game), files.GetDefaultPath());
        } catch (const std::filesystem::filesystem_error& e) {
            // Caught here so that LimitFile still goes on to write the new order, and a failure on
            // one folder does not spare the other.
            base::log::warn("bundle cache: {}", e.what());
        }
    }
}

void CFileLimitation::checkExcludeList() {
    // Entries are appended without looking for duplicates. A second call makes the list longer but
    // changes no answer of IsAddFileOrderList.
    for (const VerificationData& entry : CVerification::GetInstance().getPreFileList()) {
        m_aryStringExcludeDelete.push_back(entry.sFileName);
    }
}

void CFileLimitation::writeUpdateFileOrder() const {
    if (m_listUseFileOrder.empty()) return;
    std::string text;
    for (const std::string& name : m_listUseFileOrder) {
        // The comma goes before each name but the first, because a trailing one would make the
        // constructor read an empty last name.
        if (!text.empty()) text += ',';
        text += name;
    }
    // Written on the writer's thread, in the order the uses came: a bundle opening never waits for the disk.
    DiskWriter::run(
        [text = std::move(text), folder = CFileManager::GetInstance().GetDefaultPath()] {
            std::string error;
            CFileManager::GetInstance().WriteOrdinary(false, text, kUseOrderFileName, folder, error);
            if (!error.empty()) base::log::warn("bundle cache: the use order not saved: {}", error);
            return error;
        },
        std::string(kUseOrderFileName));
}

}  // namespace assets

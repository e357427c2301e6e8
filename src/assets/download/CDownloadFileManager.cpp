/*
 * Checks the version list, brings the data files it names to their readers, and finds or fetches
 * the file of a single job. The longer runs are chains of callbacks: each step captures the pass
 * number and gives up if that pass is no longer current. They share one completion slot, one file
 * list and its indexes, so only one such run goes on at a time. The version list must be in place
 * before the data files can be named. After login the files are first all downloaded, then all
 * read, and the pre-download run follows. RunDownloadFile stands apart and works only on the job
 * it is given.
 */
#include "assets/download/CDownloadFileManager.h"

#include <cstdio>

#include <fmt/format.h>

#include "assets/Hooks.h"
#include "assets/Language.h"
#include "assets/bundles/CBundleLoadMgr.h"
#include "assets/download/AfterLoginRun.h"
#include "assets/download/CDownload.h"
#include "assets/download/CFileLimitation.h"
#include "assets/download/PreDownloadRun.h"
#include "assets/download/RegisteredRun.h"
#include "assets/files/CFileManager.h"
#include "assets/files/CIO.h"
#include "assets/files/DiskWriter.h"
#include "assets/jobs/CDownloadData.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "base/Log.h"
#include "core/CConfiguration.h"
#include "core/messages/CLanguageManagement.h"
#include "core/messages/CMessageLibrary.h"
#include "core/report/ErrorLogReport.h"
#include "core/tables/CGameDataMgr.h"
#include "core/tables/CItemSetting.h"
#include "core/util/CStringConversionTool.h"

namespace assets {

using engine::platform::WebRequest;
using KestIO::CIO;
using KestIO::IoSpecification;
using ESceneType = CExcutionStatusManager::ESceneType;

namespace {

constexpr auto kPriority = engine::platform::LoadPriority::Lowest;
constexpr long kStatusNotFound = 404;
static_assert(std::is_same_v<CDownloadFileManager::OnDownloadComplete, CDownloadData::OnDownloadComplete>,
              "a file job's completion slot has the manager's completion type");

// Brings line ends to a bare line feed: "a\r\nb" becomes "a\nb". Carriage returns standing alone
// go too.
std::string removeCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

}  // namespace

// The bundle cache starts with the downloads, so that its order file is read before the first bundle is used.
CDownloadFileManager::CDownloadFileManager() {
    CFileLimitation::getInstance();
    resetDataFileReaders();
}

CDownloadFileManager& CDownloadFileManager::getInstance() {
    static CDownloadFileManager m_downloadFileMgr;
    return m_downloadFileMgr;
}

// The new pass comes first, so that steps still waiting from an earlier test find their number out
// of date. Clearing m_refetch likewise makes a refetch under way discard what it fetched.
void CDownloadFileManager::resetForTests() {
    auto& manager = getInstance();
    manager.beginPass();
    manager.m_uaDownloadComplete = {};
    manager.m_listRequisiteList.clear();
    manager.m_listRequisiteCopy.clear();
    manager.m_bPreDownload = false;
    manager.m_afterLoginRun.reset();
    manager.m_refetch.reset();
}

void CDownloadFileManager::runComplete() {
    // Called through a copy, because the completion may start the next run, which assigns
    // m_uaDownloadComplete while the call is still going on.
    const auto complete = m_uaDownloadComplete;
    complete();
}

// The chain halts here until the player answers the box; only `retry` carries it on. An empty
// reason shows the box and prints nothing.
void CDownloadFileManager::showFailure(std::function<void()> retry, const std::string& reason) {
    // The box says that files failed; the terminal says which and why (an asset host that cannot be reached), once
    // for each reason however often the player retries.
    if (!reason.empty() && reason != m_sToldFailure) {
        std::fprintf(stderr, "marlowen: %s\n", reason.c_str());
        m_sToldFailure = reason;
    }
    hooks().showFileMessage(kMessageFileFailed, "", [retry = std::move(retry)] { retry(); });
}

// ---- Version check -------------------------------------------------------------------------------------------------

void CDownloadFileManager::CheckVerList(base::Callback<> complete) {
    // The slot is set and the pass begun before the first step, which captures the new pass
    // number.
    m_uaDownloadComplete = std::move(complete);
    beginPass();
    runDownloadVerList();
}

void CDownloadFileManager::runDownloadVerList() {
    // Captured by value: if another run begins before the reply arrives, the number no longer
    // matches and the late reply is dropped instead of driving the new run.
    const uint64_t pass = m_uPass;
    auto job = CDownloadData::create(CVerification::kVersionListName, "", kPriority, false);
    job->_replyResult([this, pass](const CDownloadData::Data& data) {
        if (!current(pass)) return;
        if (data.m_sError.empty()) {
            readVERIFICATION_FILE();
            return;
        }
        showFailure(
            [this, pass] {
                if (current(pass)) runDownloadVerList();
            },
            "cannot fetch the version list from the asset host: " + data.m_sError);
    });
    CExcutionStatusManager::_Instance().addData(job, ESceneType::OTHER);
}

// Reads the list back through the file manager rather than from the job's result. The read's error
// text is ignored, since the check for a whole list in onReadVerList decides.
void CDownloadFileManager::readVERIFICATION_FILE() {
    const uint64_t pass = m_uPass;
    const auto& files = CFileManager::GetInstance();
    files.ReadOrdinary(CVerification::kVersionListName, files.GetDefaultWWWPath(),
                       [this, pass](const std::string& text, const std::string&, const std::string&) {
                           if (current(pass)) onReadVerList(text);
                       });
}

void CDownloadFileManager::onReadVerList(const std::string& text) {
    if (!CVerification::IsWholeVersionList(text)) {
        // Read as it stands, the list would name files and hashes the host does not have until the next start.
        base::log::warn("the version list came damaged");
        // The retry downloads the list again; reading the same saved text once more would give the
        // same damage.
        showFailure([this, pass = m_uPass] {
            if (current(pass)) runDownloadVerList();
        });
        return;
    }
    auto& verification = CVerification::GetInstance();
    verification.onInitVersionList(text, CVerification::kVersionListName);
    if (CVerification::isLastVersionAPK()) {
        runComplete();
        return;
    }
    // The completion does not run on this path: with a newer application available the start goes
    // no further, and OK leads to the update.
    hooks().showFileMessage(kMessageNewerApplication, "", [] { CVerification::UpdateApk(); });
}

// At most one refetch runs at a time. The coroutine owns the flag and m_refetch only watches it,
// so if the task is destroyed halfway the pointer expires and a later doubt can start another.
void CDownloadFileManager::doubtVersionList() {
    if (refetchingVersionList()) return;
    auto underWay = std::make_shared<bool>(true);
    m_refetch = underWay;
    CExcutionStatusManager::startTask(refetchVersionList(std::move(underWay)));
}

// An expired flag and one set to false both mean that no refetch is under way.
bool CDownloadFileManager::refetchingVersionList() const {
    const auto underWay = m_refetch.lock();
    return underWay && *underWay;
}

engine::Task CDownloadFileManager::refetchVersionList(std::shared_ptr<bool> underWay) {
    // Not registered: the change to the login scene, often what a wrong list led to, does not stop it.
    auto job = CDownloadData::create(CVerification::kVersionListName, "", kPriority, false);
    // Shared with the reply callback, so that the callback does not depend on this coroutine's
    // frame. It stays empty when the request fails or brings no result.
    auto text = std::make_shared<std::string>();
    job->_replyResult([text](const CDownloadData::Data& data) {
        if (data.m_sError.empty() && data.m_result && data.m_result->m_www) *text = data.m_result->m_www->text();
    });
    co_await job->runAction();
    *underWay = false;
    // After a reset, or once another refetch has taken the slot, m_refetch no longer holds this
    // flag and the text is dropped.
    if (getInstance().m_refetch.lock() != underWay) co_return;  // forgotten meanwhile
    // On failure the list already in memory stays in use, and the player is not told.
    if (text->empty() || !CVerification::IsWholeVersionList(*text)) {
        base::log::warn("the version list could not be fetched again");
        co_return;
    }
    // Only the verification data changes: neither the pass nor the completion slot is touched, so
    // a run under way keeps walking the file list it started with.
    CVerification::GetInstance().onInitVersionList(*text, CVerification::kVersionListName);
}

// CheckVerList puts its own completion in m_uaDownloadComplete, so the caller must carry the
// original one inside `resume`, as both callers do by capturing it.
void CDownloadFileManager::askForVersionListAgain(std::function<void()> resume) {
    base::log::error("the version list names no data file");
    showFailure([this, resume = std::move(resume)] { CheckVerList([resume] { resume(); }); });
}

// ---- Data files from the package at start -------------------------------------------------------------------------

void CDownloadFileManager::LoadLocalRequisiteFile(base::Callback<> complete) {
    // Copied, not moved, because the retry for an empty list below needs `complete` again.
    m_uaDownloadComplete = complete;
    beginPass();
    m_iLoadRequisiteIndex = 0;
    m_listRequisiteList = CVerification::GetInstance().getRequisiteFileList();
    // The steps below index the list with at(), which throws on an empty list, so this case must
    // leave here.
    if (m_listRequisiteList.empty()) {
        askForVersionListAgain([this, complete] { LoadLocalRequisiteFile(complete); });
        return;
    }
    loadLocalRequisiteFilesProcess();
}

void CDownloadFileManager::loadLocalRequisiteFilesProcess() {
    const uint64_t pass = m_uPass;
    const VerificationData& entry = m_listRequisiteList.at(m_iLoadRequisiteIndex);
    auto done = [this, pass](const std::string& text, const std::string& name, const std::string& error) {
        if (current(pass)) onEndLoadLocalRequisiteFiles(text, name, error);
    };
    // A refused name is never opened. It goes through `done` with empty text and so ends in the
    // same failure box as a file that cannot be read.
    if (!CIO::IsSafeName(entry.sFileName)) {
        done("", entry.sFileName, "the name leaves the package folder");
        return;
    }
    CFileManager::GetInstance().ReadOrdinary(entry.sFileName, IoSpecification::STREAM_ASSETS_PATH(), done);
}

// Hands one file to its reader and moves on to the next. With three files the index runs 0, 1, 2;
// after the last one it becomes 3, equals the size, and the completion runs. Empty text counts as
// a failure, whatever the error says.
void CDownloadFileManager::onEndLoadLocalRequisiteFiles(const std::string& text, const std::string& name,
                                                        const std::string& error) {
    if (text.empty()) {
        base::log::error("{}:{}", name, error);
        // The list may name a file the package does not hold (a list damaged on its way): the retry reads the
        // files a fresh list names, or the same wrong name would fail for good.
        showFailure([this, pass = m_uPass, complete = m_uaDownloadComplete] {
            if (current(pass)) CheckVerList([this, complete] { LoadLocalRequisiteFile(complete); });
        });
        return;
    }
    checkLoadRequisiteFileInit(name, text);
    if (++m_iLoadRequisiteIndex < m_listRequisiteList.size()) {
        loadLocalRequisiteFilesProcess();
        return;
    }
    runComplete();
}

// ---- After login ---------------------------------------------------------------------------------------------------

namespace {

// The question after login: what the data and pre-download files lack, found by reading and hashing their copies on
// the disk writer's thread while the frames go on (in real time). Registered as a job, so the change to the login
// scene drops it.
class MissingFilesQuestion final : public RegisteredRun {
public:
    explicit MissingFilesQuestion(base::Callback<> ok) : m_ok(std::move(ok)) {}

    engine::Task runAction() override {
        // Holds the object across the wait, even if the registry lets go of it, and serves as the
        // key for removing it below.
        const auto self = shared_from_this();
        auto& verification = CVerification::GetInstance();
        std::vector<VerificationData> files = verification.getRequisiteFileList();
        for (auto& entry : verification.getPreFileList()) files.push_back(std::move(entry));
        // One check covers both lists, so the player is asked once, with one total.
        const auto check = verification.checkLater(files);
        if (!check->ready()) co_await engine::until([check] { return check->ready(); });
        // Leaves the registry before m_ok or the box is reached, so the question is no longer a
        // registered job when the next run starts.
        CExcutionStatusManager::_Instance().removeData(self);
        // An entry that was stopped during the wait asks nothing and does not call m_ok.
        if (!_bInOperation()) co_return;
        finish();
        int64_t total = 0;
        // Sums the listed sizes of the files still needed: 300 and 700 bytes give 1000, which the
        // box shows as text.
        for (const auto& entry : CVerification::GetInstance().takeNeeded(*check)) total += entry.lSize;
        // Nothing to fetch means no question: the run goes straight on, just as if the player had
        // pressed OK.
        if (total <= 0) {
            m_ok();
            co_return;
        }
        hooks().showFileMessage(CDownloadFileManager::kMessageFilesMissing,
                                core::CStringConversionTool::BytesToString(total), m_ok);
    }

private:
    base::Callback<> m_ok;
};

}  // namespace

// Returns at once; `ok` comes later, from the registered job or from the box.
void CDownloadFileManager::AskPreDownload(base::Callback<> ok) {
    CExcutionStatusManager::_Instance().addData(std::make_shared<MissingFilesQuestion>(std::move(ok)),
                                                ESceneType::OTHER);
}

void CDownloadFileManager::RunAllPreDownloadFile(base::Callback<> complete) {
    m_uaDownloadComplete = complete;
    beginPass();
    // A retry comes through here again, so the entry of the earlier attempt is taken out before a
    // new one is registered.
    endAfterLoginRun();
    // Stopped (the return to the login scene), the run's steps never come: nor would the end of its overlay.
    m_afterLoginRun = AfterLoginRun::create([] {
        getInstance().beginPass();
        hooks().cancelLoading();
    });
    CExcutionStatusManager::_Instance().addData(m_afterLoginRun, ESceneType::OTHER);
    hooks().showLoading(ELoadType::Simple);
    downloadRequisiteFilesProcess();
}

void CDownloadFileManager::downloadRequisiteFilesProcess() {
    m_iDownloadRequisiteIndex = 0;
    m_listRequisiteList = CVerification::GetInstance().getRequisiteFileList();
    // Runs parallel to m_listRequisiteList under the same index. Saved is just the starting value:
    // each download's reply overwrites its own entry before any file is read.
    m_listRequisiteCopy.assign(m_listRequisiteList.size(), PassedCopy::Saved);
    if (m_listRequisiteList.empty()) {
        // The overlay comes down before the box goes up; RunAllPreDownloadFile shows it again on
        // the retry.
        hooks().cancelLoading();
        askForVersionListAgain([this, complete = m_uaDownloadComplete] { RunAllPreDownloadFile(complete); });
        return;
    }
    downloadRequisiteFiles();
}

// Downloads run one after another: the next job is registered only from the reply of the one
// before, so m_iDownloadRequisiteIndex still points at the file being answered.
void CDownloadFileManager::downloadRequisiteFiles() {
    const uint64_t pass = m_uPass;
    const VerificationData& entry = m_listRequisiteList.at(m_iDownloadRequisiteIndex);
    auto job = CDownloadData::create(entry.sFileName, entry.sSubfolder, kPriority, false);
    job->_replyResult([this, pass](const CDownloadData::Data& data) {
        if (!current(pass)) return;
        if (!data.m_sError.empty()) {
            // The list may name a file the host does not hold (a list damaged on its way): the retry fetches the
            // list again and the files it names, or the same wrong name would fail for good.
            showFailure(
                [this, pass, complete = m_uaDownloadComplete] {
                    if (current(pass)) CheckVerList([this, complete] { RunAllPreDownloadFile(complete); });
                },
                "cannot fetch a data file from the asset host: " + data.m_sError);
            return;
        }
        const bool packed =
            data.m_result && data.m_result->m_www && data.m_result->m_www->url().starts_with("packed://");
        m_listRequisiteCopy.at(m_iDownloadRequisiteIndex) = packed ? PassedCopy::Packed : PassedCopy::Saved;
        if (++m_iDownloadRequisiteIndex < m_listRequisiteList.size()) {
            downloadRequisiteFiles();
            return;
        }
        // Reading starts only when every download has replied, so a failure among the downloads
        // leaves the readers untouched.
        m_iLoadRequisiteIndex = 0;
        loadRequisiteFilesProcess();
    });
    CExcutionStatusManager::_Instance().addData(job, ESceneType::OTHER);
}

void CDownloadFileManager::loadRequisiteFilesProcess() {
    const uint64_t pass = m_uPass;
    const VerificationData& entry = m_listRequisiteList.at(m_iLoadRequisiteIndex);
    const auto& files = CFileManager::GetInstance();
    // Picks the folder by the copy noted at download time, since a packed file need not exist in
    // the download folder.
    const bool packed = m_listRequisiteCopy.at(m_iLoadRequisiteIndex) == PassedCopy::Packed;
    const std::string folder = packed ? files.GetStreamAssetSubfolders(entry.sSubfolder)
                                      : CIO::PathCombine(entry.sSubfolder, files.GetDefaultWWWPath());
    files.ReadOrdinary(entry.sFileName, folder,
                       [this, pass](const std::string& text, const std::string& name, const std::string&) {
                           if (current(pass)) onEndLoadRequisiteFiles(text, name);
                       });
}

// On failure the index stays put, so the retry reads the same file again without a new download.
// If the second of three fails, the retry starts at index 1 and the first is not read twice.
void CDownloadFileManager::onEndLoadRequisiteFiles(const std::string& text, const std::string& name) {
    if (text.empty()) {
        showFailure([this, pass = m_uPass] {
            if (current(pass)) loadRequisiteFilesProcess();
        });
        return;
    }
    checkLoadRequisiteFileInit(name, text);
    if (++m_iLoadRequisiteIndex < m_listRequisiteList.size()) {
        loadRequisiteFilesProcess();
        return;
    }
    hooks().cancelLoading();
    RunPreDownload();
}

// Hands over the current pass number, which ties the new run to the pass that the data files were
// loaded in.
void CDownloadFileManager::RunPreDownload() {
    CExcutionStatusManager::_Instance().addData(PreDownloadRun::create(m_uPass), ESceneType::OTHER);
}

void CDownloadFileManager::finishPreDownload() {
    CBundleLoadMgr::getInstance();  // starts loading the manifest, now brought up to date
    CFileLimitation::getInstance().checkExcludeList();
    m_bPreDownload = true;
    hooks().releaseSchedule();
    hooks().cancelLoading();
    // Must come before the completion: if that started another after-login run, ending the entry
    // afterwards would remove the new run's entry instead of this one.
    endAfterLoginRun();
    runComplete();
}

// Does nothing when no run is registered, so it can be called both at the start of a run and at
// its end.
void CDownloadFileManager::endAfterLoginRun() {
    if (!m_afterLoginRun) return;
    CExcutionStatusManager::_Instance().removeData(m_afterLoginRun);
    m_afterLoginRun.reset();
}

// ---- One file job --------------------------------------------------------------------------------------------------

bool CDownloadFileManager::checkFileDownload(std::string_view name, std::string_view subfolder) {
    // Checked before a path is built, so a name that would lead out of the folder is never hashed;
    // the file simply counts as not present.
    if (!CVerification::IsSafeEntry(name, subfolder)) return false;
    const std::string folder = CIO::PathCombine(subfolder, CFileManager::GetInstance().GetDefaultPath());
    return CVerification::GetInstance().isVerificationHashOk(name, folder);
}

// The counterpart for the copy in the package, with its own folder and its own hash check.
bool CDownloadFileManager::checkFileStream(std::string_view name, std::string_view subfolder) {
    if (!CVerification::IsSafeEntry(name, subfolder)) return false;
    const std::string folder = CFileManager::GetInstance().GetStreamAssetSubfolders(subfolder);
    return CVerification::GetInstance().isStreamFileVerificationHashOk(name, folder);
}

// Takes the first source that fits: the saved copy, then the package copy, then the host. Each
// path that runs to its end replies exactly once, failures included, so whoever waits on the job
// gets an answer.
engine::Task CDownloadFileManager::RunDownloadFile(std::shared_ptr<CDownloadData> data) {
    auto& download = CDownload::getInstance();
    std::shared_ptr<WebRequest> request;
    // Such a job goes to its address as it stands: no name check, no CRC and no saving to disk.
    if (!data->_bCdn()) {
        co_await download.StartDownloadAsyn(request, data);
        data->reply(request);
        co_return;
    }
    const std::string name = data->_sFileName();
    const std::string subfolder = data->_sSubfolders();
    if (!CVerification::IsSafeEntry(name, subfolder)) {
        base::log::warn("refused the file name '{}' in '{}'", name, subfolder);
        // Answered with a failed request, so the receiver handles a refused name in the same way
        // as a failed transfer.
        data->reply(WebRequest::failed(name, "the file name leaves its folder"));
        co_return;
    }
    auto& files = CFileManager::GetInstance();
    const bool saved = checkFileDownload(name, subfolder);
    const bool packed = checkFileStream(name, subfolder);
    // Wins over the package when both copies match. The job's address is rewritten because
    // StartDownloadAsyn reads it from the job; the local file then goes through the same loader
    // and progress as a remote one.
    if (saved) {
        data->_sWebUrl("file://" + CIO::PathCombine(name, data->_sFileSavePath()));
        co_await download.StartDownloadAsyn(request, data);
        data->reply(request);
        co_return;
    }
    if (packed) {
        data->_sWebUrl(CIO::PathCombine(name, files.GetStreamAssetSubfolders(subfolder)));
        co_await download.StartDownloadAsyn(request, data);
        data->reply(request);
        co_return;
    }
    const std::string address = data->_sWebUrl();
    base::log::info("下載檔案:{}", name);
    co_await download.StartDownloadAsyn(request, data);
    std::string error = request->error();
    // Only listed files have a CRC to meet; a file the list does not name is taken as it came.
    const std::string listed = CVerification::GetInstance().GetFileHash(name);
    // A 404 for a listed file casts doubt on the list that named it; a 404 for an unlisted file
    // says nothing about the list.
    bool listWrong = !listed.empty() && request->status() == kStatusNotFound;
    if (error.empty()) {
        const std::string actual = CVerification::GetFileHash(request->bytes());
        if (!listed.empty() && actual != listed) {
            // Setting the error also keeps the bytes off the disk, since the write below runs only
            // while the error is empty.
            error =
                fmt::format("CRC {} of {} bytes differs from the listed {}", actual, request->bytes().size(), listed);
            listWrong = true;  // the file or the list came damaged: either way a fresh list does no harm
        }
    }
    // Not awaited: the refetch goes on alongside, and this job still ends with the result it has.
    if (listWrong) doubtVersionList();
    if (error.empty()) {
        base::log::info("寫入檔案:{}", name);
        // Written and flushed on the writer's thread while the frames go on; recorded once it is on disk.
        const std::string folder = data->_sFileSavePath();
        // The lambda holds copies of the names and a share of the request, so the bytes stay alive
        // for the writer's thread even if this coroutine is stopped while it waits.
        const auto written = DiskWriter::run([request, name, folder] {
            std::string failure;
            CFileManager::GetInstance().WriteOrdinary(request->bytes(), name, folder, failure);
            return failure;
        });
        // The writer's error may be read only after `done` is seen; the acquire load keeps that
        // read from moving ahead of the check.
        co_await engine::until([written] { return written->done.load(std::memory_order_acquire); });
        error = written->error;
        if (error.empty()) CVerification::GetInstance().addVerificationLocalData(name, folder);
    }
    if (!error.empty()) {
        base::log::warn("下載檔案失敗:{} url:{} ({})", name, address, error);
        core::ErrorLogReport::sendMsgToScriptGoogle(fmt::format("donwloadFail:{}", name), address);
        // After a CRC mismatch or a failed write the request itself carries no error and would
        // look like a success, so a failed one with the same address replaces it. A request that
        // failed in transfer is passed on unchanged.
        if (request->error().empty()) request = WebRequest::failed(request->url(), error);
    }
    data->reply(request);
}

// ---- Data files ----------------------------------------------------------------------------------------------------

void CDownloadFileManager::resetDataFileReaders() {
    // Readers set through setDataFileReader are dropped too. The keys are file names and must
    // match the names in the version list exactly.
    m_readers.clear();
    using C = core::CConfiguration;
    for (std::string_view table : {C::READ_GAME_MACHINE, C::READ_LOBBYS, C::READ_GEM_LOBBY, C::READ_MAP_MISSION,
                                   C::READ_ACHIEVEMENT, C::READ_MAP_LEVEL, C::READ_DAILY_CHALLENGE, C::READ_SOCIAL_GIFT,
                                   C::READ_QUESTION_BANK, C::READ_PLAYER_ICON, C::READ_VIP, C::READ_GAME_SETTING}) {
        m_readers[std::string(table)] = [](const std::string& text, const std::string& name) {
            core::CGameDataMgr::instance().storeTable(name, text);
        };
    }
    m_readers[std::string(C::READ_ITEM_SETTING)] = [](const std::string& text, const std::string&) {
        ReadFile::CItemSetting::_Instance().setData(text);
    };
    // The key follows the language in use when this runs. The library is cleared first, so no text
    // of an earlier load stays behind.
    m_readers[Language::GetLanguageSystemFileName()] = [](const std::string& text, const std::string& name) {
        core::CMessageLibrary::ClearLibrary();
        core::CMessageLibrary::getInstance().SetLibraryTranslation(text, name);
    };
    m_readers[Language::GetNowLanguageFileType(C::READ_FORBIDDEN_WORD)] = [](const std::string& text,
                                                                             const std::string& name) {
        core::CLanguageManagement::getInstance().init(text, name, "");
    };
}

// Replaces the reader already set for that name, if there is one. An empty reader makes
// checkLoadRequisiteFileInit pass the file over.
void CDownloadFileManager::setDataFileReader(const std::string& name, DataFileReader reader) {
    m_readers[name] = std::move(reader);
}

// Taken by value because the text is edited before the reader sees it. A file without a reader is
// no error: it is skipped, and the caller moves on to the next one.
void CDownloadFileManager::checkLoadRequisiteFileInit(const std::string& name, std::string text) {
    if (text.empty()) return;
    text = removeCarriageReturns(std::move(text));
    const auto reader = m_readers.find(name);
    if (reader == m_readers.end() || !reader->second) return;
    reader->second(text, name);
}

}  // namespace assets

#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/download/CVerification.h"
#include "base/Callback.h"
#include "engine/platform/WebLoader.h"
#include "engine/scene/Task.h"

namespace assets {

class AfterLoginRun;
class CDownloadData;
class PreDownloadRun;

/// The file side of start-up and of the first lobby visit, and the verify-or-download step of every file job:
///
/// 1. `CheckVerList`: the version list is downloaded and read; an older application leads to the store page.
/// 2. `LoadLocalRequisiteFile`: every data file is read from its packed copy into its reader, before the login scene.
/// 3. After login, `AskPreDownload` asks before anything is downloaded; `RunAllPreDownloadFile` brings every data file
///    up to date, reads each again from the copy that passed, and fetches the pre-download files.
/// 4. `RunDownloadFile`: a file job is served from the saved copy when it matches the version list, else from the
///    packed copy when that matches, else downloaded, checked against the listed CRC, saved and recorded.
///
/// A failure shows message 2008, whose OK repeats the failed step; a version list that comes damaged counts as one.
/// A list in hand that proves wrong later is fetched again (`doubtVersionList`). Everything runs on the engine thread;
/// the passes' jobs, and the after-login run as a whole, are registered under `OTHER`, so the change to the login scene
/// stops them and drops their completion, also while a message box waits for its OK.
class CDownloadFileManager {
public:
    static constexpr int kMessageFileFailed = 2008;
    static constexpr int kMessageNewerApplication = 2;
    static constexpr int kMessageFilesMissing = 1136;

    /// What a file job's completion slot is given: the finished request and the file name.
    using OnDownloadComplete =
        base::Callback<const std::shared_ptr<engine::platform::WebRequest>& /*www*/, const std::string& /*sFileName*/>;
    /// Reads a data file's text into its table.
    using DataFileReader = std::function<void(const std::string& text, const std::string& name)>;

    static CDownloadFileManager& getInstance();

    void CheckVerList(base::Callback<> complete);
    void LoadLocalRequisiteFile(base::Callback<> complete);
    void AskPreDownload(base::Callback<> ok);
    void RunAllPreDownloadFile(base::Callback<> complete);
    bool IsPreDownload() const { return m_bPreDownload; }

    /// The verify-or-download step of one file job; it always ends with the job's reply.
    engine::Task RunDownloadFile(std::shared_ptr<CDownloadData> data);

    /// The saved copy in the save folder joined with the subfolder matches the version list.
    bool checkFileDownload(std::string_view name, std::string_view subfolder);
    /// The packed copy in the package folder joined with the subfolder matches the version list.
    bool checkFileStream(std::string_view name, std::string_view subfolder);

    /// Reads the saved version list.
    void readVERIFICATION_FILE();
    /// The version list in hand proved wrong (a listed file the host does not have or whose bytes miss their CRC, a
    /// scene it does not name): a fresh one is fetched and, if whole, read in its place, quietly and outside every
    /// pass, unless such a fetch is already under way. A damaged list is never kept for good.
    void doubtVersionList();
    /// Whether the fetch `doubtVersionList` started is still under way.
    bool refetchingVersionList() const;
    /// Starts the pre-download run, registered under `OTHER`.
    void RunPreDownload();

    /// Hands a data file's text to the reader of its exact name (carriage returns removed); other names and empty
    /// texts are ignored.
    void checkLoadRequisiteFileInit(const std::string& name, std::string text);
    /// Replaces the reader of a data file; the core's tables, messages and forbidden words read by default.
    void setDataFileReader(const std::string& name, DataFileReader reader);
    /// Back to the default readers.
    void resetDataFileReaders();

    /// Forgets the passes under way (their callbacks then do nothing) and the pre-download flag. Tests only.
    static void resetForTests();

private:
    friend class PreDownloadRun;
    /// Which copy of a requisite file passed during the download pass, so that the read pass reads that one.
    enum class PassedCopy { Saved, Packed };

    CDownloadFileManager();

    void runDownloadVerList();
    void onReadVerList(const std::string& text);
    /// Fetches the list for `doubtVersionList`; `underWay` lives as long as the fetch does.
    static engine::Task refetchVersionList(std::shared_ptr<bool> underWay);
    void loadLocalRequisiteFilesProcess();
    void onEndLoadLocalRequisiteFiles(const std::string& text, const std::string& name, const std::string& error);
    void downloadRequisiteFilesProcess();
    void downloadRequisiteFiles();
    void loadRequisiteFilesProcess();
    void onEndLoadRequisiteFiles(const std::string& text, const std::string& name);
    void finishPreDownload();
    /// An empty requisite list: message 2008, whose OK fetches the version list again and then goes on with `resume`.
    void askForVersionListAgain(std::function<void()> resume);
    /// The failure box, whose OK runs `retry`; `reason`, when given, goes to standard error too.
    void showFailure(std::function<void()> retry, const std::string& reason = {});
    std::string m_sToldFailure;  // The last reason written to standard error.
    void runComplete();
    /// Takes the after-login run's entry out of the job registry.
    void endAfterLoginRun();
    /// Whether a callback of pass `pass` still belongs to the pass under way.
    bool current(uint64_t pass) const { return pass == m_uPass; }
    uint64_t beginPass() { return ++m_uPass; }

    base::Callback<> m_uaDownloadComplete;
    std::vector<VerificationData> m_listRequisiteList;
    std::vector<PassedCopy> m_listRequisiteCopy;
    size_t m_iLoadRequisiteIndex = 0;
    size_t m_iDownloadRequisiteIndex = 0;
    bool m_bPreDownload = false;
    uint64_t m_uPass = 0;
    std::shared_ptr<AfterLoginRun> m_afterLoginRun;
    std::weak_ptr<bool> m_refetch;
    std::map<std::string, DataFileReader> m_readers;
};

}  // namespace assets

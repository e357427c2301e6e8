#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "core/CConfiguration.h"

namespace assets {

/// One entry of the version list.
struct VerificationData {
    bool bRequisiteData = false;  // flag "2": a data file read at start-up
    bool bPreviously = false;     // flag "1": downloaded ahead, after login
    std::string sHash;            // 8 lower-case hex digits; for the version row, the application version
    int64_t lSize = 0;            // bytes
    std::string sFileName;        // as the list spells it
    std::string sSubfolder;       // under the save folder and the package folder; empty for the folder itself
};

/// What the client remembers of a file it has checked: its hash then, and its last-write time then.
struct VerificationLocalData {
    std::string sHash;
    int64_t lTick = 0;
};

/// Which files the asset host offers ("VersionAndroid.ver") and whether the local copies are good, with the local
/// record ("LocalVerification.ver", protected) that spares hashing a file whose time has not changed. A name or
/// subfolder that would leave its folder ("..", an absolute path) never passes a check. Engine thread.
class CVerification {
public:
    static constexpr const char* kVersionListName = core::CConfiguration::ENVIRONMENT_VERIFICATION_FILE_NAME.data();
    static constexpr const char* kLocalRecordName = core::CConfiguration::FILE_LOCAL_VERIFICATION.data();
    static constexpr const char* kVersionRowName = core::CConfiguration::VERSION.data();
    /// The file version built in, compared at two decimals with the version row.
    static constexpr float kVersionCodeFile = core::CConfiguration::VERSION_CODE_FILE;

    /// Created on first use, which loads the local record.
    static CVerification& GetInstance();
    static void Destroy();

    /// Replaces the version map by the entries of the list's text.
    void onInitVersionList(std::string_view content, std::string_view fileName);
    /// Whether a list's text is whole as far as its form can tell: no control character but the line ends, and on
    /// every full line a hash of 8 lower-case hex digits and a decimal size. A copy damaged on its way mostly shows
    /// here: a flipped bit turns a digit, a comma or a point into a control character and a hex letter into a capital.
    static bool IsWholeVersionList(std::string_view content);
    /// The application version of the version row; 0 without one or when it is no number.
    float GetFileVerification() const;
    /// Whether the built-in file version is at least the listed application version.
    static bool isLastVersionAPK();
    /// Opens the store page, then quits.
    static void UpdateApk();

    /// The listed hash (any case of the name); empty when not listed.
    std::string GetFileHash(std::string_view name) const;
    int64_t GetFileSize(std::string_view name) const;
    const VerificationData* GetEntry(std::string_view name) const;

    static std::string GetFileHash(std::string_view name, std::string_view folder);
    /// The hash of a packed file, by its path relative to the package folder.
    static std::string GetStreamFileHash(std::string_view name, std::string_view packageFolder);
    static std::string GetFileHash(std::span<const uint8_t> bytes);
    static int64_t GetFileLastWriteTime(std::string_view name, std::string_view folder);

    /// The saved copy exists, is listed, its record holds the listed hash, and its time is unchanged or its bytes
    /// still hash to the listed hash (which records it again).
    bool isVerificationHashOk(std::string_view name, std::string_view folder);
    /// The packed copy exists, is listed and hashes to the listed hash (hashed on every check, never recorded).
    bool isStreamFileVerificationHashOk(std::string_view name, std::string_view packageFolder) const;
    /// Records the file's current hash and time and rewrites the record file.
    void addVerificationLocalData(std::string_view name, std::string_view folder);
    /// Forgets the record in memory only.
    void removeVerificationLocalData(std::string_view name, std::string_view folder);
    /// The recorded hash equals the listed one: the bundle loader then reads the saved copy.
    bool CheckVerificationLocalData(std::string_view name) const;

    std::vector<VerificationData> getRequisiteFileList() const;
    std::vector<VerificationData> getPreFileList() const;
    /// Entries whose saved copy and packed copy both fail their checks.
    std::vector<VerificationData> getNeedRequisiteFileList();
    std::vector<VerificationData> getNeedDownloadPreList();

    /// A check of listed files' copies made on the disk writer's thread, after the writes asked before it, so that
    /// reading and hashing them (megabytes of packed bundles) takes the engine thread no frame. `takeNeeded` once
    /// `ready`.
    class Check {
    public:
        /// Whether its answers are in. On a stepped clock it waits for them first, as a stepped frame waits for
        /// downloads and picture decodes, so that a driven run comes out the same however busy the machine is.
        bool ready() const;

    private:
        friend class CVerification;
        struct File {
            VerificationData entry;
            std::string listed;  // what its copies must hash to
            bool safe = false;
            std::string saved;                            // the save folder joined with its subfolder
            std::string packed;                           // its path in the package
            std::optional<VerificationLocalData> record;  // its record as the check began
            bool savedPasses = false, packedPasses = false;
            std::optional<VerificationLocalData> recordAgain;  // the saved copy passed by its bytes at a new time
        };
        void run();

        std::vector<File> m_files;
        std::atomic<bool> m_done{false};
    };
    /// Starts checking `entries` as `getNeedDownloadPreList` does, on the disk writer's thread.
    std::shared_ptr<Check> checkLater(const std::vector<VerificationData>& entries) const;
    /// The entries of a ready check whose saved and packed copies both fail; a saved copy that passed by its bytes is
    /// recorded again, as `isVerificationHashOk` records it. Engine thread.
    std::vector<VerificationData> takeNeeded(Check& check);

    /// Whether a listed name and subfolder stay inside the folders they are joined to.
    static bool IsSafeEntry(std::string_view name, std::string_view subfolder);

private:
    CVerification();
    void loadLocalRecord();
    void writeLocalRecord() const;
    bool needsDownload(const VerificationData& entry);

    base::OrderedMap<std::string, VerificationData> m_dictionaryFileVerInfo;
    base::OrderedMap<std::string, VerificationLocalData> m_dictionaryLocalDataInfo;
};

}  // namespace assets

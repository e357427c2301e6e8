/*
 * Runs single file jobs against a real asset host on a loopback port and checks where the bytes
 * came from, what was saved and what was reported. A test writes files under host/, publishes a
 * version list through list(), and calls fetch(), which registers a job and steps the world until
 * it replies. The listed hash and size decide whether a copy is accepted: a saved or packed copy
 * that passes is used in place of the host's. A failure reaches the caller as m_sError and the
 * host as a line in reports.log.
 */
#include <sys/stat.h>

#include "assets/AssetFixture.h"
#include "assets/jobs/CDownloadData.h"
#include "base/Hash.h"
#include "core/CoreTypes.h"
#include "core/report/ErrorLogReport.h"
#include "server/AssetHost.h"

namespace {

namespace fs = std::filesystem;

using assets::CDownloadData;
using assets::CDownloadFileManager;
using assets::CExcutionStatusManager;
using assets::CVerification;

// Builds one line of the version list with the hash and size of the given bytes: row("kit", "kit
// bytes", "1", "Android") gives "kit", the crc32, 9, 1 and "Android", separated by commas. Passing
// other bytes than those served is how the tests make a file fail its check.
std::string row(const std::string& name, const std::string& bytes, const std::string& flag = "0",
                const std::string& folder = "") {
    return name + "," + base::crc32Hex(bytes) + "," + std::to_string(bytes.size()) + "," + flag + "," + folder + "\n";
}

/// The real asset host over loopback http, serving host/ as the practice server does.
class DownloadTest : public assetstest::AssetFixture {
protected:
    void SetUp() override {
        AssetFixture::SetUp();
        // Needs the root folder from the base SetUp. The port is known only once the host exists,
        // so both addresses are built from it afterwards.
        host = std::make_unique<server::AssetHost>(
            server::AssetHostOptions{.root = root / "host", .reportLog = root / "reports.log"});
        useHost("http://127.0.0.1:" + std::to_string(host->port()) + "/");
        core::registerCoreTypes();
        auto& reporter = world.createObject("Reporter").addComponent<core::ErrorLogReport>();
        reporter.configure("http://127.0.0.1:" + std::to_string(host->port()) + "/report", web.get());
    }
    // Reverse order of SetUp: the client side is shut down while the host can still answer it.
    void TearDown() override {
        AssetFixture::TearDown();
        host.reset();
    }

    // Puts the same text on the host and into the verification instance, so a list fetched again
    // during a test brings no change unless the test replaces one of the two.
    void list(const std::string& rows) {
        const std::string text = "Version,2.17\n" + rows;
        write(root / "host" / "VersionAndroid.ver", text);
        CVerification::GetInstance().onInitVersionList(text, "VersionAndroid.ver");
    }

    /// Runs one file job to its reply.
    CDownloadData::Data fetch(const std::string& name, const std::string& folder = "") {
        auto job = CDownloadData::create(name, folder, CDownloadData::Priority::Lowest, false);
        // Empty until the job replies, which keeps "no reply yet" apart from a reply without an
        // error.
        std::optional<CDownloadData::Data> reply;
        job->_replyResult([&reply](const CDownloadData::Data& data) { reply = data; });
        CExcutionStatusManager::_Instance().addData(job);
        EXPECT_TRUE(runUntil([&] { return reply.has_value(); })) << name;
        // Read after the reply, since the address tells which source the job ended up using.
        lastUrl = job->_sWebUrl();
        return reply.value_or(CDownloadData::Data{});
    }

    std::unique_ptr<server::AssetHost> host;
    /// The report lines the practice server has received so far.
    std::vector<std::string> reports() const {
        // Reads the whole log again at each call, so it can be polled while reports are still
        // arriving.
        std::vector<std::string> lines;
        std::istringstream in(read(root / "reports.log"));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::string lastUrl;
};

TEST_F(DownloadTest, AFileIsDownloadedSavedRecordedAndThenServedFromTheSavedCopy) {
    write(root / "host" / "Android" / "slot003", "reels");
    list(row("slot003", "reels", "0", "Android"));

    auto first = fetch("slot003", "Android");
    EXPECT_EQ(first.m_sError, "");
    // Stops the test here if there is no result, because the next line dereferences it.
    ASSERT_TRUE(first.m_result && first.m_result->m_www);
    EXPECT_EQ(first.m_result->m_www->text(), "reels");
    EXPECT_TRUE(lastUrl.starts_with("http://127.0.0.1:"));
    EXPECT_EQ(read(save() / "Android" / "slot003"), "reels");
    EXPECT_TRUE(CVerification::GetInstance().CheckVerificationLocalData("slot003"));

    // With the host's file gone, the second fetch can succeed only from the saved copy.
    fs::remove(root / "host" / "Android" / "slot003");
    auto second = fetch("slot003", "Android");
    EXPECT_EQ(second.m_sError, "");
    EXPECT_EQ(lastUrl, "file://" + (save() / "Android" / "slot003").string());
    // A report would travel over http after the reply, so it gets time to arrive before the log is
    // found empty.
    settle();
    EXPECT_TRUE(reports().empty());
}

TEST_F(DownloadTest, APackedCopyThatPassesIsServedWithoutWriting) {
    write(root / "app" / "Android" / "kit", "kit bytes");
    list(row("kit", "kit bytes", "1", "Android"));
    auto reply = fetch("kit", "Android");
    EXPECT_EQ(reply.m_sError, "");
    EXPECT_EQ(reply.m_result->m_www->text(), "kit bytes");
    EXPECT_EQ(lastUrl, (root / "app" / "Android" / "kit").string());
    EXPECT_FALSE(fs::exists(save() / "Android" / "kit"));
}

// Each is reported once with the address it came from (the reporter drops a repeat of the same report).
TEST_F(DownloadTest, AlteredTruncatedOrMissingFilesFailAndLeaveNothingBehind) {
    // All three are listed with the hash and size of "reels". The altered one keeps the size of 5
    // and differs only in its hash; the truncated one has 3 bytes.
    struct Case {
        const char* name;
        const char* served;  // nullptr: not on the host
    } cases[] = {{"altered", "reelz"}, {"truncated", "ree"}, {"missing", nullptr}};
    std::string rows;
    for (const auto& c : cases) {
        rows += row(c.name, "reels", "0", "Android");
        if (c.served) write(root / "host" / "Android" / c.name, c.served);
    }
    list(rows);
    for (const auto& c : cases) {
        auto reply = fetch(c.name, "Android");
        EXPECT_NE(reply.m_sError, "") << c.name;
        EXPECT_FALSE(fs::exists(save() / "Android" / c.name)) << c.name;
        EXPECT_FALSE(CVerification::GetInstance().CheckVerificationLocalData(c.name)) << c.name;
    }
    // Reports may arrive after the reply, hence the wait. Being an assertion, it also keeps the
    // indexes 0 to 2 below in range.
    ASSERT_TRUE(runUntil([&] { return reports().size() == 3; }));
    for (size_t i = 0; i < 3; ++i) {
        // The reports stand in the order of the fetches, because each fetch has replied before the
        // next begins. The closing tab makes the whole name match, not just its beginning.
        const std::string expected = std::string("message=donwloadFail:") + cases[i].name + "\t";
        EXPECT_NE(reports()[i].find(expected), std::string::npos) << reports()[i];
        EXPECT_NE(reports()[i].find("stacktrace=http://127.0.0.1:"), std::string::npos) << reports()[i];
    }
}

// The list in hand came damaged while the host's is whole: the file's failure brings the host's list in its place,
// and the file comes under the name and hash that list gives.
TEST_F(DownloadTest, AListInHandThatProvesWrongIsFetchedAgain) {
    write(root / "host" / "Android" / "slot003", "reels");
    // The first case has a wrong name with the right hash, the second the right name with a wrong
    // hash.
    struct Case {
        const char* what;
        std::string inHand;  // the damaged row
        const char* asked;   // the name as the damaged list spells it
    } cases[] = {{"a name the host does not have", row("sLot003", "reels", "1", "Android"), "sLot003"},
                 {"a hash the file does not meet", row("slot003", "reelz", "1", "Android"), "slot003"}};
    for (const auto& c : cases) {
        list(row("slot003", "reels", "1", "Android"));
        // Replaces only the list in memory; the host keeps the whole one that list() has just
        // written.
        CVerification::GetInstance().onInitVersionList("Version,2.17\n" + c.inHand, "VersionAndroid.ver");
        // This fetch still fails: the new list helps the next request, not the one that uncovered
        // the damage.
        EXPECT_NE(fetch(c.asked, "Android").m_sError, "") << c.what;
        // The list is fetched after the job's reply, so its entry may not be looked up before this
        // has ended.
        ASSERT_TRUE(runUntil([] { return !CDownloadFileManager::getInstance().refetchingVersionList(); })) << c.what;
        const auto* entry = CVerification::GetInstance().GetEntry("slot003");
        ASSERT_NE(entry, nullptr) << c.what;
        EXPECT_EQ(entry->sFileName, "slot003") << c.what;
        EXPECT_EQ(fetch(entry->sFileName, "Android").m_sError, "") << c.what;
        EXPECT_EQ(read(save() / "Android" / "slot003"), "reels") << c.what;
        // Otherwise the next case could be served from the saved copy and never ask the host.
        fs::remove(save() / "Android" / "slot003");
    }
}

TEST_F(DownloadTest, AFileThatCannotBeWrittenIsAFailedDownload) {
    write(root / "host" / "Android" / "slot003", "reels");
    list(row("slot003", "reels", "0", "Android"));
    // A folder with something in it stands where the file should go, so the bytes arrive intact
    // and the saving fails. The file must then not count as verified either.
    fs::create_directories(save() / "Android" / "slot003" / "in-the-way");
    auto reply = fetch("slot003", "Android");
    EXPECT_NE(reply.m_sError, "");
    EXPECT_FALSE(CVerification::GetInstance().CheckVerificationLocalData("slot003"));
}

TEST_F(DownloadTest, NamesThatLeaveTheSaveFolderFailWithoutFetchingOrWriting) {
    write(root / "host" / "evil", "x");
    write(root / "host" / "Android" / "ok", "x");
    // The list itself carries the bad name and the bad folder, with the right hash, so these two
    // are not refused for being unlisted. The absolute path tried below is not in the list.
    list(row("../evil", "x", "1", "Android") + row("ok", "x", "1", "../.."));
    for (auto [name, folder] :
         {std::pair{"../evil", "Android"}, std::pair{"ok", "../.."}, std::pair{"/tmp/evil", "Android"}}) {
        auto reply = fetch(name, folder);
        EXPECT_NE(reply.m_sError, "") << name;
    }
    EXPECT_FALSE(fs::exists(root / "data" / "evil"));
    EXPECT_FALSE(fs::exists(root / "data" / "ok"));
    EXPECT_FALSE(fs::exists(root / "ok"));
}

TEST_F(DownloadTest, ShownProgressStartsAtZeroAndEndsWithTheTransfer) {
    write(root / "host" / "Android" / "big", std::string(200000, 'b'));
    list(row("big", std::string(200000, 'b'), "0", "Android"));
    auto job = CDownloadData::create("big", "Android", CDownloadData::Priority::Lowest, true);
    std::vector<float> seen;
    // Hooked up before the job is added, so that the first value, zero, is not missed.
    assets::hooks().setDownloadProgress += [&seen](float p) { seen.push_back(p); };
    bool done = false;
    job->_replyResult([&done](const CDownloadData::Data&) { done = true; });
    CExcutionStatusManager::_Instance().addData(job);
    ASSERT_TRUE(runUntil([&] { return done; }));
    // Start and end must be separate reports; the assertion also makes front() and back() valid.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), 0.0f);
    EXPECT_EQ(seen.back(), 1.0f);
    EXPECT_TRUE(job->_bDownloadingFiled());
}

}  // namespace

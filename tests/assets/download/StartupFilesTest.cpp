/*
 * Drives CDownloadFileManager through its passes: fetching the version list, reading the data
 * files at start-up, and asking for and running the downloads after login. A test publishes a list
 * on the host folder, starts a pass, and lets the world run until a callback fires or a message
 * appears. Failures that can be retried show message 2008, and ok() plays the player's press,
 * usually after the test has repaired the host or the package. What the passes did is read from
 * readTables, overlays and counted, which SetUp connects to the manager and the hooks.
 */
#include <cctype>

#include "assets/AssetFixture.h"
#include "base/Hash.h"
#include "core/messages/CMessageLibrary.h"
#include "core/tables/CGameDataMgr.h"

namespace {

namespace fs = std::filesystem;

using assets::CDownloadFileManager;
using assets::CExcutionStatusManager;
using assets::CVerification;

// Builds a list line whose hash and size fit the given bytes: row("readVip.ver", "1\t2", "2")
// gives the name, the crc32, 3, 2 and an empty folder. In these tests flag 2 marks a data file and
// flag 1 a bundle to be fetched after login.
std::string row(const std::string& name, const std::string& bytes, const std::string& flag = "0",
                const std::string& folder = "") {
    return name + "," + base::crc32Hex(bytes) + "," + std::to_string(bytes.size()) + "," + flag + "," + folder + "\n";
}

/// The start-up and after-login passes over a host folder read through file:// addresses.
class StartupFilesTest : public assetstest::AssetFixture {
protected:
    void SetUp() override {
        AssetFixture::SetUp();
        for (const char* name : {"readVip.ver", "readSystem.en_us.ver"}) {
            // Takes the place of the real table readers, so a test can compare exactly which text
            // was handed over and in what order. A file under another name does not reach these
            // two.
            manager().setDataFileReader(name, [this](const std::string& text, const std::string& file) {
                readTables.push_back(file + "=" + text);
            });
        }
        // Showing either kind of overlay adds one and cancelling takes one away, so 0 at the end
        // of a run means that no overlay was left up.
        assets::hooks().showLoading += [this](assets::ELoadType) { ++overlays; };
        assets::hooks().cancelLoading += [this] { --overlays; };
        assets::hooks().showSchedule += [this](int) { ++overlays; };
        assets::hooks().countScheduleFile += [this] { ++counted; };
    }
    static CDownloadFileManager& manager() { return CDownloadFileManager::getInstance(); }

    // Changes the host only. The manager sees the new list when it next fetches one, through
    // CheckVerList or after ok().
    void publish(const std::string& rows, const std::string& version = "2.17") {
        write(root / "host" / "VersionAndroid.ver", "Version," + version + "\n" + rows);
    }
    /// Presses OK on the message shown last.
    void ok() {
        // Taken out and cleared before the call, because the press may at once show another
        // message and store its own action. Clearing afterwards would throw that one away.
        auto press = pressOk;
        pressOk = {};
        press();
    }

    // One entry per file read, as "name=text".
    std::vector<std::string> readTables;
    int overlays = 0;
    int counted = 0;
};

TEST_F(StartupFilesTest, TheVersionListIsFetchedAndAFailureRetriesAfterOk) {
    bool current = false;
    // Nothing has been published yet, so the first fetch fails.
    manager().CheckVerList([&current] { current = true; });
    ASSERT_TRUE(runUntil([&] { return !messages.empty(); }));
    EXPECT_EQ(messages, (std::vector<int>{2008}));

    publish(row("readVip.ver", "1\t2", "2"));
    // The retry keeps the callback given to the first CheckVerList, so the test does not call it
    // again.
    ok();
    ASSERT_TRUE(runUntil([&] { return current; }));
    EXPECT_EQ(CVerification::GetInstance().getRequisiteFileList().size(), 1u);
}

// Damage as a flipped bit leaves it: a list read as it stands would name files and hashes the host does not have.
TEST_F(StartupFilesTest, AVersionListThatComesDamagedIsFetchedAgainAfterOk) {
    const std::string hash = base::crc32Hex("v");
    std::string capitals = hash;  // crc32("v") has hex letters
    // The cast matters because toupper is undefined for a negative char.
    for (char& c : capitals) c = char(std::toupper(static_cast<unsigned char>(c)));
    // Each row is a good one in which bit 0x20 has flipped: a comma, 0x2c, becomes 0x0c; the digit
    // 3, 0x33, becomes 0x13; the size 1, 0x31, becomes 0x11; and a small hex letter becomes a
    // capital. The last is the hardest to notice, as it still reads as the same number, yet the
    // list must be refused.
    for (const std::string& rows : {
             "readVip.ver\x0c" + hash + ",1,2,\n",                // a comma
             "readVip.ver," + hash.substr(0, 7) + "\x13,1,2,\n",  // a digit of the hash
             "readVip.ver," + hash + ",\x11,2,\n",                // the size
             "readVip.ver," + capitals + ",1,2,\n",               // a hex letter
         }) {
        messages.clear();
        publish(rows);
        bool current = false;
        manager().CheckVerList([&current] { current = true; });
        ASSERT_TRUE(runUntil([&] { return !messages.empty(); })) << rows;
        EXPECT_EQ(messages, (std::vector<int>{2008})) << rows;
        // The callback has to wait for a whole list; a damaged one does not count as current.
        EXPECT_FALSE(current);

        publish(row("readVip.ver", "v", "2"));
        ok();
        ASSERT_TRUE(runUntil([&] { return current; })) << rows;
        // The hash now comes from the list fetched after OK, with nothing left of the damaged row.
        EXPECT_EQ(CVerification::GetInstance().GetFileHash("readVip.ver"), hash) << rows;
    }
}

// The list names 2.18, where the other tests pass with 2.17. This is message 2 and not 2008, since
// fetching the list again would not help.
TEST_F(StartupFilesTest, ANewerApplicationStopsAtMessage2) {
    publish("", "2.18");
    bool current = false;
    manager().CheckVerList([&current] { current = true; });
    ASSERT_TRUE(runUntil([&] { return !messages.empty(); }));
    EXPECT_EQ(messages, (std::vector<int>{2}));
    // Gives a callback that should not come the time to come.
    settle();
    EXPECT_FALSE(current);
}

TEST_F(StartupFilesTest, DataFilesAreReadFromThePackageAndAnUnreadableOneAsksAgain) {
    publish(row("readVip.ver", "1\t2", "2") + row("readSystem.en_us.ver", "2008\tRetry", "2"));
    // The packed file ends in a line break, which the listed size of 3 does not include. The
    // reader below still gets just the 3 characters.
    write(root / "app" / "readVip.ver", "1\t2\r\n");
    manager().CheckVerList([] {});
    ASSERT_TRUE(runUntil([] { return !CVerification::GetInstance().getRequisiteFileList().empty(); }));

    bool loaded = false;
    manager().LoadLocalRequisiteFile([&loaded] { loaded = true; });
    ASSERT_TRUE(runUntil([&] { return !messages.empty(); }));
    EXPECT_EQ(messages, (std::vector<int>{2008}));
    // The first file was read although the second is not in the package.
    EXPECT_EQ(readTables, (std::vector<std::string>{"readVip.ver=1\t2"}));

    // Put in place before OK, as the press starts the next attempt.
    write(root / "app" / "readSystem.en_us.ver", "2008\tRetry");
    ok();
    ASSERT_TRUE(runUntil([&] { return loaded; }));
    EXPECT_EQ(readTables.back(), "readSystem.en_us.ver=2008\tRetry");
}

// The listed name differs from the real one in a single letter's case, 0x52 for 0x72. Reading the
// same name again could never succeed, so OK has to bring a fresh list as well.
TEST_F(StartupFilesTest, ADataFileTheListMisnamesIsReadUnderItsNameInAFreshList) {
    // A bit flipped on the way names a file the package does not hold.
    publish(row("readVip.veR", "v", "2"));
    write(root / "app" / "readVip.ver", "v");
    manager().CheckVerList([] {});
    // Lets the list arrive first; the data file pass works from the list in hand.
    settle();
    bool loaded = false;
    manager().LoadLocalRequisiteFile([&loaded] { loaded = true; });
    ASSERT_TRUE(runUntil([&] { return !messages.empty(); }));
    EXPECT_EQ(messages, (std::vector<int>{2008}));

    publish(row("readVip.ver", "v", "2"));
    ok();
    ASSERT_TRUE(runUntil([&] { return loaded; }));
    // The reader is registered as readVip.ver, so the text arrives only if the corrected name is
    // used.
    EXPECT_EQ(readTables, (std::vector<std::string>{"readVip.ver=v"}));
}

TEST_F(StartupFilesTest, AListWithoutDataFilesAsksForTheListAgain) {
    publish("");
    manager().CheckVerList([] {});
    settle();
    bool loaded = false;
    manager().LoadLocalRequisiteFile([&loaded] { loaded = true; });
    // Checked without a wait: with no data file to read, the message appears inside the call.
    EXPECT_EQ(messages, (std::vector<int>{2008}));

    publish(row("readVip.ver", "v", "2"));
    write(root / "app" / "readVip.ver", "v");
    ok();
    ASSERT_TRUE(runUntil([&] { return loaded; }));
    EXPECT_EQ(readTables, (std::vector<std::string>{"readVip.ver=v"}));
}

// The packed readVip.ver has the right size of 3 but other content, so only its hash shows that it
// is out of date. It is asked for together with the bundle, which is not there at all.
TEST_F(StartupFilesTest, AfterLoginMissingFilesAreAskedForAndFetched) {
    const std::string bundle(3000, 'k');
    publish(row("readVip.ver", "new", "2") + row("slot003", bundle, "1", "Android"));
    write(root / "host" / "readVip.ver", "new");
    write(root / "host" / "Android" / "slot003", bundle);
    write(root / "app" / "readVip.ver", "old");
    manager().CheckVerList([] {});
    settle();

    bool asked = false;
    manager().AskPreDownload([&asked] { asked = true; });
    settle();  // the files are read and hashed off the engine thread first
    EXPECT_EQ(messages, (std::vector<int>{1136}));
    // 3003 / 1024 is 2.93, shown with one decimal.
    EXPECT_EQ(messageText, "2.9KB");  // 3 + 3000 bytes
    ok();
    // No further frame is needed: the callback runs within the press on OK.
    ASSERT_TRUE(asked);

    bool complete = false;
    manager().RunAllPreDownloadFile([&complete] { complete = true; });
    ASSERT_TRUE(runUntil([&] { return complete; }));
    // The table gets the downloaded text, not the outdated packed one.
    EXPECT_EQ(readTables, (std::vector<std::string>{"readVip.ver=new"}));
    EXPECT_EQ(read(save() / "Android" / "slot003"), bundle);
    // Two files came down but only one is counted: the bundle counts towards the schedule, the
    // data file does not.
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(overlays, 0);
    EXPECT_TRUE(manager().IsPreDownload());
    // The fetched bundle is now exempt from the limit on saved bundles, so later use of others
    // does not push it out.
    EXPECT_EQ(assets::CFileLimitation::getInstance().excluded(), (std::vector<std::string>{"slot003"}));

    messages.clear();
    bool again = false;
    // With everything in place, a second question goes straight to its callback without a message.
    manager().AskPreDownload([&again] { again = true; });
    settle();
    EXPECT_TRUE(again);
    EXPECT_TRUE(messages.empty());
}

// slot004 is listed with 2048 bytes while the host serves the 9 bytes of "truncated", so its check
// fails. Unlike a data file, a failed bundle does not stop the run or show a message.
TEST_F(StartupFilesTest, APreDownloadFileThatFailsIsSkippedAndAskedForNextTime) {
    publish(row("readVip.ver", "v", "2") + row("slot003", "reels", "1", "Android") +
            row("slot004", std::string(2048, 'x'), "1", "Android"));
    write(root / "app" / "readVip.ver", "v");
    write(root / "host" / "Android" / "slot003", "reels");
    write(root / "host" / "Android" / "slot004", "truncated");
    manager().CheckVerList([] {});
    settle();
    bool complete = false;
    manager().RunAllPreDownloadFile([&complete] { complete = true; });
    ASSERT_TRUE(runUntil([&] { return complete; }));
    EXPECT_TRUE(messages.empty());
    // slot003 alone; the bundle that failed is not counted.
    EXPECT_EQ(counted, 1);
    EXPECT_FALSE(fs::exists(save() / "Android" / "slot004"));

    manager().AskPreDownload([] {});
    settle();
    EXPECT_EQ(messages, (std::vector<int>{1136}));
    // Only slot004 is still missing: 2048 / 1024 = 2.0. Had slot003 been asked for again, its 5
    // bytes would not change the rounded text, so the saved copy is what shows that it arrived.
    EXPECT_EQ(messageText, "2.0KB");
}

// The packed copy passed, so a stale saved file of the same name is not what the tables get.
TEST_F(StartupFilesTest, TheReadPassReadsTheCopyThatPassed) {
    publish(row("readVip.ver", "packed", "2"));
    write(root / "app" / "readVip.ver", "packed");
    // Lies where a downloaded copy would be saved, and does not match the listed hash.
    write(save() / "readVip.ver", "stale");
    manager().CheckVerList([] {});
    settle();
    bool complete = false;
    manager().RunAllPreDownloadFile([&complete] { complete = true; });
    ASSERT_TRUE(runUntil([&] { return complete; }));
    EXPECT_EQ(readTables, (std::vector<std::string>{"readVip.ver=packed"}));
}

TEST_F(StartupFilesTest, AReturnToTheLoginSceneDropsThePreDownloadsCompletion) {
    publish(row("readVip.ver", "v", "2") + row("slot003", "reels", "1", "Android"));
    write(root / "app" / "readVip.ver", "v");
    write(root / "host" / "Android" / "slot003", "reels");
    manager().CheckVerList([] {});
    settle();
    bool complete = false;
    manager().RunAllPreDownloadFile([&complete] { complete = true; });
    // Catches the run halfway: the data file has been read, but no bundle has been counted yet.
    ASSERT_TRUE(runUntil([&] { return counted == 0 && !readTables.empty(); }));
    int cancelled = 0;
    // Added beside the handler from SetUp and only now, so it counts just the cancelling caused by
    // the stop.
    assets::hooks().cancelLoading.add([&cancelled] { ++cancelled; });
    CExcutionStatusManager::_Instance().suspendAll(CExcutionStatusManager::ESceneType::ALL);
    EXPECT_EQ(cancelled, 1) << "the run's overlay goes with it";
    settle();
    // The stop drops the completion for good. IsPreDownload stays false too, so the interrupted
    // run does not pass for a finished one.
    EXPECT_FALSE(complete);
    EXPECT_FALSE(manager().IsPreDownload());
}

// The connection is lost while a data file that failed waits for its OK: the run is over, whatever OK does later.
TEST_F(StartupFilesTest, AReturnToTheLoginSceneEndsTheRunWhileItsMessageWaits) {
    publish(row("readVip.ver", "new", "2") + row("slot003", "reels", "1", "Android"));
    write(root / "host" / "Android" / "slot003", "reels");
    manager().CheckVerList([] {});
    settle();
    bool complete = false;
    manager().RunAllPreDownloadFile([&complete] { complete = true; });
    ASSERT_TRUE(runUntil([&] { return !messages.empty(); }));  // readVip.ver is neither packed nor on the host
    EXPECT_EQ(messages, (std::vector<int>{2008}));

    // The stop comes while the action behind OK is still waiting to be pressed.
    CExcutionStatusManager::_Instance().suspendAll(CExcutionStatusManager::ESceneType::ALL);
    // With the file now on the host, a retry would succeed. Nothing but the ended run can keep the
    // table empty and slot003 unfetched.
    write(root / "host" / "readVip.ver", "new");
    ok();
    settle();
    EXPECT_FALSE(complete);
    EXPECT_TRUE(readTables.empty());
    EXPECT_FALSE(fs::exists(save() / "Android" / "slot003"));
}

// Without a test's reader, data files reach the core's tables and the system messages.
TEST_F(StartupFilesTest, DataFilesReachTheTablesAndTheMessages) {
    // Undoes the recording readers that SetUp put in.
    manager().resetDataFileReaders();
    // The variable is tested before use because a path must not be built from a null pointer;
    // without it the current folder is taken as the source tree.
    const std::string vip = read(fs::path(std::getenv("MARLOWEN_SOURCE") ? std::getenv("MARLOWEN_SOURCE") : ".") /
                                 "content" / "tables" / "readVip.ver");
    // Stops early if the table was not found, rather than publishing a row for an empty text.
    ASSERT_FALSE(vip.empty());
    const std::string system = "2008\tThe file could not be read.\n";
    publish(row("readVip.ver", vip, "2") + row("readSystem.en_us.ver", system, "2"));
    write(root / "app" / "readVip.ver", vip);
    write(root / "app" / "readSystem.en_us.ver", system);
    // The tables are a global instance, so an earlier load is cleared; the check at the end then
    // speaks for this one.
    core::CGameDataMgr::instance().m_vipLv.reset();
    manager().CheckVerList([] {});
    settle();
    bool loaded = false;
    manager().LoadLocalRequisiteFile([&loaded] { loaded = true; });
    ASSERT_TRUE(runUntil([&] { return loaded; }));
    EXPECT_TRUE(core::CGameDataMgr::instance().m_vipLv);
    // The text comes without the number, the tab and the line break of its row.
    EXPECT_EQ(core::CMessageLibrary::GetSystemMsg(2008), "The file could not be read.");
}

// The listed name is an absolute path, and joining one to a folder with fs::path gives the
// absolute path itself. The file exists, the hash fits and a reader is registered for that very
// name, so the name is the only ground for refusing it.
TEST_F(StartupFilesTest, ADataFileNamedOutsideThePackageIsNeverRead) {
    write(root / "secret.ver", "secret");
    publish(row((root / "secret.ver").string(), "secret", "2"));
    manager().setDataFileReader((root / "secret.ver").string(),
                                [this](const std::string& text, const std::string&) { readTables.push_back(text); });
    manager().CheckVerList([] {});
    settle();
    manager().LoadLocalRequisiteFile([] {});
    settle();
    // The refused name ends in the same message as a file that cannot be read.
    EXPECT_EQ(messages, (std::vector<int>{2008}));
    EXPECT_TRUE(readTables.empty());
}

// The counterpart for the run after login: a list without data files is not taken as nothing to
// do.
TEST_F(StartupFilesTest, AfterLoginAListWithoutDataFilesAsksForTheListAgain) {
    publish("");
    manager().CheckVerList([] {});
    settle();
    bool complete = false;
    manager().RunAllPreDownloadFile([&complete] { complete = true; });
    EXPECT_EQ(messages, (std::vector<int>{2008}));
    // No overlay may be up while the message waits for its press.
    EXPECT_EQ(overlays, 0);

    publish(row("readVip.ver", "v", "2"));
    write(root / "app" / "readVip.ver", "v");
    ok();
    ASSERT_TRUE(runUntil([&] { return complete; }));
    EXPECT_EQ(readTables, (std::vector<std::string>{"readVip.ver=v"}));
}

// A line end, 0x0a, turns into an asterisk, 0x2a, when bit 0x20 flips. The list then holds one
// entry, readVip.ver, whose folder begins with "*readSystem.en_us.ver", so its address leads
// nowhere although the file is on the host.
TEST_F(StartupFilesTest, AfterLoginADataFileTheListMisnamesIsFetchedUnderItsNameInAFreshList) {
    // Two lines run together when a bit flipped on the way turns a line's end into '*': the second name becomes the
    // first one's folder, which the host does not have.
    publish("readVip.ver," + base::crc32Hex("new") + ",3,2,*" + row("readSystem.en_us.ver", "2008\tRetry", "2"));
    write(root / "host" / "readVip.ver", "new");
    write(root / "host" / "readSystem.en_us.ver", "2008\tRetry");
    manager().CheckVerList([] {});
    settle();
    bool complete = false;
    manager().RunAllPreDownloadFile([&complete] { complete = true; });
    ASSERT_TRUE(runUntil([&] { return !messages.empty(); }));
    EXPECT_EQ(messages, (std::vector<int>{2008}));

    // After OK the run has to start over from the new list; retrying the old entry would ask for
    // the same wrong folder.
    publish(row("readVip.ver", "new", "2") + row("readSystem.en_us.ver", "2008\tRetry", "2"));
    ok();
    ASSERT_TRUE(runUntil([&] { return complete; }));
    // Both files are read, in the order of the list, including the one that the damaged list had
    // swallowed.
    EXPECT_EQ(readTables, (std::vector<std::string>{"readVip.ver=new", "readSystem.en_us.ver=2008\tRetry"}));
    EXPECT_TRUE(manager().IsPreDownload());
}

}  // namespace

/*
 * Checks the file layer from joining paths up to the queue of the writer's thread. CIO calls
 * finish before they return and report failure through an error text or an empty result, while
 * CFileManager's reads answer through a callback on a later frame, so those tests run frames until
 * the answer is there. Protected files go through the same manager with a key that is shared
 * state, and a test that changes it puts it back. DiskWriter's queue is also shared, so its tests
 * let go of any job they hold and flush before they return.
 */
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <mutex>
#include <thread>
#include <vector>

#include "assets/AssetFixture.h"
#include "assets/files/CFileManager.h"
#include "assets/files/CHttpWebRequest.h"
#include "assets/files/CIO.h"
#include "assets/files/DiskWriter.h"
#include "core/protect/ProtectionKeys.h"

namespace {

namespace fs = std::filesystem;

using assets::CFileManager;
using KestIO::CIO;
using FileStoreTest = assetstest::AssetFixture;

// The name comes first and the folder second. A separator is added only where the folder lacks
// one, and an empty name gives the folder as it is. An absolute name drops the folder altogether,
// so joining alone does not keep a name inside its folder; that is the task of IsSafeName.
TEST(PathCombine, JoinsWithOneSeparatorAndKeepsAbsoluteNames) {
    struct Case {
        const char *name, *folder, *joined;
    } cases[] = {
        {"LocalVerification.ver", "/save/", "/save/LocalVerification.ver"},
        {"LocalVerification.ver", "/save", "/save/LocalVerification.ver"},
        {"", "/save", "/save"},
        {"a.ver", "", "a.ver"},
        {"/elsewhere/a.ver", "/save", "/elsewhere/a.ver"},
        {"Android/kit", "file:///save", "file:///save/Android/kit"},
    };
    for (const auto& c : cases) EXPECT_EQ(CIO::PathCombine(c.name, c.folder), c.joined) << c.name << " in " << c.folder;
}

TEST(PathCombine, OnlyRelativeNamesInsideTheFolderAreSafe) {
    // Names are judged part by part, with the backslash counting as a separator too. A part that
    // is empty, "." or ".." spoils the whole name, even where the path would end up inside the
    // folder again.
    for (const char* bad :
         {"..", "../x", "a/../../b", "/etc/passwd", "a\\..\\b", "a//b", "./a", "", "/", "../", "a//"}) {
        EXPECT_FALSE(CIO::IsSafeName(bad)) << bad;
    }
    // Dots inside a longer part are harmless, as in "a..b", and one closing slash is allowed,
    // whereas the empty part in "a//" is not.
    for (const char* good : {"readVip.ver", "Android/kit", "gamehelp/game005", "a..b", "MissionLogo/"}) {
        EXPECT_TRUE(CIO::IsSafeName(good)) << good;
    }
    // An empty name passes only when the caller allows it through the second argument.
    EXPECT_TRUE(CIO::IsSafeName("", true));
}

TEST_F(FileStoreTest, WritesAppendLinesOrReplaceAndReadsOfMissingFilesAreEmpty) {
    const std::string folder = (root / "data" / "new" / "deep").string();
    std::string error;
    // With true the text is appended and a newline added, so two calls give "a\na\n". With false
    // the file is replaced by exactly the given text. The folders "new" and "deep" do not exist
    // beforehand; the first write creates them.
    CIO::WriteFile(true, "a", "t.txt", folder, error);
    CIO::WriteFile(true, "a", "t.txt", folder, error);
    EXPECT_EQ(read(fs::path(folder) / "t.txt"), "a\na\n");
    CIO::WriteFile(false, "a", "t.txt", folder, error);
    EXPECT_EQ(read(fs::path(folder) / "t.txt"), "a");
    EXPECT_EQ(error, "");

    EXPECT_EQ(CIO::ReadFileSize("missing", folder), 0);
    // The text read gives "" for a missing file just as for an empty one. A caller that must tell
    // them apart can use the byte read, which gives no value at all, or the time, which is -1.
    EXPECT_EQ(CIO::ReadFile("missing", folder), "");
    EXPECT_FALSE(CIO::ReadFileToBytes("missing", folder));
    EXPECT_EQ(CIO::ReadFileLastWriteTime("missing", folder), -1);
    EXPECT_GT(CIO::ReadFileLastWriteTime("t.txt", folder), 116444736000000000);  // after 1970, in ticks since 1601
}

// A full disk is a file-size limit here: the write fails part-way, the good file stays and no temporary is left.
TEST_F(FileStoreTest, AFailedReplacementKeepsTheOldFileWhole) {
    const std::string folder = (root / "data").string();
    std::string error;
    CIO::WriteFile(false, "good", "keep.ver", folder, error);
    ASSERT_EQ(error, "");

    struct rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write call fails with an error instead, and that is the case under test.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered, so it can be raised again afterwards. The 64 KiB below
    // cannot fit into 1024 bytes.
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    CIO::WriteFile(std::vector<uint8_t>(64 * 1024, 'x'), "keep.ver", folder, error);
    // The limit holds for the whole process, so it is lifted before the checks, which may
    // themselves write output.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_NE(error, "");
    EXPECT_EQ(read(root / "data" / "keep.ver"), "good");
    // Only keep.ver may be in the folder; a temporary file left behind would make this 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "data"), fs::directory_iterator()), 1);
}

TEST_F(FileStoreTest, StartUpRemovesOnlyTheTemporaryFilesOfInterruptedWrites) {
    const fs::path data = root / "data";
    fs::create_directories(data / "Android");
    // A temporary file is known by ".part" and exactly six characters at the end of its name.
    // "notes.part" has none after it and "a.partABCDEFG" has seven, so both stay.
    for (const char* name : {"Android/kit.partA1b2C3", "LocalVerification.ver.partzzzzzz", "kit", "notes.part",
                             "a.partABCDEFG", "Android/keep.ver"})
        std::ofstream(data / name) << "x";
    fs::create_directories(root / "outside");
    std::ofstream(root / "outside" / "far.partQQQQQQ") << "x";
    fs::create_directory_symlink(root / "outside", data / "link");  // a link is not followed

    CIO::RemoveUnfinishedWrites(data.string());
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(data))
        if (entry.is_regular_file() && !entry.is_symlink()) left.push_back(fs::relative(entry.path(), data).string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::ranges::sort(left);
    EXPECT_EQ(left, (std::vector<std::string>{"Android/keep.ver", "a.partABCDEFG", "kit", "notes.part"}));
    EXPECT_TRUE(fs::exists(root / "outside" / "far.partQQQQQQ"));
}

TEST_F(FileStoreTest, AsynchronousReadsTrimAndCallBackOnALaterFrame) {
    write(save() / "bom.ver",
          "\xEF\xBB\xBF"
          "a\tb\n");
    // Trimming leaves nothing of this file. Its answer is an empty text without an error, which is
    // how a caller tells it from a missing file.
    write(save() / "blank.ver", " \n\t\n");
    std::map<std::string, std::string> texts;
    auto& files = CFileManager::GetInstance();
    for (const char* name : {"bom.ver", "blank.ver", "missing.ver"}) {
        files.ReadOrdinary(name, [&texts](const std::string& text, const std::string& asked, const std::string& error) {
            texts[asked] = text + "|" + (error.empty() ? "ok" : "failed");
        });
    }
    // No callback may run inside ReadOrdinary itself, even for a missing file, so callers can
    // finish their own set-up after asking.
    EXPECT_TRUE(texts.empty());
    ASSERT_TRUE(runUntil([&] { return texts.size() == 3; }));
    // The byte order mark and the closing newline are gone, but the tab between the letters stays:
    // only the ends are trimmed.
    EXPECT_EQ(texts["bom.ver"], "a\tb|ok");
    EXPECT_EQ(texts["blank.ver"], "|ok");
    EXPECT_EQ(texts["missing.ver"], "|failed");

    // Without a callback nobody could receive the text, so no request is left waiting.
    files.ReadOrdinary("bom.ver", KestIO::IoSpecification::callbackString{});
    EXPECT_EQ(web->pending(), 0u);
}

TEST_F(FileStoreTest, PackedFilesAreAskedForByTheirNameInsideThePackage) {
    write(root / "app" / "readVip.ver", "v");
    write(root / "app" / "x" / "readVip.ver", "v");
    auto& files = CFileManager::GetInstance();
    const std::string package = KestIO::IoSpecification::STREAM_ASSETS_PATH();
    // The package's own path is cut off and the subfolder kept: the same file name gives
    // "readVip.ver" at the top and "x/readVip.ver" under x.
    EXPECT_EQ(files.StreamRelativeName("readVip.ver", package), "readVip.ver");
    EXPECT_EQ(files.StreamRelativeName("readVip.ver", files.GetStreamAssetSubfolders("x")), "x/readVip.ver");
    EXPECT_TRUE(files.IsStreamFileExists("readVip.ver", files.GetStreamAssetSubfolders("x")));
    EXPECT_FALSE(files.IsStreamFileExists("readVip.ver", files.GetStreamAssetSubfolders("y")));

    std::string text;
    files.ReadOrdinary("readVip.ver", files.GetStreamAssetSubfolders("x"),
                       [&text](const std::string& t, const std::string&, const std::string&) { text = t + "!"; });
    ASSERT_TRUE(runUntil([&] { return !text.empty(); }));
    EXPECT_EQ(text, "v!");
}

TEST_F(FileStoreTest, ProtectedFilesHoldNoClearTextAndReadBack) {
    auto& files = CFileManager::GetInstance();
    std::string error;
    files.WriteSafety("guest\t42", "didbase.txt", error);
    ASSERT_EQ(error, "");
    const std::string stored = read(save() / "didbase.txt");
    EXPECT_EQ(stored.find("guest"), std::string::npos);
    // The clear text is 8 bytes long, yet what is stored fills whole blocks of 16.
    EXPECT_EQ(stored.size() % 16, 0u);

    // The dash stands for "not answered yet". A failed read that answers with an empty text ends
    // the wait and then fails the comparison.
    std::string text = "-";
    files.ReadSafety("didbase.txt",
                     [&text](const std::string& t, const std::string&, const std::string&) { text = t; });
    ASSERT_TRUE(runUntil([&] { return text != "-"; }));
    EXPECT_EQ(text, "guest\t42");
}

TEST_F(FileStoreTest, AProtectedWriteThatCannotEncryptOrWriteStoresNothing) {
    auto& files = CFileManager::GetInstance();
    std::string error;
    files.WriteSafety("old record", "LocalVerification.ver", error);
    ASSERT_EQ(error, "");
    const std::string before = read(save() / "LocalVerification.ver");

    files.SetKey("short");  // no cipher: the clear text must not take the old record's place
    files.WriteSafety("guest\t42", "LocalVerification.ver", error);
    files.WriteSafety("guest\t42", "didbase.txt", error);
    // The key belongs to the shared file manager, so the usual one goes back before the checks;
    // later tests depend on it.
    core::ProtectionKeys{}.apply();
    EXPECT_NE(error, "");
    EXPECT_EQ(read(save() / "LocalVerification.ver"), before);
    EXPECT_FALSE(fs::exists(save() / "didbase.txt"));

    // Cleared so that the reason left by the short key cannot satisfy the next check.
    error.clear();
    // The key works again here, so this failure comes from the disk: a path that leads through a
    // regular file cannot be opened.
    files.WriteSafety("guest\t42", "inner.txt", (save() / "LocalVerification.ver").string(),
                      error);  // a file as folder
    EXPECT_NE(error, "");
    EXPECT_EQ(read(save() / "LocalVerification.ver"), before);
    // Only the old record may be in the save folder, with no inner.txt, didbase.txt or temporary
    // file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(save()), fs::directory_iterator()), 1);
}

TEST_F(FileStoreTest, SynchronousAddressReadsBlockUntilTheAnswer) {
    write(root / "host" / "lines.ver", "a\r\nb\n");
    auto& http = KestIO::CHttpWebRequest::GetInstance();
    const std::string host = "file://" + (root / "host").string();
    EXPECT_EQ(http.ReadFile("lines.ver", host), "a\r\nb\n");
    // Splitting removes the carriage return as well, and the newline at the end does not add an
    // empty last line.
    EXPECT_EQ(http.ReadFileToArr("lines.ver", host), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(http.ReadFileToBytes("missing.ver", host).empty());
}

// Writes run on the writer's thread, one after the other in the order asked; each answers its reason when it fails,
// and a flush waits for every write asked before it.
TEST(DiskWriter, WritesRunInOrderOffTheAskingThread) {
    std::mutex mutex;
    std::vector<int> order;
    std::atomic<bool> release{false};
    const auto asker = std::this_thread::get_id();
    std::vector<std::shared_ptr<const assets::DiskWriter::Pending>> pending;
    // This job holds up the queue until release is set. Without it the first write might be done
    // before the check that the asker did not wait, and that check would pass or fail by chance.
    pending.push_back(assets::DiskWriter::run([&] {
        while (!release) std::this_thread::yield();  // holds the queue until the asker has gone on
        std::lock_guard lock(mutex);
        order.push_back(0);
        // A job's return value becomes its error, so running on the wrong thread shows up as a
        // non-empty error of the first write.
        return std::string(std::this_thread::get_id() == asker ? "ran on the asking thread" : "");
    }));
    for (int i = 1; i < 4; ++i)
        pending.push_back(assets::DiskWriter::run([&, i] {
            // The counter is captured by value because the job runs after the loop has moved on.
            // The lock guards the list, which every job writes to.
            std::lock_guard lock(mutex);
            order.push_back(i);
            return std::string(i == 2 ? "disk full" : "");
        }));
    EXPECT_FALSE(pending[0]->done) << "the asker does not wait for the write";
    // This has to come before the flush, which would otherwise wait for a job that is itself
    // waiting for release.
    release = true;
    assets::DiskWriter::flush();
    for (const auto& each : pending) EXPECT_TRUE(each->done);
    // The job with number 3 runs although number 2 reported a full disk: one failed write does not
    // stop those behind it.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(pending[0]->error, "");
    EXPECT_EQ(pending[1]->error, "");
    EXPECT_EQ(pending[2]->error, "disk full");
}

// A flush for one file waits for its writes and those asked before them, and not for a slow write asked after them
// (a download flushed to the disk) nor when nothing for that file is on its way.
TEST(DiskWriter, AFlushForAFileWaitsForItsOwnWritesAlone) {
    std::atomic<bool> release{false};
    std::atomic<int> orders{0};
    const auto order = [&] {
        ++orders;
        return std::string();
    };
    // The second argument names the file that a write belongs to, and a flush for that file goes
    // by it. The slow job below is given no name.
    assets::DiskWriter::run(order, "order.txt");
    assets::DiskWriter::run(order, "order.txt");
    const auto slow = assets::DiskWriter::run([&] {
        // Let go after a while all the same: a flush that waited for it then fails instead of hanging.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!release && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        return std::string();
    });
    assets::DiskWriter::flush("order.txt");
    EXPECT_EQ(orders, 2);
    // Nothing was ever queued for this name, so the call returns at once although the queue is
    // still busy.
    assets::DiskWriter::flush("record.txt");
    assets::DiskWriter::flush("order.txt");  // its writes are done
    EXPECT_FALSE(slow->done) << "neither flush waited for the other write";
    release = true;
    // The slow job reads a local variable of this test, so it must have ended before the test
    // returns.
    assets::DiskWriter::flush();
    EXPECT_TRUE(slow->done);
}

}  // namespace

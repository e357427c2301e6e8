/*
 * Checks the version list, the record of saved files, and the decisions about which files still
 * have to be fetched. Each test feeds list text to the shared CVerification instance, lays out
 * files in the save folder or the app tree, and then asks about one file or for a whole need list.
 * The list has to be loaded before a copy is recorded or checked, because a copy is judged against
 * the hash that the list names. The record is saved through DiskWriter, so a test that reads it
 * from disk flushes first.
 */
#include "assets/AssetFixture.h"
#include "assets/download/StoreLink.h"
#include "assets/files/DiskWriter.h"
#include "base/Hash.h"
#include "engine/platform/System.h"

namespace {

namespace fs = std::filesystem;

using assets::CVerification;
using VerificationTest = assetstest::AssetFixture;

// Hash and size both come from the given bytes, so a file holding exactly those bytes matches its
// row. For example, row("kit", "k", "1", "Android") gives "kit,", the CRC of "k", then
// ",1,1,Android" and a newline.
std::string row(const std::string& name, const std::string& bytes, const std::string& flag = "0",
                const std::string& folder = "") {
    return name + "," + base::crc32Hex(bytes) + "," + std::to_string(bytes.size()) + "," + flag + "," + folder + "\n";
}

TEST_F(VerificationTest, TheListIsReadLineByLineFirstNameWinning) {
    auto& v = CVerification::GetInstance();
    // The text starts with a UTF-8 byte order mark and mixes whole rows with a repeated name, a
    // row of four fields, a size that is no number and a name standing alone.
    v.onInitVersionList(
        "\xEF\xBB\xBF"
        "Version,2.17\n"
        "readVip.ver,0000000a,10,2,\n"
        "ReadVip.ver,0000000b,11,2,\n"
        "four,0000000c,12,2\n"
        "kit,0000000d,13,1,Android\n"
        "music01.ogg,0000000e,abc,0,\n"
        "lonely\n",
        "VersionAndroid.ver");
    // Lookups ignore case, and so does the test for duplicates: "ReadVip.ver" with hash 0000000b
    // comes second and is dropped.
    EXPECT_EQ(v.GetFileHash("READVIP.VER"), "0000000a");
    EXPECT_EQ(v.GetFileSize("readvip.ver"), 10);
    const auto* four = v.GetEntry("four");
    ASSERT_TRUE(four);
    // A row without its folder field still makes an entry, but its size 12 and flag 2 are not
    // taken, so it stays out of the requisite list checked below.
    EXPECT_EQ(four->lSize, 0);
    EXPECT_FALSE(four->bRequisiteData);
    EXPECT_EQ(v.GetFileSize("music01.ogg"), 0);
    EXPECT_FALSE(v.GetEntry("lonely"));
    // Flag 2 puts a file in the requisite list and flag 1 in the preload list. The dropped
    // duplicate also carried flag 2, so a size of 1 shows that it was not added here either.
    ASSERT_EQ(v.getRequisiteFileList().size(), 1u);
    EXPECT_EQ(v.getRequisiteFileList()[0].sFileName, "readVip.ver");
    ASSERT_EQ(v.getPreFileList().size(), 1u);
    EXPECT_EQ(v.getPreFileList()[0].sSubfolder, "Android");
}

// The limit lies between 2.17 and 2.18, and 2.1749 still counts as 2.17. A missing or unreadable
// version counts as current, so a damaged list does not send the player to the store. 10.25 shows
// that numbers are compared and not text, where "10.25" would sort before "2.17".
TEST_F(VerificationTest, TheApplicationIsCurrentUpToTheBuiltInVersionAtTwoDecimals) {
    struct Case {
        const char* list;
        bool current;
    } cases[] = {{"Version,2.17\n", true},   {"version,2.16\n", true},  {"Version,2.18\n", false},
                 {"Version,abc\n", true},    {"other,1\n", true},       {"Version,3.01\n", false},
                 {"Version,10.25\n", false}, {"Version,2.1749\n", true}};
    for (const auto& c : cases) {
        CVerification::GetInstance().onInitVersionList(c.list, "VersionAndroid.ver");
        EXPECT_EQ(CVerification::isLastVersionAPK(), c.current) << c.list;
    }
}

TEST_F(VerificationTest, AnOldApplicationOpensTheStorePageAndQuits) {
    auto link = std::make_unique<assets::LocalStoreLink>();
    // Ownership of the link moves into StoreLink on the next line, so the plain pointer is taken
    // first and is used only while that link is installed.
    auto* seen = link.get();
    assets::StoreLink::use(std::move(link));
    // The quit request is shared by the whole process. Clearing it here means that only UpdateApk
    // can have set it, and clearing it again below keeps it from reaching later tests.
    engine::platform::clearQuitRequest();
    CVerification::UpdateApk();
    EXPECT_EQ(seen->lastAddress(), "market://details?id=com.dravik.marlowen");
    EXPECT_TRUE(engine::platform::quitRequested());
    engine::platform::clearQuitRequest();
    assets::StoreLink::use(nullptr);
}

TEST_F(VerificationTest, ASavedCopyPassesByItsRecordOrItsBytes) {
    auto& v = CVerification::GetInstance();
    const std::string folder = save().string();
    v.onInitVersionList(row("a.ver", "alpha"), "VersionAndroid.ver");
    write(save() / "a.ver", "alpha");
    EXPECT_FALSE(v.isVerificationHashOk("a.ver", folder)) << "no record yet";
    v.addVerificationLocalData("a.ver", folder);
    EXPECT_TRUE(v.isVerificationHashOk("a.ver", folder));
    EXPECT_TRUE(v.CheckVerificationLocalData("A.VER"));

    // Touched but unchanged: hashed, passes, recorded with the new time.
    fs::last_write_time(save() / "a.ver", fs::last_write_time(save() / "a.ver") + std::chrono::seconds(5));
    EXPECT_TRUE(v.isVerificationHashOk("a.ver", folder));
    // Changed behind the record's back.
    write(save() / "a.ver", "alphA");
    // "alphA" is as long as "alpha", so the size cannot give the change away. Moving the time
    // makes sure it differs from the recorded one, so the bytes have to be looked at.
    fs::last_write_time(save() / "a.ver", fs::last_write_time(save() / "a.ver") + std::chrono::seconds(10));
    EXPECT_FALSE(v.isVerificationHashOk("a.ver", folder));
    // A new list names the same bytes, but the record holds the old hash: not good until fetched again.
    v.onInitVersionList(row("a.ver", "alphA"), "VersionAndroid.ver");
    EXPECT_FALSE(v.isVerificationHashOk("a.ver", folder));
}

TEST_F(VerificationTest, TheRecordIsProtectedAndSurvivesARestart) {
    auto& v = CVerification::GetInstance();
    v.onInitVersionList(row("a.ver", "alpha"), "VersionAndroid.ver");
    write(save() / "a.ver", "alpha");
    v.addVerificationLocalData("a.ver", save().string());
    assets::DiskWriter::flush();
    ASSERT_FALSE(read(save() / "LocalVerification.ver").empty());
    EXPECT_EQ(read(save() / "LocalVerification.ver").find("a.ver"), std::string::npos);

    // Dropping the instance drops what it holds in memory, so the new one must get the record back
    // from the file.
    CVerification::Destroy();
    auto& again = CVerification::GetInstance();
    again.onInitVersionList(row("a.ver", "alpha"), "VersionAndroid.ver");
    EXPECT_TRUE(again.CheckVerificationLocalData("a.ver"));
}

TEST_F(VerificationTest, NamesThatLeaveTheirFolderNeverPass) {
    auto& v = CVerification::GetInstance();
    // These files exist and hold the very bytes that the list names, so a refusal can only come
    // from the name and not from a missing or different file.
    write(root / "data" / "outside.ver", "x");
    write(root / "outside.ver", "x");
    v.onInitVersionList(row("../outside.ver", "x", "2") + row((root / "outside.ver").string(), "x", "2") +
                            row("inside.ver", "x", "2", "../.."),
                        "VersionAndroid.ver");
    v.addVerificationLocalData("../outside.ver", save().string());
    EXPECT_FALSE(v.isVerificationHashOk("../outside.ver", save().string()));
    EXPECT_FALSE(v.isVerificationHashOk((root / "outside.ver").string(), save().string()));
    // Recording such a name does not help either: the parent path, the absolute path and the
    // subfolder "../.." all stay on the need list.
    EXPECT_EQ(v.getNeedRequisiteFileList().size(), 3u);
}

TEST_F(VerificationTest, NeedListsLeaveOutFilesWhoseSavedOrPackedCopyPasses) {
    auto& v = CVerification::GetInstance();
    v.onInitVersionList(row("packed.ver", "p", "2") + row("saved.ver", "s", "2") + row("none.ver", "n", "2") +
                            row("kit", "k", "1", "Android") + row("game003", "g", "1", "Android"),
                        "VersionAndroid.ver");
    write(root / "app" / "packed.ver", "p");
    write(save() / "saved.ver", "s");
    v.addVerificationLocalData("saved.ver", save().string());
    write(root / "app" / "Android" / "kit", "k");
    // A packed copy counts only if its bytes match: "stale" is not the "n" of the list, so
    // none.ver is still needed.
    write(root / "app" / "none.ver", "stale");
    std::vector<std::string> need;
    for (const auto& e : v.getNeedRequisiteFileList()) need.push_back(e.sFileName);
    for (const auto& e : v.getNeedDownloadPreList()) need.push_back(e.sFileName);
    EXPECT_EQ(need, (std::vector<std::string>{"none.ver", "game003"}));
}

TEST_F(VerificationTest, TheCheckOnTheWritersThreadFindsWhatTheNeedListsFind) {
    auto& v = CVerification::GetInstance();
    const std::string folder = save().string();
    v.onInitVersionList(row("packed.ver", "p", "2") + row("saved.ver", "s", "2") + row("touched.ver", "t", "2") +
                            row("none.ver", "n", "2") + row("../outside.ver", "x", "2") +
                            row("kit", "k", "1", "Android") + row("game003", "g", "1", "Android"),
                        "VersionAndroid.ver");
    write(root / "app" / "packed.ver", "p");
    write(root / "app" / "none.ver", "stale");
    write(root / "data" / "outside.ver", "x");
    write(root / "app" / "Android" / "kit", "k");
    for (const char* name : {"saved.ver", "touched.ver"}) {
        write(save() / name, name[0] == 's' ? "s" : "t");
        v.addVerificationLocalData(name, folder);
    }
    // Five seconds off the recorded time rules out a pass by the record alone, so this copy has to
    // pass by its bytes.
    const auto touched = fs::last_write_time(save() / "touched.ver") + std::chrono::seconds(5);
    fs::last_write_time(save() / "touched.ver", touched);

    std::vector<assets::VerificationData> files = v.getRequisiteFileList();
    for (const auto& entry : v.getPreFileList()) files.push_back(entry);
    const auto check = v.checkLater(files);
    // The check runs on the writer's thread, and the flush waits for it, so its answer is ready
    // without running any frames.
    assets::DiskWriter::flush();
    ASSERT_TRUE(check->ready());
    std::vector<std::string> need;
    for (const auto& e : v.takeNeeded(*check)) need.push_back(e.sFileName);
    EXPECT_EQ(need, (std::vector<std::string>{"none.ver", "../outside.ver", "game003"}));

    // The touched copy passed by its bytes and was recorded at its new time: at that time it passes by the record.
    write(save() / "touched.ver", "T");
    // The bytes are now wrong, but the time is the recorded one again. A pass therefore shows that
    // a matching record spares the hashing.
    fs::last_write_time(save() / "touched.ver", touched);
    EXPECT_TRUE(v.isVerificationHashOk("touched.ver", folder));
}

}  // namespace

/*
 * Drives the preference store through real files, reopening them to see what was persisted. A
 * change stays in memory until save or the store's destructor writes it, so the inner scopes
 * matter: they close one store before the next reads the same path. The remaining tests cover
 * files that cannot be parsed, which are set aside whole, and a save that cannot reach its folder.
 */
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "testkit/LogCapture.h"
#include "testkit/TempDir.h"

namespace {

using engine::platform::PreferenceStore;
using testkit::TempDir;

// Reads in binary so the bytes can be compared exactly. An empty file sets a stream failure flag
// here but still gives an empty string, which the first corrupt case relies on.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PreferenceStore, TypedKeysSurviveARestart) {
    TempDir dir;
    const auto file = dir / "save/preferences";
    // Tab and line break separate fields and entries in the file and the backslash starts an
    // escape, so this key and text survive only if they are escaped on writing and restored on
    // reading.
    const std::string awkwardKey = "Vip.ShowUnLockMachine_\t12\n";
    const std::string awkwardText = "tab\tnew line\nback\\slash \x01 \xe5\xa5\xbd";
    {
        PreferenceStore store(file);
        EXPECT_EQ(store.getInt("LocalSettings._musicSwitch", 1), 1);  // absent: the default
        store.setInt("LocalSettings._musicSwitch", 2);
        // The smallest int, written as a subtraction because 2147483648 does not fit an int before
        // the minus sign applies.
        store.setInt("LocalSettings.Login.Auto", -2147483647 - 1);
        store.setFloat("volume", 0.1f);
        store.setString("LocalSettings.UserToken", awkwardText);
        store.setString(awkwardKey, "");
        store.setString("gone", "x");
        store.deleteKey("gone");
        ASSERT_TRUE(store.save());
        EXPECT_FALSE(store.dirty());
    }
    struct stat info{};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // No temporary file may stay beside the saved one.
    EXPECT_FALSE(std::filesystem::exists(dir / "save/preferences.tmp"));

    PreferenceStore store(file);
    EXPECT_EQ(store.getInt("LocalSettings._musicSwitch"), 2);
    EXPECT_EQ(store.getInt("LocalSettings.Login.Auto"), -2147483647 - 1);
    // Compared exactly, so the stored form needs enough digits to give back the same float.
    EXPECT_EQ(store.getFloat("volume"), 0.1f);
    EXPECT_EQ(store.getString("LocalSettings.UserToken"), awkwardText);
    EXPECT_TRUE(store.hasKey(awkwardKey));
    EXPECT_FALSE(store.hasKey("gone"));
    // A key of another type reads as the default.
    EXPECT_EQ(store.getInt("volume", 7), 7);
    EXPECT_EQ(store.getString("LocalSettings._musicSwitch", "none"), "none");
    EXPECT_EQ(store.getFloat("LocalSettings.UserToken", 1.5f), 1.5f);
}

TEST(PreferenceStore, UnsavedChangesAreWrittenOnClose) {
    TempDir dir;
    {
        // The temporary store is destroyed at the end of this statement, and that is what writes
        // the file.
        PreferenceStore(dir / "preferences").setString("IMEI", "abc");
    }
    EXPECT_EQ(PreferenceStore(dir / "preferences").getString("IMEI"), "abc");
    {
        PreferenceStore store(dir / "preferences");
        // Clearing counts as a change too, so closing has to write the emptied store over the old
        // file.
        store.deleteAll();
    }
    EXPECT_FALSE(PreferenceStore(dir / "preferences").hasKey("IMEI"));
}

TEST(PreferenceStore, CorruptFilesStartEmpty) {
    const char* header = "marlowen-preferences 1\n";
    // A valid file has the header line, tab-separated entries and a final "end" line with the
    // number of entries; "end\t2" after a single entry is therefore refused. An empty file also
    // counts as corrupt.
    const std::string files[] = {
        "",
        "garbage\x00\xff",
        std::string(header) + "i\ta\t1\n",                   // cut before the end
        std::string(header) + "i\ta\t1\nend\t2\n",           // count does not match
        std::string(header) + "i\ta\t12x\nend\t1\n",         // not an int
        std::string(header) + "i\ta\t2147483648\nend\t1\n",  // out of range
        std::string(header) + "q\ta\t1\nend\t1\n",           // unknown type
        std::string(header) + "s\ta\tbad\\q\nend\t1\n",      // bad escape
        std::string(header) + "s\ta\n" + "end\t1\n",         // missing field
        std::string(header) + "end\t0\ni\ta\t1\n",           // text after the end
        std::string(header) + "i\ta\t1\nend\t1",             // last line cut
    };
    for (const auto& content : files) {
        TempDir dir;
        std::ofstream(dir / "preferences", std::ios::binary) << content;
        testkit::LogCapture log;
        PreferenceStore store(dir / "preferences");
        // Some of these files hold a well-formed entry for "a" before the damage. It must not be
        // kept: a bad file is dropped as a whole.
        EXPECT_FALSE(store.hasKey("a")) << content;
        EXPECT_EQ(log.warnings().size(), 1u) << content;
        // The rejected bytes are preserved unchanged under a second name.
        EXPECT_EQ(readText(dir / "preferences.corrupt"), content);
        // The store works on, and its next save replaces the bad file.
        store.setInt("a", 5);
        EXPECT_TRUE(store.save());
        EXPECT_EQ(PreferenceStore(dir / "preferences").getInt("a"), 5);
    }
}

TEST(PreferenceStore, SaveFailureIsReported) {
    TempDir dir;
    std::ofstream(dir / "blocker") << "a file where the folder should be";
    testkit::LogCapture log;
    PreferenceStore store(dir / "blocker/preferences");
    store.setInt("a", 1);
    EXPECT_FALSE(store.save());
    // A failed save keeps the changes marked as unsaved, so a later save can try again.
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(log.errors().size(), 1u);
    store.deleteAll();  // nothing left to write on close
}

}  // namespace

/*
 * Exercises the platform layer against real files, environment variables and process-wide state:
 * directory lookup, the packed folder, the device identifier, library log levels, address opening
 * and the quit flag. Because much of that state outlives a single test, each change is undone:
 * ScopedEnv restores variables on scope exit, resetForTests drops the packed folder, an empty
 * launcher replaces a test's own, and clearQuitRequest lowers the flag. The files the tests make
 * lie under a TempDir, and modeOf reads back the permissions they were created with.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/platform/PackedFiles.h"
#include "engine/platform/Paths.h"
#include "engine/platform/System.h"
#include "testkit/LogCapture.h"
#include "testkit/TempDir.h"

// POSIX leaves it to the program to declare this. The log level test walks the array itself, since
// getenv could not show that an equal value had been written again.
extern char** environ;

namespace {

using engine::platform::PackedFiles;
using engine::platform::Paths;
using testkit::TempDir;

// Keeps the nine rwx bits and drops the file type, so a regular file with st_mode 0100600 gives
// 0600. The struct starts zeroed, so a path that cannot be read gives 0, which no expectation here
// accepts.
unsigned modeOf(const std::filesystem::path& path) {
    struct stat info{};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // A null value removes the variable for the scope. The old value is copied before the change,
    // because setenv may overwrite or move the storage getenv pointed into.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // An empty optional means the variable was absent, so it is removed again; setting it to an
    // empty text would leave a different state behind.
    ~ScopedEnv() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }

private:
    // Only the pointer is kept, so the name has to outlive the object; the tests pass literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(Paths, FollowTheEnvironmentUnlessAHomeIsSet) {
    // Pins the fallback base, so the expected paths do not depend on who runs the test.
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/cfg"), data("XDG_DATA_HOME", "/dat");
        EXPECT_EQ(Paths::configDir(), "/cfg/marlowen");
        EXPECT_EQ(Paths::dataDir(), "/dat/marlowen");
        EXPECT_EQ(Paths::settingsFile(), "/cfg/marlowen/settings.ini");
    }
    {
        // An unset variable and a relative one end the same way: the relative value is ignored and
        // the default under HOME is used.
        ScopedEnv config("XDG_CONFIG_HOME", nullptr), data("XDG_DATA_HOME", "relative/not/used");
        EXPECT_EQ(Paths::configDir(), "/home/player/.config/marlowen");
        EXPECT_EQ(Paths::dataDir(), "/home/player/.local/share/marlowen");
        // A set home wins over the environment and has its own layout, config and data directly
        // below it with no marlowen folder. It is process-wide, so clearHome must follow before
        // other lookups.
        Paths::setHome("/tmp/somewhere");
        EXPECT_EQ(Paths::configDir(), "/tmp/somewhere/config");
        EXPECT_EQ(Paths::dataDir(), "/tmp/somewhere/data");
        Paths::clearHome();
        EXPECT_EQ(Paths::dataDir(), "/home/player/.local/share/marlowen");
    }
    TempDir dir;
    // Missing parents are made as well, and the last folder is open to its owner only.
    ASSERT_TRUE(Paths::ensureDir(dir / "a/b/c"));
    EXPECT_EQ(modeOf(dir / "a/b/c"), 0700u);
    std::ofstream(dir / "file") << "x";
    // A regular file stands where a parent folder is needed, so creation has to report failure.
    EXPECT_FALSE(Paths::ensureDir(dir / "file/sub"));
    // An empty path asks for no folder and counts as success.
    EXPECT_TRUE(Paths::ensureDir(""));
}

TEST(PackedFiles, NamesStayInsideTheFolder) {
    // Each name is paired with whether it is accepted. Empty, "." and ".." segments are refused,
    // which rules out "a//b" and "a/", while "a..b" passes because its dots are part of a longer
    // segment. Absolute paths, backslashes and a drive prefix are refused too.
    const std::pair<const char*, bool> names[] = {
        {"readVip.ver", true},  {"fonts/a.ttf", true}, {"Android/prelogin", true}, {"a..b", true},   {"", false},
        {"/etc/passwd", false}, {"../x", false},       {"a/../../x", false},       {"a/./b", false}, {"a//b", false},
        {"a/", false},          {"a\\b", false},       {"C:/windows", false},      {"..", false},
    };
    for (const auto& [name, safe] : names) EXPECT_EQ(PackedFiles::isSafeName(name), safe) << name;

    TempDir dir;
    std::filesystem::create_directories(dir / "app/x");
    std::ofstream(dir / "app/readVip.ver") << "vip";
    std::ofstream(dir / "app/x/y.ver") << "y";
    // Lies one level above the packed folder, so both "../outside.txt" and the link below would
    // reach it if followed.
    std::ofstream(dir / "outside.txt") << "secret";
    // The link's own name is acceptable, so only a check of where it leads can refuse it.
    std::filesystem::create_symlink(dir / "outside.txt", dir / "app/link");
    // Set-up takes effect once per process, so any earlier one has to be dropped before this
    // test's folder can count.
    PackedFiles::resetForTests();
    EXPECT_FALSE(PackedFiles::exists("readVip.ver"));  // not set up yet
    PackedFiles::initialise(dir / "app");
    {
        testkit::LogCapture log;
        // Had this second call won, the root would be one level up and the "readVip.ver" lookup
        // below would fail.
        PackedFiles::initialise(dir.path());  // once only
        EXPECT_TRUE(log.contains("already set up"));
    }
    EXPECT_TRUE(PackedFiles::exists("readVip.ver"));
    EXPECT_TRUE(PackedFiles::exists("x/y.ver"));
    EXPECT_FALSE(PackedFiles::exists("x"));  // a folder is no file
    EXPECT_FALSE(PackedFiles::exists("none.ver"));
    EXPECT_EQ(PackedFiles::readAll("x/y.ver"), (std::vector<uint8_t>{'y'}));
    EXPECT_FALSE(PackedFiles::readAll("../outside.txt"));
    EXPECT_FALSE(PackedFiles::readAll("link"));  // leads out of the folder
    PackedFiles::resetForTests();
}

TEST(Device, IdentifierIsMadeOnceAndKeptPrivate) {
    TempDir dir;
    // The save folder does not exist yet, so the first call has to create it along with the file.
    const std::string id = engine::platform::deviceIdentifier(dir / "save");
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(engine::platform::deviceIdentifier(dir / "save"), id);
    EXPECT_EQ(modeOf(dir / "save/device-id"), 0600u);

    // Overwrites the stored identifier. The next call must replace it with a new one and log that,
    // neither returning the bad text nor arriving at the old identifier again.
    std::ofstream(dir / "save/device-id") << "not an id";
    testkit::LogCapture log;
    const std::string fresh = engine::platform::deviceIdentifier(dir / "save");
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_NE(fresh, id);
    EXPECT_TRUE(log.contains("malformed"));
    EXPECT_FALSE(engine::platform::deviceDescription().empty());
}

// The libraries' log levels are set once, before the client's threads read the environment: a level asked for
// stays, and a second call writes nothing (the same array of the same strings), so that no thread reads it mid-change.
TEST(System, QuietLibraryLogsSetsEachLevelOnceAndKeepsOneAsked) {
    // Two levels start unset and must receive the quiet value; the third is already set and must
    // keep "debug".
    ScopedEnv gl("LIBGL_DEBUG", nullptr), egl("EGL_LOG_LEVEL", "debug"), al("ALSOFT_LOGLEVEL", nullptr);
    engine::platform::quietLibraryLogs();
    EXPECT_STREQ(std::getenv("LIBGL_DEBUG"), "quiet");
    EXPECT_STREQ(std::getenv("EGL_LOG_LEVEL"), "debug");
    EXPECT_STREQ(std::getenv("ALSOFT_LOGLEVEL"), "0");
    char** const before = environ;
    // Pointers are kept instead of texts: writing an equal value again could put a new string in
    // the slot, which only a pointer comparison notices.
    std::vector<char*> entries;
    for (char** e = environ; *e; ++e) entries.push_back(*e);
    engine::platform::quietLibraryLogs();
    EXPECT_EQ(environ, before);
    size_t i = 0;
    for (char** e = environ; *e; ++e, ++i) ASSERT_EQ(*e, entries.at(i));
    // A shorter array is caught here; a longer one already fails in the loop, where at(i) throws
    // past the saved entries.
    EXPECT_EQ(i, entries.size());
}

TEST(System, OpensOnlyWebAddressesWithoutAShell) {
    std::vector<std::vector<std::string>> launched;
    // Takes the place of starting a program and records the argument list it would have been
    // given.
    engine::platform::setLauncher([&](const std::vector<std::string>& arguments) {
        launched.push_back(arguments);
        return true;
    });
    testkit::LogCapture log;
    // Shell characters such as $( ) and backquotes must reach the opener unchanged inside one
    // argument, as launched[0] shows below.
    EXPECT_TRUE(engine::platform::openAddress("https://example.com/help?a=1&b=$(reboot);x|y`z`"));
    EXPECT_TRUE(engine::platform::openAddress("HTTP://localhost:8080/"));
    // Covers other schemes, a text that looks like an option, a missing host, a space, a line
    // break and an empty address.
    for (const char* refused : {"market://details?id=com.dravik.marlowen", "file:///etc/passwd", "javascript:alert(1)",
                                "-h", "https://", "https://a b", "https://a\nb", ""})
        EXPECT_FALSE(engine::platform::openAddress(refused)) << refused;
    // The launcher refers to the local list, so it must be removed before that list goes out of
    // scope.
    engine::platform::setLauncher({});
    // Two launches for ten addresses: the refused ones never got as far as the launcher.
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.com/help?a=1&b=$(reboot);x|y`z`"}));
    EXPECT_TRUE(log.contains("only http and https"));

    engine::platform::clearQuitRequest();
    EXPECT_FALSE(engine::platform::quitRequested());
}

// A desktop opens addresses only when its opener is on the PATH.
TEST(System, CanOpenAddressesOnlyWithTheOpenerOnThePath) {
    const testkit::TempDir dir;
    const std::string before = std::getenv("PATH") ? std::getenv("PATH") : "";
    const std::string folder = dir.path().string();
    // Replaces the whole PATH, so an opener installed on the machine cannot affect the result.
    setenv("PATH", (folder + ":/nonexistent").c_str(), 1);
    EXPECT_FALSE(engine::platform::canOpenAddresses()) << "no opener";
    {
        std::ofstream(dir.path() / "xdg-open") << "#!/bin/sh\n";
    }
    EXPECT_FALSE(engine::platform::canOpenAddresses()) << "an opener that cannot run";
    // The file was created without execute permission; adding it is the only change between the
    // refusal above and the success below.
    chmod((dir.path() / "xdg-open").c_str(), 0755);
    EXPECT_TRUE(engine::platform::canOpenAddresses());
    // The opener is now out of reach, so the next success can come only from the launcher.
    setenv("PATH", "/nonexistent", 1);
    engine::platform::setLauncher([](const std::vector<std::string>&) { return true; });
    EXPECT_TRUE(engine::platform::canOpenAddresses()) << "a test's launcher stands in";
    engine::platform::setLauncher({});
    setenv("PATH", before.c_str(), 1);
    engine::platform::requestQuit();
    EXPECT_TRUE(engine::platform::quitRequested());
    engine::platform::clearQuitRequest();
}

}  // namespace

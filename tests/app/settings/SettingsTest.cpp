/*
 * Turns settings text and command lines into a client setup and compares the result, or the exact
 * refusal, with what is expected. The first tests hand text straight to the parser; the later ones
 * write a settings file into a home folder of their own and go through `prepare`, which runs the
 * real option parser and then `prepareClient`. A prepared client locks its home and leaves static
 * state behind, so these tests drop one setup before making the next and clear the home at the
 * end. The last two start built programs or read the build tree, and need its environment
 * variables.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include <CLI/CLI.hpp>

#include "app/Client.h"
#include "app/Settings.h"
#include "assets/files/IoSpecification.h"
#include "base/DiskTrouble.h"
#include "engine/platform/Paths.h"
#include "testkit/TempDir.h"

namespace {

TEST(Settings, ReadsEveryKeyWithCommentsAndBlanks) {
    std::string error;
    // The text mixes the forms a line may take: a comment of its own, a blank line, leading
    // blanks, a comment after the value, a carriage return before the newline, and `=` with or
    // without blanks around it.
    const auto settings = app::Settings::parse(
        "# comment\n\n  start-scene = preLogin  # the login\r\nwindow=1680x720\nfullscreen = on\nsound = off\n"
        "practice-free-spins = 3, 500\n"
        "practice-restart = 90\n"
        "practice-friend-request = 0\npractice-chat = 5\npractice-guide = 300\n"
        "practice-refuse = festival-prize , trial\npractice-free-spin-event-spent = on\n",
        "settings.ini", &error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->startScene, "preLogin");
    EXPECT_EQ(settings->window, glm::ivec2(1680, 720));
    EXPECT_TRUE(settings->fullscreen);
    EXPECT_FALSE(settings->sound);
    EXPECT_EQ(settings->practiceFreeSpins, (std::pair{3, 500}));
    EXPECT_EQ(settings->practiceRestart, 90);
    EXPECT_EQ(settings->practiceFriendRequest, 0);
    EXPECT_EQ(settings->practiceChat, 5);
    EXPECT_EQ(settings->practiceGuide, 300);
    // The list is split at its comma and the blanks around each name are dropped: `festival-prize
    // , trial` gives two clean names in the order written.
    EXPECT_EQ(settings->practiceRefusals, (std::vector<std::string>{"festival-prize", "trial"}));
    EXPECT_TRUE(settings->practiceFreeSpinEventSpent);
}

TEST(Settings, ProtectionKeysDefaultToTheGameValues) {
    std::string error;
    // Empty text is valid and leaves each default in place; it is not an error.
    const auto defaults = app::Settings::parse("", "s.ini", &error);
    ASSERT_TRUE(defaults);
    // Compared with a default-made `ProtectionKeys` instead of a literal, so the test follows the
    // default if it changes.
    EXPECT_EQ(defaults->protection.desKey, core::ProtectionKeys{}.desKey);
    const auto set =
        app::Settings::parse("file-key = Ab3$Ef7!\nfile-iv=zzzzzzzz\ncode-salt = pepper?!", "s.ini", &error);
    ASSERT_TRUE(set) << error;
    EXPECT_EQ(set->protection.desKey, "Ab3$Ef7!");
    EXPECT_EQ(set->protection.desIv, "zzzzzzzz");
    EXPECT_EQ(set->protection.codeSalt, "pepper?!");
}

TEST(Settings, AbsentFileMeansDefaults) {
    std::string error;
    // Loading a path where no file exists succeeds, unlike a file with a fault in it; a new home
    // therefore needs no settings file.
    const auto settings = app::Settings::load("/nonexistent/settings.ini", &error);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->startScene, "startUp");
    EXPECT_EQ(settings->window, glm::ivec2(1280, 720));
}

TEST(Settings, AFaultNamesFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"colour = red", "s.ini:1: unknown setting 'colour'"},
        {"\n\nwindow = 1280", "s.ini:3: window '1280' is not WIDTHxHEIGHT"},
        {"window = 10x720", "s.ini:1: window '10x720' is not WIDTHxHEIGHT"},
        {"window = 1280x720x2", "s.ini:1: window '1280x720x2' is not WIDTHxHEIGHT"},
        {"sound = loud", "s.ini:1: sound 'loud' is neither on nor off"},
        {"start-scene = ../etc", "s.ini:1: '../etc' is no scene name"},
        {"start-scene =", "s.ini:1: '' is no scene name"},
        {"practice-free-spins = 3", "s.ini:1: practice-free-spins '3' is not COUNT,BET"},
        {"practice-free-spins = 0,500", "s.ini:1: practice-free-spins '0,500' is not COUNT,BET"},
        {"practice-free-spins = 3,16777216", "s.ini:1: practice-free-spins '3,16777216' is not COUNT,BET"},
        {"fullscreen", "s.ini:1: expected 'key = value'"},
        {"file-key = 1234567", "s.ini:1: file-key must be 8 printable ASCII characters"},
        {"file-iv = abc defg", "s.ini:1: file-iv must be 8 printable ASCII characters"},
        {"code-salt =", "s.ini:1: code-salt is empty"},
        {"practice-restart = 0", "s.ini:1: practice-restart '0' is not 1 to 86400 seconds"},
        {"practice-chat = -1", "s.ini:1: practice-chat '-1' is not 0 to 86400 seconds"},
        {"practice-guide = 501", "s.ini:1: practice-guide '501' is not 0 to 500"},
        {"practice-refuse = trial,renew",
         "s.ini:1: practice-refuse 'renew' is none of festival-prize, free-spin-entry, free-spin-renewal, trial"},
        {"practice-friend-request = soon", "s.ini:1: practice-friend-request 'soon' is not 0 to 86400 seconds"},
        {"gateway = 127.0.0.1", "s.ini:1: gateway '127.0.0.1' is not HOST:PORT"},
        {"gateway = host:99999", "s.ini:1: gateway 'host:99999' is not HOST:PORT"},
        {"assets = http://assets.example/",
         "s.ini:1: assets 'http://assets.example/' is no https address (plain http "
         "only to this machine)"},
        {"assets = ftp://127.0.0.1/",
         "s.ini:1: assets 'ftp://127.0.0.1/' is no https address (plain http only to "
         "this machine)"},
        {"reports = http://reports.example/report",
         "s.ini:1: reports 'http://reports.example/report' is no https address (plain http only to this machine)"},
        {"accounts = http://accounts.example/",
         "s.ini:1: accounts 'http://accounts.example/' is no https address (plain http only to this machine)"},
        {"social-pictures = http://pictures.example/",
         "s.ini:1: social-pictures 'http://pictures.example/' is no https address (plain http only to this "
         "machine)"},
        {"reports = file:///tmp/reports",
         "s.ini:1: reports 'file:///tmp/reports' is no https address (plain http "
         "only to this machine)"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(app::Settings::parse(text, "s.ini", &error));
        // The whole message is compared, so a change of wording in the parser must be made here
        // too.
        EXPECT_EQ(error, reason);
    }
}

/// prepareClient on `args` after the program's name; the error line when it refuses.
std::optional<app::ClientSetup> prepare(std::vector<const char*> args, std::string& error) {
    // There are two ways to fail. An option whose value is malformed makes `cli.parse` throw, and
    // the exception passes through to the caller; options that are well formed but do not go
    // together come back from `prepareClient` as an empty optional with a line in `error`.
    CLI::App cli;
    app::ClientOptions options;
    app::addClientOptions(cli, options);
    // CLI11 takes the first argument as the program's name and does not read it as an option;
    // without this line `--home` would be swallowed.
    args.insert(args.begin(), "marlowen");
    cli.parse(static_cast<int>(args.size()), args.data());
    // Callers reuse one string for several calls, so an earlier refusal must not linger in it.
    error.clear();
    return app::prepareClient(options, &error);
}

TEST(Settings, GatewaysFromTheFileGiveWayToTheCommandLine) {
    // The process id in the name keeps test processes running side by side out of each other's
    // homes.
    const auto home = std::filesystem::temp_directory_path() / ("marlowen-settings-" + std::to_string(::getpid()));
    // An `ofstream` does not create folders; without this the settings would silently not be
    // written.
    std::filesystem::create_directories(home / "config");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before `prepare` reads it. It names an asset host because gateways alone are refused.
    std::ofstream(home / "config" / "settings.ini")
        << "gateway = a.example:13200\ngateway = [::1]:7\nassets = https://assets.example/\n";
    auto keys = [](const std::vector<net::CDispatcherAddr>& list) {
        std::vector<std::string> out;
        for (const auto& addr : list) out.push_back(addr._sKey());
        return out;
    };
    auto setupWith = [&](std::vector<const char*> args) {
        std::string error;
        // The setup lives only inside this lambda. Its lock on the home goes when the lambda
        // returns, which lets the next call use the same home.
        auto setup = prepare(std::move(args), error);
        EXPECT_TRUE(setup) << error;
        return setup ? keys(setup->transport.gateways) : std::vector<std::string>{};
    };
    const std::string homeText = home.string();
    // The order of the file is kept, and the key drops the brackets of an IPv6 host: `[::1]:7`
    // becomes `::1:7`.
    EXPECT_EQ(setupWith({"--home", homeText.c_str()}), (std::vector<std::string>{"a.example:13200", "::1:7"}));
    // Gateways on the command line replace the file's list instead of adding to it: two in the
    // file and two given make two, not four. The asset host still comes from the file.
    EXPECT_EQ(setupWith({"--home", homeText.c_str(), "--gateway", "127.0.0.1:5", "--gateway", "b:6"}),
              (std::vector<std::string>{"127.0.0.1:5", "b:6"}));
    EXPECT_THROW(setupWith({"--home", homeText.c_str(), "--gateway", "nohost"}), CLI::ValidationError);
    // The home set by `--home` is held statically, so it is cleared before a later test in the
    // same process can inherit it.
    engine::platform::Paths::clearHome();
    std::filesystem::remove_all(home);
}

TEST(Settings, TheAssetHostFromTheFileGivesWayToTheCommandLineAndReachesTheFileStore) {
    const auto home = std::filesystem::temp_directory_path() / ("marlowen-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home / "config");
    std::ofstream(home / "config" / "settings.ini")
        << "assets = https://assets.example/marlowen\ngateway = a.example:1\n";
    auto hostWith = [&](std::vector<const char*> args) {
        std::string error;
        auto setup = prepare(std::move(args), error);
        EXPECT_TRUE(setup) << error;
        // Read from the file store's static locations, not from the setup, which shows that
        // `prepareClient` has passed the host on.
        return KestIO::IoSpecification::locations().assetHost;
    };
    const std::string homeText = home.string();
    // The file's value has no slash at its end; one is added so that paths can be appended
    // directly.
    EXPECT_EQ(hostWith({"--home", homeText.c_str()}), "https://assets.example/marlowen/");
    EXPECT_EQ(hostWith({"--home", homeText.c_str(), "--assets", "http://127.0.0.1:8080"}), "http://127.0.0.1:8080/");
    // Rests on the call just before it: the path is built on the host set last, the one from the
    // command line.
    EXPECT_EQ(KestIO::IoSpecification::ASSET_HOST_PATH(),
              "http://127.0.0.1:8080/velmor2.0/velmor2.0/Andriod/AssetBundles/");
    EXPECT_EQ(KestIO::IoSpecification::DEFAULT_SAVE_PATH(), (home / "data" / "Android").string());
    EXPECT_THROW(hostWith({"--home", homeText.c_str(), "--assets", "http://assets.example/"}), CLI::ValidationError);
    engine::platform::Paths::clearHome();
    std::filesystem::remove_all(home);
}

TEST(Settings, TheReportAddressFromTheFileGivesWayToTheCommandLine) {
    const auto home = std::filesystem::temp_directory_path() / ("marlowen-reports-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home / "config");
    std::ofstream(home / "config" / "settings.ini")
        << "reports = https://reports.example/report\ngateway = a.example:1\nassets = https://assets.example/\n";
    auto reportsWith = [&](std::vector<const char*> args) {
        std::string error;
        auto setup = prepare(std::move(args), error);
        EXPECT_TRUE(setup) << error;
        return setup ? setup->reports : std::string();
    };
    const std::string homeText = home.string();
    EXPECT_EQ(reportsWith({"--home", homeText.c_str()}), "https://reports.example/report");
    EXPECT_EQ(reportsWith({"--home", homeText.c_str(), "--reports", "http://127.0.0.1:8080/report"}),
              "http://127.0.0.1:8080/report");
    EXPECT_THROW(reportsWith({"--home", homeText.c_str(), "--reports", "http://reports.example/"}),
                 CLI::ValidationError);
    // Filled by hand, without a file or options. The checks build on one another: an asset host on
    // this machine yields its own address with `report` appended, a far one yields nothing, and an
    // explicit address wins while the far host is still set.
    app::ClientSetup practice;
    practice.assetHost = "http://127.0.0.1:13201/";
    EXPECT_EQ(app::reportAddressOf(practice), "http://127.0.0.1:13201/report") << "the practice server takes them";
    practice.assetHost = "https://assets.example/";
    EXPECT_EQ(app::reportAddressOf(practice), "") << "a far asset host is no report address";
    practice.reports = "https://reports.example/report";
    EXPECT_EQ(app::reportAddressOf(practice), "https://reports.example/report");
    engine::platform::Paths::clearHome();
    std::filesystem::remove_all(home);
}

TEST(Settings, AGatewayAndAnAssetHostGoTogether) {
    const auto home = std::filesystem::temp_directory_path() / ("marlowen-pair-" + std::to_string(::getpid()));
    const std::string at = home.string();
    std::string error;
    // Each option is valid alone, so parsing succeeds and the refusal comes as a return value, not
    // an exception. No settings file is written here, so nothing supplies the missing half.
    EXPECT_FALSE(prepare({"--home", at.c_str(), "--gateway", "127.0.0.1:1999"}, error));
    EXPECT_EQ(error,
              "a gateway needs its asset host: give --assets URL too (or neither, to play on the practice server)");
    EXPECT_FALSE(prepare({"--home", at.c_str(), "--assets", "http://127.0.0.1:1998"}, error));
    EXPECT_NE(error.find("an asset host needs its gateway"), std::string::npos) << error;
    EXPECT_TRUE(
        prepare({"--home", at.c_str(), "--gateway", "127.0.0.1:1999", "--assets", "http://127.0.0.1:1998"}, error))
        << error;
    engine::platform::Paths::clearHome();
    std::filesystem::remove_all(home);
}

TEST(Settings, AHomeTakesOneClientAtATimeAndMustBeWritable) {
    const auto home = std::filesystem::temp_directory_path() / ("marlowen-twice-" + std::to_string(::getpid()));
    const std::string at = home.string();
    // The pointers lead into `at`, which must outlive each use of `args`.
    const std::vector<const char*> args = {"--home",         at.c_str(), "--gateway",
                                           "127.0.0.1:1999", "--assets", "http://127.0.0.1:1998"};
    std::string error;
    // Held in a variable on purpose: the lock lasts as long as this setup does, and a temporary
    // would have released it before the second attempt.
    auto first = prepare(args, error);
    ASSERT_TRUE(first) << error;
    // A second copy would start its own server on the same database and sign in as the same guest.
    EXPECT_FALSE(prepare(args, error));
    EXPECT_EQ(error, "another copy of the game is already playing on " + at);
    first.reset();
    EXPECT_TRUE(prepare(args, error)) << "the lock goes with the first client: " << error;

    // A home on a read-only disk: one line naming the folder and the cause, before anything is started.
    base::DiskTrouble::inject(EROFS);
    // The setup made just above was a temporary and has already given up its lock, so the refusal
    // can only come from the injected disk error.
    EXPECT_FALSE(prepare(args, error));
    // The injected error is static too; it is lifted right after the one call it is meant for.
    base::DiskTrouble::clear();
    EXPECT_EQ(error, "cannot write in the data folder " + (home / "data").string() + ": " + std::strerror(EROFS));
    engine::platform::Paths::clearHome();
    std::filesystem::remove_all(home);
}

/// A program's standard error and exit status for a command line run through the shell.
std::pair<std::string, int> run(const std::string& command) {
    std::string out;
    // Both output streams go into the one pipe, so the text returned holds standard output as
    // well.
    if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
        char buffer[4096];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        const int raw = pclose(pipe);
        // The status is the shell's; -1 stands for a shell that ended by a signal or, below, a
        // pipe that could not be opened.
        return {out, WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
    }
    return {out, -1};
}

TEST(Settings, AWrongOptionIsToldAtOnceWithTheWayToTheHelp) {
    const char* source = std::getenv("MARLOWEN_SOURCE");
    const char* bin = std::getenv("MARLOWEN_BIN");
    // Checked before use, since building a `std::string` from a null pointer is undefined.
    ASSERT_TRUE(source && bin);
    // ./play reads its options before it installs, configures or builds anything.
    const auto [play, playStatus] = run(std::string(source) + "/play --no-such-option");
    // Compared whole, so a single line printed by an install or build step before the refusal
    // would fail the test.
    EXPECT_EQ(play, "./play: unknown option '--no-such-option' (./play --help lists the options)\n");
    EXPECT_EQ(playStatus, 2);
    const auto [client, clientStatus] = run(std::string(bin) + "/marlowen --no-such-option");
    EXPECT_NE(client.find("--help lists the options"), std::string::npos) << client;
    EXPECT_EQ(clientStatus, 2);
}

// The install puts the packed content under share/marlowen beside bin/, where an installed program looks first; a
// program of the build tree finds the packed folder one up.
TEST(Settings, TheProgramFindsItsContentWhereTheInstallPutsIt) {
    namespace fs = std::filesystem;
    const testkit::TempDir root;
    fs::create_directories(root / "prefix/bin");
    // The same `bin` folder is asked twice; only the folders created in between change the answer.
    EXPECT_EQ(app::packedDirBeside(root / "prefix/bin"), root / "prefix/packed") << "nothing installed";
    fs::create_directories(root / "prefix/share/marlowen/app");
    EXPECT_EQ(app::packedDirBeside(root / "prefix/bin"), root / "prefix/share/marlowen");
    const char* bin = std::getenv("MARLOWEN_BIN");
    ASSERT_TRUE(bin);
    // The install script CMake generated for `src/app`, found from the parent of the programs'
    // folder. If it cannot be read the text is empty and the assertion on the rule fails.
    std::ifstream rules(fs::path(bin).parent_path() / "src/app/cmake_install.cmake");
    const std::string text((std::istreambuf_iterator<char>(rules)), std::istreambuf_iterator<char>());
    const size_t rule = text.find("DESTINATION \"${CMAKE_INSTALL_PREFIX}/share/marlowen\" TYPE DIRECTORY");
    ASSERT_NE(rule, std::string::npos) << "the install's rule for the content";
    // The packed folder must be named after the rule's start and before the next `file(` command,
    // hence within the same rule. If it is missing, `find` gives `npos`, which is less than
    // nothing, and the check fails.
    EXPECT_LT(text.find("/packed/app\"", rule), text.find("file(", rule + 1)) << "the application's folder goes there";
}

}  // namespace

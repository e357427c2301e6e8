// marlowen-soak over a short while of game time: a random player under faults passes; a hang, a crash or an
// unexplained error planted in the client is caught and named with what the run did and the line that repeats it;
// and the scene changes go through every machine and every dialog of the lobby.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct SoakRun {
    int status = -1;
    std::string out;
};

SoakRun soak(const std::string& arguments) {
    const char* bin = std::getenv("MARLOWEN_BIN");
    SoakRun run;
    if (!bin) return run;
    const std::string command =
        std::string(bin) + "/marlowen-soak --work " + testing::TempDir() + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return run;
}

}  // namespace

TEST(SoakTool, AShortRunUnderFaultsPassesWithEveryHomecoming) {
    // Half a minute of game time under faults: the player gets home after the storm, the wallet is the server's,
    // nothing unexplained is logged. A failure prints its finding and the line that repeats it.
    const SoakRun run = soak("--seed 11 --minutes 0.5");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("inject "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("home: "), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("FAIL"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("passed"), std::string::npos) << run.out;
    // Every arrival in the lobby is a sign-in day: its window came and was answered on the way to the map.
    const size_t dialogs = run.out.find("visited dialogs:");
    ASSERT_NE(dialogs, std::string::npos) << run.out;
    EXPECT_NE(run.out.substr(dialogs, run.out.find('\n', dialogs) - dialogs).find("preLobbySignReward"),
              std::string::npos)
        << run.out;
}

TEST(SoakTool, BadRepliesOfTheLobbysNewerMessagesLeaveNothingOpen) {
    // The server spoils a share of the messages 12 to 253 (short, long, out of range): the player still gets home,
    // with no dialog, overlay or loading screen left up and the machine left by its home button, and the wallet is
    // the server's.
    const SoakRun run = soak("--seed 12 --minutes 0.5 --faults server-bad-replies");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("inject server-bad-replies "), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("inject line-"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("home: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("passed"), std::string::npos) << run.out;
}

TEST(SoakTool, APlantedHangOrCrashFailsWithWhatTheRunDidAndTheLineThatRepeatsIt) {
    // Neither ends through the run's own failure path: the watchdog and the crash handler print the summary kept
    // ready (the storm's first fault comes at 4 s, the plant at 15 s), where the files are, the finding, the repeat.
    struct Case {
        const char* arguments;
        int status;  // 0: any failure (a crash ends by its signal, or by the sanitizer's exit)
        std::vector<std::string> findings;
        const char* repeat;
    };
    const Case cases[] = {
        {"--seed 5 --minutes 2 --plant hang --hang-seconds 10",
         3,
         {"FAIL hang: no frame ended for "},
         // The repeat keeps every option that changes the run, the watchdog's limit too.
         "repeat: marlowen-soak --seed 5 --minutes 2 --plant hang --hang-seconds 10\n"},
        {"--seed 5 --minutes 2 --plant crash",
         0,
         {"FAIL a crash\n", "FAIL the sanitizer ended the run\n"},
         "repeat: marlowen-soak --seed 5 --minutes 2 --plant crash\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const SoakRun run = soak(c.arguments);
        if (c.status) EXPECT_EQ(run.status, c.status) << run.out;
        EXPECT_NE(run.status, 0) << run.out;
        size_t finding = std::string::npos;
        for (const std::string& words : c.findings) finding = std::min(finding, run.out.find(words));
        ASSERT_NE(finding, std::string::npos) << run.out;
        EXPECT_LT(run.out.find("visited scenes:"), finding) << run.out;
        EXPECT_LT(run.out.find("injected: "), finding) << run.out;
        EXPECT_EQ(run.out.find("injected: nothing"), std::string::npos) << run.out;
        EXPECT_LT(run.out.find("the run's files are kept in " + testing::TempDir()), finding) << run.out;
        EXPECT_EQ(run.out.find(c.repeat, finding), run.out.rfind("repeat: ")) << run.out;
    }
}

TEST(SoakTool, AnErrorNoFaultExplainsFailsAlsoSoonAfterAFault) {
    // A download's failure planted 20 s after the server came back, with no fault of the host since: only a host
    // fault or the server's end, and only within a few seconds, excuses it. A run whose storm ends before any moment
    // where it can go in (nothing is planted in its first 15 s) plants it after the calm all the same.
    for (const char* arguments : {"--seed 11 --minutes 2 --plant error", "--seed 11 --minutes 0.25 --plant error"}) {
        SCOPED_TRACE(arguments);
        const SoakRun run = soak(arguments);
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_NE(run.out.find("FAIL at game time"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("an error was logged: Failed downloading bundle planted"), std::string::npos) << run.out;
    }
}

TEST(SoakTool, AFailedKillOrSceneChangeRunSaysWhatItDidBeforeTheLineThatRepeatsIt) {
    // Without packed content neither gets far: each prints its figures so far, the finding, the repeat line and
    // where its files are.
    const std::string empty = testing::TempDir() + "soak-no-content";
    std::filesystem::create_directories(empty);
    struct Case {
        const char* arguments;
        const char* did;
        const char* folder;
    };
    const Case cases[] = {
        {"--seed 3 --kills 4", "kills 0 (client 0, server 0), client starts 1, server starts 1, 0 wallets checked",
         "marlowen-kills-3"},
        {"--seed 3 --scene-changes 4", "scene changes 0 of 4, 0 returns to the map measured", "marlowen-scenes-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const SoakRun run = soak(std::string(c.arguments) + " --packed " + empty);
        EXPECT_EQ(run.status, 1) << run.out;
        const size_t finding = run.out.find("FAIL ");
        ASSERT_NE(finding, std::string::npos) << run.out;
        EXPECT_LT(run.out.find(c.did), finding) << run.out;
        const size_t repeat = run.out.find(std::string("repeat: marlowen-soak ") + c.arguments + "\n", finding);
        EXPECT_NE(repeat, std::string::npos) << run.out;
        EXPECT_NE(run.out.find(std::string("the run's files are kept in ") + testing::TempDir() + c.folder, repeat),
                  std::string::npos)
            << run.out;
    }
}

TEST(SoakTool, SceneChangesGoRoundEveryMachineAndDialogAndThroughTheDealtBonusGame) {
    // The machines the packed content holds, as the soak finds them: a scene bundle each.
    const char* bin = std::getenv("MARLOWEN_BIN");
    ASSERT_NE(bin, nullptr);
    std::vector<std::string> machines;
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(bin) / ".." / "packed" / "host" / "Android", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == 14 && name.starts_with("gameservice")) machines.push_back(name.substr(11));
    }
    ASSERT_GT(machines.size(), 1u);
    // Every machine once and one more return, after which growth is judged.
    const int changes = 2 * int(machines.size() + 1);
    const SoakRun run = soak("--seed 9 --scene-changes " + std::to_string(changes) + " --deal-bonus 2");
    EXPECT_EQ(run.status, 0) << run.out;
    for (const std::string& machine : machines)
        EXPECT_NE(run.out.find("(machine " + machine), std::string::npos) << machine << "\n" << run.out;
    EXPECT_NE(run.out.find("(machine 003 and bonus game 2, "), std::string::npos) << run.out;
    // And through every dialog of the lobby: the sign-in at the arrival, one of the others after each return.
    EXPECT_NE(run.out.find("dialog dialog_signin opened and closed"), std::string::npos) << run.out;
    for (const char* dialog : {"dialog_wheel", "dialog_lotto", "dialog_missions", "dialog_mailbox", "dialog_profile",
                               "dialog_social", "dialog_chat", "dialog_ranking", "dialog_pairing"})
        EXPECT_NE(run.out.find(std::string(", ") + dialog), std::string::npos) << dialog << "\n" << run.out;
    EXPECT_NE(run.out.find("after every machine once: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("passed"), std::string::npos) << run.out;
}

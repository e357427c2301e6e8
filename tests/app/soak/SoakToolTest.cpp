// marlowen-soak over a short while of game time: a random player under faults, judged by the soak; and a hang
// planted in the client is caught and named with the line that repeats it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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

TEST(SoakTool, AShortRunUnderFaultsPlaysInjectsAndJudges) {
    // The run ends on its own, neither crashed nor hung, having played and injected; a finding it makes (a player
    // who cannot get home, a wallet that differs) names itself with the line that repeats it. The faults run on
    // the wall clock, so whether a short run meets one of the open findings varies: the test holds the soak to its
    // verdict, not the game to a pass.
    const SoakRun run = soak("--seed 11 --minutes 0.5");
    ASSERT_TRUE(run.status == 0 || run.status == 1) << run.out;
    EXPECT_NE(run.out.find("inject "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("visited scenes:"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("injected:"), std::string::npos) << run.out;
    if (run.status == 0) {
        EXPECT_NE(run.out.find("home: "), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("passed"), std::string::npos) << run.out;
    } else {
        EXPECT_NE(run.out.find("FAIL at game time"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("repeat: marlowen-soak --seed 11 --minutes 0.5"), std::string::npos) << run.out;
    }
}

TEST(SoakTool, APlantedHangFailsWithTheLineThatRepeatsIt) {
    const SoakRun run = soak("--seed 5 --minutes 2 --plant hang --hang-seconds 10");
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_NE(run.out.find("FAIL hang"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("repeat: marlowen-soak --seed 5 --minutes 2 --plant hang"), std::string::npos) << run.out;
}

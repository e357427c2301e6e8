// marlowen-bench runs its screens to the end and prints every figure it promises, one "name value" a line. The
// values are the benchmark's business; here only that each is there and is a number. A short run takes one screen
// of each kind: the map, a machine, the big win and a bonus game.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

TEST(BenchTool, AShortRunPrintsEveryFigure) {
    const char* bin = std::getenv("MARLOWEN_BIN");
    ASSERT_NE(bin, nullptr);
    const std::string command =
        std::string(bin) + "/marlowen-bench --frames 10 --screens map,machine3,big-win,bonus1 2>/dev/null";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    const int raw = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << out;

    std::map<std::string, double> figures;
    std::istringstream lines(out);
    std::string name;
    double value = 0;
    while (lines >> name >> value) figures[name] = value;
    for (const char* wanted :
         {"frame_vs_floor", "logic_vs_floor", "hitch_vs_floor", "draw_calls", "peak_rss_mb", "floor_ms",
          "launch_to_first_frame_s", "enter_machine_s", "server_start_s", "heaviest_bonus", "map_turning_frame_ms",
          "machine03_spin_frame_ms", "machine03_enter_s", "big_win05_frame_ms", "bonus1_frame_ms", "bonus1_hitch_ms"}) {
        ASSERT_TRUE(figures.contains(wanted)) << wanted << " missing from:\n" << out;
        EXPECT_GT(figures[wanted], 0) << wanted;
    }
}

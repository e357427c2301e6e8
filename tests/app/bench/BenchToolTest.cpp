// marlowen-bench runs its screens to the end and prints every figure it promises, one "name value" a line. The
// values are the benchmark's business; here only that each is there and is a number. A short run takes one screen
// of each kind: the map, a machine, the big win, a bonus game, a game's own feature, a lobby dialog, the guide's mask
// and the screens at rest. A stop signal ends a run at once
// and cleanly.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

TEST(BenchTool, AShortRunPrintsEveryFigure) {
    const char* bin = std::getenv("MARLOWEN_BIN");
    ASSERT_NE(bin, nullptr);
    // Its complaints go to a file of their own, so that a failed run says why without mixing into the figures.
    const std::filesystem::path errors = std::filesystem::path(testing::TempDir()) / "bench-errors.txt";
    const std::string command = std::string(bin) +
                                "/marlowen-bench --frames 10 --rest-seconds 1 --screens "
                                "map,machine3,big-win5,bonus1,feature12_respins,dialog_ranking,guide_mask,rest "
                                "2>'" +
                                errors.string() + "'";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    const int raw = pclose(pipe);
    std::ostringstream complaints;
    complaints << std::ifstream(errors).rdbuf();
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << out << complaints.str();

    std::map<std::string, double> figures;
    std::istringstream lines(out);
    std::string name;
    double value = 0;
    while (lines >> name >> value) figures[name] = value;
    for (const char* wanted : {"frame_vs_floor",
                               "logic_vs_floor",
                               "hitch_vs_floor",
                               "draw_calls",
                               "peak_rss_mb",
                               "floor_ms",
                               "launch_to_first_frame_s",
                               "enter_machine_s",
                               "server_start_s",
                               "heaviest_bonus",
                               "map_turning_frame_ms",
                               "machine03_spin_frame_ms",
                               "machine03_enter_s",
                               "big_win05_frame_ms",
                               "bonus1_frame_ms",
                               "bonus1_hitch_ms",
                               "feature12_respins_frame_ms",
                               "dialog_ranking_frame_ms",
                               "guide_mask_frame_ms",
                               "rest_title_cores",
                               "rest_map_cores",
                               "rest_machine_cores"}) {
        ASSERT_TRUE(figures.contains(wanted)) << wanted << " missing from:\n" << out;
        EXPECT_GT(figures[wanted], 0) << wanted;
    }
}

namespace {

/// The processes whose parent is `parent`.
std::vector<pid_t> childrenOf(pid_t parent) {
    std::vector<pid_t> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream status(entry.path() / "status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("PPid:", 0) == 0 && std::atoi(line.c_str() + 5) == parent)
                children.push_back(std::stoi(name));
    }
    return children;
}

}  // namespace

// The signal comes once the window is open and a practice server runs; the run must end at once by that signal,
// its servers stopped and its folders gone. Before, the window took the signal as a close request and the bench
// waited on for its screens.
TEST(BenchTool, AStopSignalEndsTheRunAndLeavesNothingBehind) {
    const char* bin = std::getenv("MARLOWEN_BIN");
    ASSERT_NE(bin, nullptr);
    const std::filesystem::path tmp = std::filesystem::temp_directory_path();
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        int err[2];
        ASSERT_EQ(pipe(err), 0);
        const std::string program = std::string(bin) + "/marlowen-bench";
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            dup2(err[1], STDERR_FILENO);
            close(err[0]);
            const int none = ::open("/dev/null", O_WRONLY);
            dup2(none, STDOUT_FILENO);
            execl(program.c_str(), program.c_str(), "--screens", "bonuses", nullptr);
            _exit(127);
        }
        close(err[1]);
        std::string said;
        std::vector<pid_t> servers;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        bool signalled = false;
        for (;;) {
            pollfd wait{err[0], POLLIN, 0};
            if (std::chrono::steady_clock::now() > deadline) break;
            if (poll(&wait, 1, 100) > 0) {
                char buffer[4096];
                const ssize_t n = read(err[0], buffer, sizeof buffer);
                if (n <= 0) break;  // the bench has ended
                said.append(buffer, size_t(n));
            }
            if (!signalled && said.find("drawing with") != std::string::npos) {
                servers = childrenOf(pid);
                if (!servers.empty()) {
                    kill(pid, signal);
                    signalled = true;
                    deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
                }
            }
        }
        close(err[0]);
        const bool ended = std::chrono::steady_clock::now() <= deadline;
        if (!ended) kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(signalled) << said;
        EXPECT_TRUE(ended) << "still running 30 s after the signal\n" << said;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status << "\n" << said;
        for (const pid_t server : servers) EXPECT_NE(kill(server, 0), 0) << "process " << server << " left running";
        for (const auto& entry : std::filesystem::directory_iterator(tmp))
            EXPECT_FALSE(entry.path().filename().string().starts_with("marlowen-bench-" + std::to_string(pid)))
                << entry.path() << " left behind";
    }
}

// marlowen-drive itself: a script on standard input, one answer a line, and the exit status.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A status of -1 means that the tool was not run or did not end by exiting; an exit status is
// never negative, so the two cannot be confused.
struct DriveRun {
    std::string out;
    int status = -1;
};

// Runs the tool once in a home of its own and collects what it answers. Without MARLOWEN_BIN the
// result is the default one, and the callers' status checks fail instead of passing unnoticed.
DriveRun drive(const std::string& script, const std::string& arguments = {}) {
    const char* bin = std::getenv("MARLOWEN_BIN");
    if (!bin) return {};
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char home[] = "/tmp/marlowen-drive-test-XXXXXX";
    if (!mkdtemp(home)) return {};
    std::filesystem::create_directories(std::filesystem::path(home) / "config");
    std::ofstream(std::filesystem::path(home) / "config" / "settings.ini") << "start-scene = gallery\n";
    const std::string input = std::string(home) + "/script";
    // The temporary stream is closed at the end of the statement, so the script is complete on
    // disk before the shell opens it.
    std::ofstream(input) << script;
    // Only standard output reaches the pipe. Standard error goes to a file in the home, so log
    // lines cannot mix with the answers compared.
    const std::string command = std::string(bin) + "/marlowen-drive --home " + home + " " + arguments + " < " + input +
                                " 2>" + home + "/stderr";
    DriveRun run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
        // pclose returns a wait status, not the exit code; a tool killed by a signal gives -1.
        const int raw = pclose(pipe);
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::filesystem::remove_all(home);
    return run;
}

TEST(DriveTool, AnswersEveryCommandAndFailsWhenOneFailed) {
    // Seven commands get six answers: quit is answered and ends the script, so the last text is
    // never run.
    const DriveRun good = drive(
        "# comments and blank lines are skipped\n\n"
        "text MusicState\nclick MusicToggle\ntext MusicState\nframes 3\ntree Tabs\nquit\ntext MusicState\n");
    EXPECT_EQ(good.out,
              "ok Music on\nok\nok Music off\nok\n"
              "ok Tabs[TabLobby[Off On Label] TabFriends[Off On Label] TabMail[Off On Label] TabState]\nok\n");
    EXPECT_EQ(good.status, 0);

    // A failed command does not stop the script. The third line is still answered, and the
    // failures show in the exit status at the end.
    const DriveRun bad = drive("click Controls/Caption\npress MusicToggle\ntext MusicState\n");
    EXPECT_EQ(bad.out,
              "error 'Controls/Caption' takes no press at its centre\nerror unknown command 'press'\nok Music on\n");
    EXPECT_EQ(bad.status, 1);

    // A control that is shown but takes no clicks: a click that does nothing is no success, and being ready for
    // one is more than being on screen.
    const DriveRun refused =
        drive("click BtnDisabled\nwait BtnDisabled 0.2\nready BtnDisabled 0.2\nready MusicToggle 0.2\n");
    EXPECT_EQ(refused.out,
              "error 'BtnDisabled' took no click: it is not interactable (yet)\nok\n"
              "error 'BtnDisabled' was on screen but took no clicks within 0.2 s\nok\n");
    EXPECT_EQ(refused.status, 1);
}

TEST(DriveTool, ShotsTakeTheSizeAsked) {
    const auto png = std::filesystem::temp_directory_path() / "marlowen-drive-test-shot.png";
    const DriveRun run = drive("shot " + png.string() + "\n", "--size 1680x720 --seed 7");
    EXPECT_EQ(run.out, "ok " + png.string() + "\n");
    EXPECT_EQ(run.status, 0);
    std::ifstream in(png, std::ios::binary);
    // Zeroed, so a shot that was never written reads as size 0 by 0 and fails the checks.
    char header[24] = {};
    in.read(header, sizeof header);
    std::filesystem::remove(png);
    // A PNG's header chunk holds the width and height, big-endian, from byte 16.
    auto number = [&](int at) {
        // The casts matter where char is signed. 1680 is stored as 0, 0, 6, 0x90, which gives 6 *
        // 256 + 144; without the cast, 0x90 would count as -112.
        return (uint8_t(header[at]) << 24) | (uint8_t(header[at + 1]) << 16) | (uint8_t(header[at + 2]) << 8) |
               uint8_t(header[at + 3]);
    };
    EXPECT_EQ(number(16), 1680);
    EXPECT_EQ(number(20), 720);
}

TEST(DriveTool, ABadOptionIsOneLine) {
    const DriveRun run = drive("", "--size 12by9");
    EXPECT_EQ(run.out, "");
    // Status 2 tells a bad option from status 1, a script in which a command failed.
    EXPECT_EQ(run.status, 2);
}

}  // namespace

// marlowen-drive: the real client, driven by commands read from standard input, one a line; each is answered with
// one line on standard output that starts with "ok" or "error". Blank lines and lines starting with '#' are skipped.
// The exit status is non-zero when any command failed or any error was logged.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "app/Journey.h"
#include "app/Settings.h"

namespace {

// Footer of the --help text. The driver interprets the commands itself, so a command changed there
// has to be changed in this table by hand.
constexpr const char* kCommands = R"(Commands (NAME is an object's name or path, in double quotes when it holds blanks):
  tree [NAME]          the active objects (below NAME), as Name[Child Child[...]]
  click NAME           press and release at its centre, through hit-testing (covered, or nothing took the
                       click: an error)
  hold NAME SECONDS    press, keep pressed for that game time, release
  drag NAME DX DY      press at its centre, move by DX, DY reference pixels (x right, y up), release
  type TEXT            the rest of the line typed into the selected field
  key KEY              escape, return, backspace, delete, left, right, home, end, tab
  wait NAME [SECONDS]  run frames until it is on screen; an error after SECONDS (10) of game time
  ready NAME [SECONDS] the same, until it also takes clicks: interactable, uncovered and standing still
  text NAME            the text it shows
  frames N             run N frames
  shot FILE.png        draw a frame and save the screen
  quit                 end
Without SDL_VIDEODRIVER set it draws offscreen, at --size pixels.)";

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"marlowen-drive: the Marlowen client driven by commands on standard input."};
    cli.footer(kCommands);
    app::Journey::Options options;
    app::addClientOptions(cli, options.client);
    std::string size = "1280x720";
    // The options are bound by reference: parsing writes straight into these variables, and an
    // option that is not given leaves its variable as it was. The default in brackets is only help
    // text and must be kept equal to the real one.
    cli.add_option("--seed", options.seed, "seed of the game's random source, particles and shakes (1)");
    cli.add_option("--guide", options.guide,
                   "novice-guide progress of a new player: 1 walks the guide from its start, 200 or 300 from a "
                   "lesson, 500 finished (500)")
        ->check(CLI::Range(0, 500));
    cli.add_option("--size", size, "window size, WIDTHxHEIGHT (1280x720)");
    cli.add_flag("--real-time", options.realTime,
                 "follow the wall clock and draw as the game does (fewer frames at rest), instead of stepped time");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help as a ParseError with exit code 0, and cli.exit prints the help for
        // it. Real usage errors end with 2, which sets them apart from the 1 of a failed start or
        // run.
        if (e.get_exit_code() == 0) return cli.exit(e);
        std::fprintf(stderr, "marlowen-drive: %s\n", e.what());
        return 2;
    }
    const auto window = app::parseSize(size);
    if (!window) {
        std::fprintf(stderr, "marlowen-drive: --size '%s' is not WIDTHxHEIGHT\n", size.c_str());
        return 2;
    }
    options.size = *window;
    // The last argument 0 keeps a value the caller has set. SDL reads the variable when its video
    // starts, so this has to come before the Journey is built.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);

    // Declared outside the try block so that it lives through the command loop; only failures of
    // construction are caught here.
    std::unique_ptr<app::Journey> journey;
    try {
        journey = std::make_unique<app::Journey>(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "marlowen-drive: %s\n", e.what());
        return 1;
    }
    engine::Driver& driver = journey->driver();
    std::string line;
    // The quit checks come before getline, so after a quit the loop ends without waiting for
    // another line.
    while (!driver.quitRequested() && !journey->client().quitting() && std::getline(std::cin, line)) {
        // The blank test also catches the empty line, so front() has a character to read. A '#'
        // counts only in the first column.
        if (line.find_first_not_of(" \t\r") == std::string::npos || line.front() == '#') continue;
        // endl flushes each answer; a program that waits on a pipe for it before sending its next
        // command would otherwise hang.
        std::cout << driver.run(line).line() << std::endl;
    }
    const auto errors = driver.loggedErrors();
    if (!errors.empty()) {
        std::fprintf(stderr, "marlowen-drive: %zu error(s) logged, the first: %s\n", driver.loggedErrorCount(),
                     errors.front().c_str());
    }
    return driver.failures() > 0 || !errors.empty() ? 1 : 0;
}

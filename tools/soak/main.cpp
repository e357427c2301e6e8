// marlowen-soak: the real client played by a random player for a long while of game time, against the practice
// server behind a line and an asset host that fail; or, with --scene-changes, memory and live objects measured
// over many scene changes; or, with --kills, the client and the server killed at random moments. Prints what it
// did and, on a failure, the command that repeats it; exits non-zero on any failure.
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "Kills.h"
#include "Soak.h"
#include "server/games/Games.h"

// Reads the command line into one set of options, then hands control to a single run and returns
// that run's result as the exit code. The modes are not declared as excluding each other, so the
// order of the tests at the end decides which one wins.
int main(int argc, char** argv) {
    CLI::App cli{"marlowen-soak: the Marlowen client under a random player and faults, for a long while of game time."};
    soak::SoakOptions options;
    // Zero stands for "not asked for". The range check on the option starts at 2, so no accepted
    // value can be mistaken for it; `kills` works the same way with a range from 1.
    int sceneChanges = 0;
    int kills = 0;
    cli.add_option("--seed", options.seed, "seed of the player, the faults and the game (1)");
    cli.add_option("--minutes", options.minutes, "minutes of game time on the stepped clock (10)")
        ->check(CLI::Range(0.1, 100000.0));
    cli.add_option("--wall-minutes", options.wallMinutes,
                   "start no storm after this many minutes of wall time, and end there (no limit)")
        ->check(CLI::Range(0.0, 100000.0));
    cli.add_option("--packed", options.packed, "the packer's output (beside the program)");
    cli.add_option("--work", options.work, "folder for the run's homes (the temporary folder)");
    cli.add_option("--plant", options.plant,
                   "plant a fault in the client to see it caught: hang, crash, stuck or error (one no fault explains)")
        ->check(CLI::IsMember({"hang", "crash", "stuck", "error"}));
    cli.add_option("--hang-seconds", options.hangSeconds, "wall seconds without a finished frame that fail (120)")
        ->check(CLI::Range(1.0, 3600.0));
    cli.add_flag("--hang-stacks", options.hangStacks, "on a hang, print every thread's stack (needs gdb)");
    cli.add_option("--scene-changes", sceneChanges,
                   "instead: this many scene changes between the map and every machine in turn, memory and objects "
                   "measured")
        ->check(CLI::Range(2, 100000));
    // Giving this alone does not select the scene-change run, since the choice below looks only at
    // `sceneChanges`.
    cli.add_option("--deal-bonus", options.sceneBonus,
                   server::games::practiceHelp({server::games::Practice::Bonus, "--deal-bonus", 7,
                                                "with --scene-changes: every spin of {} deals this bonus game, played "
                                                "at each visit to the game's own machine"}))
        ->check(CLI::Range(1, 7));
    cli.add_option("--kills", kills, "instead: kill the client or the server at random moments this many times")
        ->check(CLI::Range(1, 100000));
    // An empty `home` marks an ordinary run. The empty group name on these four options keeps them
    // out of the help text, though they still parse.
    soak::KilledClient killed;
    cli.add_option("--kill-child", killed.home, "(the client of a kill run, in this home)")->group("");
    cli.add_option("--gateway", killed.gateway, "(the kill run's gateway)")->group("");
    cli.add_option("--assets", killed.assets, "(the kill run's asset host)")->group("");
    cli.add_option("--accounts", killed.accounts, "(the kill run's account service)")->group("");
    // The delimiter lets one argument carry several names: `line-delay,server-kill` arrives as two
    // entries.
    cli.add_option("--faults", options.faults,
                   "only these kinds of fault, by the names the run prints (line-delay, ..., server-bad-replies, "
                   "server-kill)")
        ->delimiter(',');
    cli.add_option("--keep-replies", options.keepReplies,
                   "the server writes the lobby's messages 12 to 253 it sends into this folder (the first corpus of "
                   "fuzz-feature_messages)");
    cli.add_flag("--verbose", options.verbose, "print every action of the player");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 also reports `--help` by throwing, with exit code 0; `cli.exit` then prints the
        // help and returns 0.
        if (e.get_exit_code() == 0) return cli.exit(e);
        std::fprintf(stderr, "marlowen-soak: %s\n", e.what());
        // Differs from the 3 with which `Watchdog` ends a hung process, so a caller can tell a bad
        // command line from a hang.
        return 2;
    }
    // The last argument, 0, keeps a value already in the environment, so a caller can still choose
    // another driver. It has to come before the runs, because SDL reads the variable when its
    // video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Tested first, so a process given `--kill-child` acts as the client even if `--kills` is also
    // present.
    if (!killed.home.empty()) return soak::runKilledClient(options, killed);
    // With `--scene-changes 10 --kills 5`, only the scene changes run.
    if (sceneChanges > 0) return soak::runSceneChanges(options, sceneChanges);
    if (kills > 0) return soak::runKills(options, kills);
    return soak::runSoak(options);
}

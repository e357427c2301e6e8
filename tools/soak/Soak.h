#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/Journey.h"

namespace soak {

class Faults;
class Monkey;

/// The soak's settings: what `marlowen-soak` reads from its command line.
struct SoakOptions {
    uint64_t seed = 1;
    double minutes = 10;           // game time on the stepped clock
    std::filesystem::path packed;  // the packer's output; empty: beside the program
    std::filesystem::path work;    // where homes go; empty: the temporary folder
    std::string plant;         // "hang", "crash", "stuck" or "error": a fault planted in the client, to see it caught
    bool verbose = false;      // every action and fault, not only faults and scene changes
    double hangSeconds = 120;  // wall seconds without a finished frame that count as a hang
    bool hangStacks = false;   // on a hang, print every thread's stack (through gdb) before ending
    double homeSeconds = 240;  // game seconds a player has to get home once the faults stop
    // ... and at least this much wall time: the client's retries, the asset host and the proxies live in wall time,
    // while on a quiet screen the stepped clock can run 240 s in a few wall seconds
    double homeWallSeconds = 60;
    double wallMinutes = 0;  // >0: no further storm once this much wall time has passed (the run then ends)
    int sceneBonus = 0;      // scene changes: >0, the bonus game dealt on every spin of the games that deal one
    std::vector<std::string> faults;    // the kinds of fault drawn, by name; empty: every kind
    std::filesystem::path keepReplies;  // non-empty: the server writes the lobby's newer messages here
};

/// The long run under faults: a random player plays the real client against the practice server while the line,
/// the asset host and the server fail, in storms of faults with calm between them. After each storm the player must
/// get back to the lobby or the login screen, and in the lobby the wallet must be the server's. Returns the exit
/// status (0: passed); prints what it visited and injected, and on a failure the command that repeats it.
int runSoak(const SoakOptions& options);

/// Memory and the count of live objects over `changes` scene changes between the map and every machine in turn
/// (through the bonus game `options.sceneBonus` where it is dealt): prints both at each return to the map and fails
/// when they grow once every machine has been entered. Returns the exit status.
int runSceneChanges(const SoakOptions& options, int changes);

}  // namespace soak

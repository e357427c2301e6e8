#pragma once
#include <cstdint>
#include <string>
#include <vector>

/// One long run of a machine on auto spin against its own practice server, on the stepped clock: it fails on an
/// error report, a logged error, auto spin stopping early, or a wallet that differs from the server's at the end.
struct SoakRun {
    int game = 3;
    uint64_t seed = 1;
    /// Plays for diamonds as a gem machine (the player starts with enough of them).
    bool gems = false;
    /// Spins when MARLOWEN_SOAK_SPINS does not say.
    int defaultSpins = 150;
    /// MARLOWEN_SOAK_SPINS sets the count; false always plays `defaultSpins`.
    bool soak = true;
    /// Frames a spin may take at most, its big win and free games included.
    int framesPerSpin = 600;
    /// More options for the practice server (its practice dealings).
    std::vector<std::string> serverArguments;
};

void runAutoSpinSoak(const SoakRun& run);

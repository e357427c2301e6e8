#pragma once
#include <cstdint>
#include <optional>
#include <span>

namespace base {

/// One whole spin result as a game's rules read it at a bet, the way its machine reads it.
struct SpinReading {
    int64_t win = 0;           // what the rules pay
    bool startsBonus = false;  // the board starts a bonus game
    int freeGames = 0;         // free games won, retriggers included
    bool ownFeature = false;   // the game's own feature (`ResultReading::ownFeature`) shows
    bool respins = false;      // winning cells were held while the others spun again
    bool scatters = false;     // scatters paid, wherever they lay
    int laterBonusGames = 0;   // bonus games the spin starts after the first (each asked for with its own [19])
};

/// How a game's rules read what its game service sends: a spin result at a bet (none when it is not whole or breaks
/// a promise of the rules), and whether a login message is whole with a board that starts no feature. Each game
/// declares one, `kReading`, in its rules; the practice server's dealer of the game names it beside its big-win rule,
/// and every dealer is held to its game's reading over long seeded runs.
struct ResultReading {
    std::optional<SpinReading> (*spin)(std::span<const uint8_t> result, int64_t bet) = nullptr;
    bool (*login)(std::span<const uint8_t> login) = nullptr;
    /// A feature of the game's own that long runs must show now and then (`SpinReading::ownFeature`), or none.
    const char* ownFeature = nullptr;
};

}  // namespace base

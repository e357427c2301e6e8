// Each machine the practice server deals on auto spin for a long run on the stepped clock (SoakRun.h), a VIP room
// for diamonds as a gem machine. MARLOWEN_SOAK_SPINS sets the count (default 150), MARLOWEN_SOAK_SEED the seeds'
// base (default 2000; each machine adds its number), so a long run can try other deals. Beside them, the runs of
// their own (kOwnRuns): a game whose spins are long plays fewer of them, and a forced feature plays out inside its
// paid spin on a server that deals it every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "SoakRun.h"
#include "app/Client.h"
#include "server/games/Games.h"

namespace {

/// A run of its own: a machine on a server with these practice settings, for `spins` spins. A plain run (no
/// settings) stands in for its game's runs among every machine's, and MARLOWEN_SOAK_SPINS sets its count; a forced
/// run always plays `spins`. A free game, a respin or a free spin is no spin of its own.
struct OwnRun {
    const char* name;
    int machine;
    uint64_t seed;
    bool gems = false;
    std::vector<std::string> practice;
    int spins = 150;
    /// Frames a spin may take at most, its big win and free games included.
    int framesPerSpin = 600;
};

const std::vector<std::string> kRespinsFreeGamesBigWins{"--deal-respins", "--deal-free-games", "--deal-big-wins"};

const OwnRun kOwnRuns[] = {
    // Every spin a big win: each climbs its tiers and hands back to auto spin (game 004 with its animated cell
    // effects, game 005 with the reels that hide under the winning icons).
    {"Game004BigWinsHandBackToAutoSpin", 44, 2044, false, {"--deal-big-wins"}, 3, 3000},
    {"Game005BigWinsHandBackToAutoSpin", 47, 2047, false, {"--deal-big-wins"}, 3, 3000},
    // Each spin's rounds cascade, its charges call the dice bonus in the middle of the sequence and the big win ends
    // it.
    {"Game009BonusesAndBigWinsPlayOutInsideTheirAutoSpins",
     9,
     2109,
     false,
     {"--deal-bonus", "1", "--deal-big-wins"},
     3,
     9000},
    // The day dress for coins, the night dress (machine 060) as a gem machine, and free games on every paid spin.
    {"Game010EndsOnTheServersWallet", 10, 2010, false, {}, 40},
    {"Game010AsAGemMachineEndsOnTheServersDiamonds", 60, 2060, true, {}, 20},
    {"Game010FreeGamesPlayOutInsideTheirPaidSpin", 10, 2011, false, {"--deal-free-games"}, 3, 9000},
    // Frozen Fortune and its second dress, Desert Oasis (machine 035), and every paid spin holding a win, winning free
    // games and being a big win.
    {"Game012EndsOnTheServersWallet", 12, 2012, false, {}, 40, 3600},
    {"Game012InItsSecondDressEndsOnTheServersWallet", 35, 2035, false, {}, 30, 3600},
    {"Game012RespinsFreeGamesAndBigWinsPlayOutInsideTheirPaidSpin", 12, 2013, false, kRespinsFreeGamesBigWins, 2,
     12000},
    // Sushi Bar, whose cascades pause between their steps, and every paid spin a tray of lobsters with four bento
    // boxes: the cascade, the dice bonus from its last board and the big win.
    {"Game015EndsOnTheServersWallet", 15, 2015, false, {}, 40, 6000},
    {"Game015BonusesAndBigWinsPlayOutInsideTheirAutoSpins",
     15,
     2115,
     false,
     {"--deal-bonus", "1", "--deal-big-wins"},
     3,
     12000},
    // Nesting Dolls, whose plates pass in waves and whose steps open every doll, and every paid spin a plate of amber
    // dolls alone with a golden doll that closes on its third step: the cascade, the bonus game inside it and the
    // big win.
    {"Game016EndsOnTheServersWallet", 16, 2016, false, {}, 40, 6000},
    {"Game016BonusesAndBigWinsPlayOutInsideTheirAutoSpins",
     16,
     2116,
     false,
     {"--deal-bonus", "1", "--deal-big-wins"},
     3,
     15000},
    // Each paid spin shows a 9 (its specials locked for a respin), wins free games with a line of 8s and is a big win.
    {"Game017RespinsFreeGamesAndBigWinsPlayOutInsideTheirPaidSpin", 17, 2017, false, kRespinsFreeGamesBigWins, 2,
     12000},
    // Snow Field, whose rounds pause between their shattering and the next check, and every paid spin a run holding
    // a bonus version down its first reel with a row of penguins across the middle: the bonus game inside the first
    // round, the rounds of refills and the big win.
    {"Game018EndsOnTheServersWallet", 18, 2018, false, {}, 40, 6000},
    {"Game018BonusesAndBigWinsPlayOutInsideTheirAutoSpins",
     18,
     2118,
     false,
     {"--deal-bonus", "1", "--deal-big-wins"},
     3,
     12000},
    // Vampire Night (machine 076): each paid spin's bonus symbols call the dice bonus before its lines explode and
    // cascade, and the big win ends it.
    {"Game011BonusesCascadesAndBigWinsPlayOutInsideTheirAutoSpins",
     76,
     2076,
     false,
     {"--deal-bonus", "1", "--deal-big-wins"},
     3,
     9000},
    // Stairway to Gold and its second dress, Shrine of Lanterns (machine 024), whose wins show one after another,
    // and every paid spin a bonus path beside a big win's paths and scatters: the wins, the dice bonus and the big
    // win.
    {"Game014EndsOnTheServersWallet", 14, 2014, false, {}, 150, 3600},
    {"Game014InItsSecondDressEndsOnTheServersWallet", 24, 2024, false, {}, 150, 3600},
    {"Game014BonusScattersAndBigWinsPlayOutInsideTheirAutoSpins",
     14,
     2114,
     false,
     {"--deal-bonus", "1", "--deal-big-wins", "--deal-scatters"},
     3,
     12000},
    // For coins and for diamonds, and the wheel bonus (which plays itself once no punch comes), its free games and the
    // big win on every paid spin.
    {"Game023EndsOnTheServersWallet", 23, 2023},
    {"Game023AsAGemMachineEndsOnTheServersDiamonds", 23, 2123, true},
    {"Game023WheelBonusFreeGamesAndBigWinsPlayOutInsideTheirPaidSpin",
     23,
     2223,
     false,
     {"--deal-wheel-bonus", "--deal-free-games", "--deal-big-wins"},
     2,
     12000},
    // Safari Duel and its second dress Jungle Duel (machine 045), whose middle reel is held back on a forecast, and
    // every paid spin three trophies on the top row under a middle row of hunters through three wilds: the lines of
    // both sides, the bonus game and the big win for the line win after it.
    {"Game029EndsOnTheServersWallet", 29, 2029, false, {}, 40, 3600},
    {"Game029InItsSecondDressEndsOnTheServersWallet", 45, 2045, false, {}, 40, 3600},
    {"Game029BonusesAndBigWinsPlayOutInsideTheirAutoSpins",
     45,
     2129,
     false,
     {"--deal-bonus", "1", "--deal-big-wins"},
     3,
     12000},
    // Raging Bull for coins and for diamonds, its second dress Lucky 88 (machine 088), and every paid spin respinning
    // its middle reel and filling the meter: the collected bull, the intro and the free spins.
    {"Game033EndsOnTheServersWallet", 33, 2033, false, {}, 60, 3600},
    {"Game033ForDiamondsEndsOnTheServersWallet", 33, 2034, true, {}, 30, 3600},
    {"Game033InItsSecondDressEndsOnTheServersWallet", 88, 2088, false, {}, 40, 3600},
    {"Game033RespinsAndFreeSpinsPlayOutInsideTheirPaidSpin",
     33,
     2035,
     false,
     {"--deal-respins", "--deal-free-games"},
     2,
     12000},
};

/// A game with a plain run of its own plays no run among every machine's.
bool hasRunsOfItsOwn(const server::games::DealerKind& kind) {
    return std::ranges::any_of(kOwnRuns, [&](const OwnRun& run) {
        return run.practice.empty() && std::ranges::find(kind.machines, run.machine) != kind.machines.end();
    });
}

int seedBase() {
    const char* text = std::getenv("MARLOWEN_SOAK_SEED");
    return text && *text ? std::atoi(text) : 2000;
}

/// Every machine of every registered dealer but those of the games with plain runs of their own, in the registry's
/// order.
std::vector<int> soakedMachines() {
    std::vector<int> machines;
    for (const server::games::DealerKind& kind : server::games::dealerKinds())
        if (!hasRunsOfItsOwn(kind)) machines.insert(machines.end(), kind.machines.begin(), kind.machines.end());
    return machines;
}

/// A VIP room: a row of the gem lobby, whose second column is the machine.
bool isGemMachine(int machine) {
    std::ifstream table(app::defaultPackedDir() / "host" / "readGemLobby.ver");
    for (std::string line; std::getline(table, line);) {
        const size_t first = line.find('\t');
        if (first != std::string::npos && std::atoi(line.c_str() + first + 1) == machine) return true;
    }
    return false;
}

class AutoSpinSoak : public ::testing::TestWithParam<int> {};
class OwnRunSoak : public ::testing::TestWithParam<OwnRun> {};

}  // namespace

TEST_P(AutoSpinSoak, AutoSpinsEndWithoutAReportAndOnTheServersWallet) {
    const int machine = GetParam();
    runAutoSpinSoak({.game = machine, .seed = uint64_t(seedBase() + machine), .gems = isGemMachine(machine)});
}

INSTANTIATE_TEST_SUITE_P(Machines, AutoSpinSoak, ::testing::ValuesIn(soakedMachines()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Machine" + std::to_string(info.param);
                         });

TEST_P(OwnRunSoak, AutoSpinsEndWithoutAReportAndOnTheServersWallet) {
    const OwnRun& row = GetParam();
    runAutoSpinSoak({.game = row.machine,
                     .seed = row.seed,
                     .gems = row.gems,
                     .defaultSpins = row.spins,
                     .soak = row.practice.empty(),
                     .framesPerSpin = row.framesPerSpin,
                     .serverArguments = row.practice});
}

INSTANTIATE_TEST_SUITE_P(OwnRuns, OwnRunSoak, ::testing::ValuesIn(kOwnRuns),
                         [](const ::testing::TestParamInfo<OwnRun>& info) { return std::string(info.param.name); });

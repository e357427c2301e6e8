// Each machine the practice server deals on auto spin for a long run on the stepped clock (SoakRun.h), a VIP room
// for diamonds as a gem machine. MARLOWEN_SOAK_SPINS sets the count (default 150), MARLOWEN_SOAK_SEED the seeds'
// base (default 2000; each machine adds its number), so a long run can try other deals.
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

/// Games whose machines have runs of their own: game 010's free games, game 012's respin chains and game 033's free
/// spins make a spin long, so their dresses play fewer spins, and their features once more on a server that deals
/// them; game 023 plays for coins and for diamonds, and its wheel bonus with its free games (Game010SoakTest.cpp,
/// Game012SoakTest.cpp, Game023SoakTest.cpp, Game033SoakTest.cpp).
constexpr int kGamesWithRunsOfTheirOwn[] = {10, 12, 23, 33};

int seedBase() {
    const char* text = std::getenv("MARLOWEN_SOAK_SEED");
    return text && *text ? std::atoi(text) : 2000;
}

/// Every machine of every registered dealer but those of the games above, in the registry's order.
std::vector<int> soakedMachines() {
    std::vector<int> machines;
    for (const server::games::DealerKind& kind : server::games::dealerKinds())
        if (std::ranges::find(kGamesWithRunsOfTheirOwn, kind.game) == std::end(kGamesWithRunsOfTheirOwn))
            machines.insert(machines.end(), kind.machines.begin(), kind.machines.end());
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

}  // namespace

TEST_P(AutoSpinSoak, AutoSpinsEndWithoutAReportAndOnTheServersWallet) {
    const int machine = GetParam();
    runAutoSpinSoak({.game = machine, .seed = uint64_t(seedBase() + machine), .gems = isGemMachine(machine)});
}

INSTANTIATE_TEST_SUITE_P(Machines, AutoSpinSoak, ::testing::ValuesIn(soakedMachines()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Machine" + std::to_string(info.param);
                         });

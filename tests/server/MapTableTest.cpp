// The packed map table against the games the server deals: every machine that machine mode lists has levels on the
// map, every level plays a machine the server deals, a game's skins share its pages, and each level's bets lie on its
// machine's bet grid.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "server/games/Games.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::vector<std::string>> rows(const fs::path& table) {
    std::vector<std::vector<std::string>> out;
    std::ifstream in(table);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        out.push_back(std::move(fields));
    }
    return out;
}

std::vector<int64_t> numbers(const std::string& list) {
    std::vector<int64_t> out;
    std::istringstream split(list);
    for (std::string n; std::getline(split, n, ',');) out.push_back(std::stoll(n));
    return out;
}

TEST(MapTable, EveryListedMachineHasLevelsItsSkinsShareItsPagesAndItsBetsLieOnItsGrid) {
    const char* packed = std::getenv("MARLOWEN_PACKED");
    ASSERT_NE(packed, nullptr) << "MARLOWEN_PACKED is not set (./check sets it)";
    const fs::path host = fs::path(packed) / "host";

    std::map<int, int> gameOf;      // machine -> the game that deals it
    std::map<int, int64_t> stepOf;  // machine -> its dealer's bet step
    std::map<int, std::set<int>> machinesOf;
    for (const auto& kind : server::games::dealerKinds()) {
        const int step = kind.make({})->betStep();
        for (const int machine : kind.machines) {
            gameOf[machine] = kind.game;
            stepOf[machine] = step;
        }
    }
    std::map<int, std::vector<int64_t>> gridOf;  // machine -> its bets in the machine table
    for (const auto& row : rows(host / "readGameMachine.ver")) gridOf[std::stoi(row[0])] = numbers(row[2]);

    std::map<int, std::set<int>> pagesOf;  // machine -> the pages it plays on
    std::map<int, std::set<int>> onPage;   // page -> its machines
    const auto stages = rows(host / "readMaplevel.ver");
    ASSERT_EQ(stages.size(), 108u);
    for (const auto& row : stages) {
        ASSERT_EQ(row.size(), 7u);
        const int stage = std::stoi(row[0]), machine = std::stoi(row[1]), page = (stage - 1) / 6;
        SCOPED_TRACE("stage " + row[0] + ", machine " + row[1]);
        ASSERT_TRUE(gameOf.contains(machine)) << "a level plays a machine the server deals";
        EXPECT_EQ(std::stoi(row[2]), 25000 + machine);
        pagesOf[machine].insert(page);
        onPage[page].insert(machine);
        machinesOf[gameOf[machine]].insert(machine);
        ASSERT_TRUE(gridOf.contains(machine));
        const int64_t gridStep = gridOf[machine][3];
        for (int tier = 3; tier <= 5; ++tier) {
            const auto bets = numbers(row[size_t(tier)]);  // default, min, max, step
            ASSERT_EQ(bets.size(), 4u);
            EXPECT_TRUE(bets[1] <= bets[0] && bets[0] <= bets[2]) << row[size_t(tier)];
            EXPECT_EQ(bets[3] % gridStep, 0) << row[size_t(tier)] << " steps on the machine's grid";
            for (const int64_t bet : bets) {
                EXPECT_EQ(bet % bets[3], 0) << row[size_t(tier)];
                EXPECT_EQ(bet % stepOf[machine], 0) << row[size_t(tier)] << " on the dealer's step";
            }
        }
    }
    EXPECT_EQ(std::stoi(stages[0][1]), 3) << "level 1 plays machine 3";
    for (const auto& [page, machines] : onPage) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        std::set<int> games;
        for (const int machine : machines) games.insert(gameOf[machine]);
        for (const int game : games)
            for (const int machine : machinesOf[game])
                EXPECT_TRUE(machines.contains(machine))
                    << "machine " << machine << " shares game " << game << "'s page";
    }
    for (const auto& row : rows(host / "readLobbys.ver")) {
        const int machine = std::stoi(row[1]);
        if (gameOf.contains(machine))
            EXPECT_TRUE(pagesOf.contains(machine)) << "machine " << machine << " is on the map";
    }
}

}  // namespace

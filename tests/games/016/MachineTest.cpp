// Game 016's machine on a standard panel (a bet of 500): a quiet plate ends on the server's wallet, and results that
// cannot be played to their end (too few plates for the cascade, a colour off the table) end the spin through the
// stalled-spin exit, reported, with the wallet the server's. A small machine made in code: the entry and its plate,
// no pictures or sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DollNodes.h"
#include "base/protocol/GameMessages.h"
#include "core/CoreTypes.h"
#include "core/report/ErrorLogReport.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "games/016/CGameService16Main.h"
#include "games/016/Game016Types.h"
#include "testkit/machine/PanelTest.h"

using namespace GameService016;
using testkit::Node;

namespace {

constexpr uint32_t kBet = 500;

Node machineNode() {
    std::vector<Node> parts{dolls016::templates("Main/", false)};
    for (Node& n : dolls016::plate("Main/")) parts.push_back(std::move(n));
    return Node("Machine").child(Node("Main")
                                     .with("GameService016::CGameService16Main", {{"m_DollPlate", "Main/Plate"}})
                                     .children(std::move(parts)));
}

/// No two neighbours on any line share a colour.
Board quiet() {
    Board b{};
    for (int i = 0; i < MAX_UNIT; ++i) b[size_t(i)] = (i % 6 + 2 * (i / 6)) % 4 + 1;
    return b;
}

class Machine016 : public testkit::PanelTest {
protected:
    Machine016() {
        core::registerCoreTypes();
        registerGame016Types();
        auto& p = makePanel();
        main = testkit::build(world, machineNode(), false).findChild("Main")->getComponent<CGameService16Main>();
        main->setGameControlMgr(&p.object());
        frames(2);
        const base::ByteArray login(std::vector<uint8_t>{base::protocol::kMsgLogin});
        main->NetworkHandle(login);
        main->gameInitialData(login);
    }

    void spin(const std::vector<uint8_t>& body, uint32_t win) { spinAnswered(*main, body, kBet, win); }

    CGameService16Main* main = nullptr;
};

}  // namespace

TEST_F(Machine016, AQuietPlateEndsOnTheWalletAndOneThatCannotBePlayedEndsThroughTheStalledExit) {
    spin(encodeBoards(std::vector<Board>{quiet()}), 0);
    EXPECT_LT(untilWashed(30 * 30), 30 * 30) << "a quiet plate ends";
    EXPECT_EQ(coins(), final);
    EXPECT_TRUE(reports.empty());
    finishSpin();

    // Row 0's first three cells in colour 5 win, and no plate follows; and a colour off the table.
    Board run = quiet();
    for (const int cell : {0, 1, 2}) run[size_t(cell)] = 5;
    auto offTable = encodeBoards(std::vector<Board>{quiet()});
    offTable[1] = 254;
    auto& reporter = world.createObject("Reports").addComponent<core::ErrorLogReport>();
    size_t filed = 0;
    for (const auto& area : {encodeBoards(std::vector<Board>{run}), offTable}) {
        spin(area, 1'000);
        EXPECT_LT(untilWashed(30 * 30), 30 * 30) << "the spin ends";
        EXPECT_EQ(coins(), final);
        EXPECT_TRUE(main->model()->stalled());
        const size_t packets = packetReports(reporter);
        EXPECT_EQ(packets, filed + 1) << "the packet is reported";
        filed = packets;
        finishSpin();
    }
}

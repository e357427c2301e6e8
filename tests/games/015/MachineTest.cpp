// Game 015's machine on a standard panel (a bet of 500): a quiet spin falls out, falls in and ends on the server's
// wallet, and a result of status 1 whose values are cut short (a count below one board, or fewer bytes than its
// count) ends the spin through the stalled-spin exit, reported, with the wallet the server's. A small machine made in
// code: the entry, its view's template and the cell manager, no pictures or sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/protocol/GameMessages.h"
#include "core/CoreTypes.h"
#include "core/report/ErrorLogReport.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "games/015/CGameService015Game.h"
#include "games/015/Game015Types.h"
#include "games/015/rules/Messages.h"
#include "testkit/machine/PanelTest.h"

using namespace GameService015;
using testkit::Node;

namespace {

constexpr uint32_t kBet = 500;

Node machineNode() {
    const auto sequence = [](const std::string& path) {
        return Node(path.substr(path.rfind('/') + 1))
            .rect()
            .with("engine::Image")
            .with("GameCommon::SequenceSpriteAni", {{"m_imgTarget", path}});
    };
    return Node("Machine").child(
        Node("Main")
            .with("GameService015::CGameService015Game",
                  {{"m_prefebView", "Main/Templates/View"}, {"m_tfCanvas", "Main/Canvas"}})
            .children(
                {Node("Templates")
                     .inactive()
                     .child(Node("Cell")
                                .rect()
                                .with("GameService015::CGameService015Unit",
                                      {{"m_imgSushiUnit", "Main/Templates/Cell/Icon"},
                                       {"m_iconFXAni", "Main/Templates/Cell/FX"},
                                       {"m_explosionAni", "Main/Templates/Cell/Boom"}})
                                .children({Node("Icon").rect().with("engine::Image"),
                                           sequence("Main/Templates/Cell/FX"), sequence("Main/Templates/Cell/Boom")}))
                     .child(Node("View")
                                .rect()
                                .with("GameService015::CGameService015View",
                                      {{"m_sushiUnitsMgr", "Main/Templates/View/Units"}})
                                .children({Node("Units").rect().with("GameService015::CGameService015UnitsMgr",
                                                                     {{"m_pfSushiUnit", "Main/Templates/Cell"},
                                                                      {"m_tfFxMgr", "Main/Templates/View/FX"}}),
                                           Node("FX").rect()})),
                 Node("Canvas").rect()}));
}

Board quiet() {
    Board b{};
    for (int i = 0; i < TOTAL_SLOT_NUM; ++i) b[size_t(i)] = (i / SLOT_COLUM + i % SLOT_COLUM) % 2 ? 1 : 2;
    return b;
}

class Machine015 : public testkit::PanelTest {
protected:
    Machine015() {
        core::registerCoreTypes();
        registerGame015Types();
        auto& p = makePanel();
        main = testkit::build(world, machineNode(), false).findChild("Main")->getComponent<CGameService015Game>();
        main->setGameControlMgr(&p.object());
        frames(2);
        const base::ByteArray login(writeLogin(quiet()));
        main->NetworkHandle(login);
        main->gameInitialData(login);
    }

    void spin(const std::vector<uint8_t>& body, uint32_t win) { spinAnswered(*main, body, kBet, win); }

    CGameService015Game* main = nullptr;
};

}  // namespace

TEST_F(Machine015, AQuietSpinEndsOnTheWalletAndOneCutShortEndsThroughTheStalledExit) {
    ASSERT_TRUE(main->view());
    EXPECT_EQ(main->view()->object().parent()->name(), "Canvas") << "the view is made from its template there";
    spin(writeResultBody(quiet(), {}), 0);
    EXPECT_LT(untilWashed(30 * 30), 30 * 30) << "a quiet spin ends";
    EXPECT_EQ(coins(), final);
    EXPECT_TRUE(reports.empty());
    finishSpin();

    // Twenty values in a packet long enough for the head; a count of 30 over the bytes of 25.
    std::vector<uint8_t> few = writeResultBody(quiet(), {});
    few[0] = 0, few[1] = 20;
    std::vector<uint8_t> shortOfBytes = writeResultBody(quiet(), std::vector<int32_t>{1, 2, 3, 4, 5});
    shortOfBytes.resize(shortOfBytes.size() - 2);
    auto& reporter = world.createObject("Reports").addComponent<core::ErrorLogReport>();
    size_t filed = 0;
    for (const auto& body : {few, shortOfBytes}) {
        // The server's wallet says the spin won 1,000, whatever the machine could show.
        spin(body, 1'000);
        EXPECT_LT(untilWashed(30 * 30), 30 * 30) << "the spin ends";
        EXPECT_EQ(coins(), final);
        EXPECT_TRUE(main->model()->stalled());
        const size_t packets = packetReports(reporter);
        EXPECT_EQ(packets, filed + 1) << "the packet is reported";
        filed = packets;
        finishSpin();
    }
}

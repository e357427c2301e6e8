/*
 * Plays the control panel of a slot machine through whole spins and checks the wallet, the bet,
 * the buttons and what happens after a spin. PanelTest builds the panel and moves time on in
 * frames, while the tests stand in for the player and the game. A spin takes the bet and raises
 * `onStartGame`; the game then hands over its result and win and calls `startWashPoint`, after
 * which the win is counted in, the wallet is checked against the server's figure and waiting work
 * is run. The running spin, waiting work, mission mode and recorded statuses are reached through
 * static classes, so a test's order of steps matters.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/board/CBlackBoardMode.h"
#include "core/player/CPlayerMgr.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "slot/Hooks.h"
#include "slot/freespin/CLobbyFreeSpinMgr.h"
#include "slot/mission/CGameControlMission.h"
#include "slot/panel/CBetBtns.h"
#include "slot/panel/UIAllButton.h"
#include "slot/panel/UIFreeSpinTip.h"
#include "slot/panel/UITotalBet.h"
#include "slot/panel/UITotalDoubleBet.h"
#include "testkit/ServiceLink.h"
#include "testkit/machine/PanelTest.h"
#include "ui/buttons/UIButtonLongPress.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/msgbox/MsgBoxData.h"

using namespace testkit;
using slot::CGameControlStructure;
using slot::EDisplayType;
using slot::EProcessType;

namespace {

/// A game that, on each spin, answers with the next of its results and presents each spin's win at once.
struct ScriptedGame {
    // Not owned. It is set by `attach`, which must come before the first `answer`.
    slot::CGameControlMgr* panel = nullptr;
    // The wallet is the server's figure after the spin, with the bet taken and the win added:
    // 100,000 - 500 + 2,400 = 101,900.
    std::vector<std::pair<uint32_t, uint32_t>> results;  // final wallet, win
    int spins = 0;

    // The handler keeps `this`, so the game has to stay where it is for as long as the panel may
    // start a spin.
    void attach(slot::CGameControlMgr& p) {
        panel = &p;
        p.onStartGame.add([this] { ++spins; });
    }
    /// The result of the running spin arrives and the presentation ends.
    void answer(size_t index) {
        // `at` throws when the script has no such result, so a wrong index ends the test and does
        // not read past the list.
        const auto [final, win] = results.at(index);
        panel->setGameResultInfo(PanelTest::result(final, win), final, win);
        // The result and the win must be in place before `startWashPoint`, which begins to settle
        // the spin with what it has by then. A spin without a win leaves the win counter
        // untouched.
        if (win > 0) panel->setTotalWin(int32_t(win));
        panel->startWashPoint();
    }
};

}  // namespace

TEST_F(PanelTest, ASpinTakesTheBetCountsTheWinInAndEndsIdle) {
    auto& p = makePanel();
    EXPECT_EQ(p._iBetMoney(), 500) << "the machine table's default";
    EXPECT_EQ(betText(), "500");
    ScriptedGame game{nullptr, {{100000 - 500 + 2400, 2400}}};
    game.attach(p);
    int washEnds = 0;
    p.onWashScoreEnd.add([&] { ++washEnds; });
    std::vector<bool> home;
    // Records every switch of the home button. The expected list of false, then true, proves that
    // it is locked once and freed once, with no flicker between.
    slot::hooks().setBtnHomeEnable.add([&](bool on) { home.push_back(on); });

    p.allButton()->spinButton()->click();
    EXPECT_TRUE(CGameControlStructure::isPlaying());
    EXPECT_EQ(game.spins, 1);
    // The bet leaves the wallet on the press, before any result is known.
    EXPECT_EQ(coins(), 100000u - 500u);
    EXPECT_FALSE(p.allButton()->spinButton()->interactable());
    EXPECT_FALSE(p.totalBet()->plusButton()->interactable());

    game.answer(0);
    EXPECT_EQ(winText(), "2,400");
    frames(20);  // the flash, then part of the count-up
    // After 20 frames the wallet must lie strictly between 99,500 and 101,900. A win paid in one
    // jump, early or late, would fail one of the two checks.
    EXPECT_GT(coins(), 100000u - 500u);
    EXPECT_LT(coins(), 100000u - 500u + 2400u);
    finishSpin();
    EXPECT_EQ(coins(), 100000u - 500u + 2400u);
    EXPECT_EQ(winText(), "0");
    EXPECT_EQ(washEnds, 1);
    EXPECT_FALSE(CGameControlStructure::isPlaying());
    EXPECT_TRUE(p.allButton()->spinButton()->interactable());
    EXPECT_EQ(home, (std::vector<bool>{false, true}));
    EXPECT_EQ(p.scoreCorrection()._iGamePlayCount(), 1);
}

TEST_F(PanelTest, ASpinPressedBeforeTheMachinesServiceAnsweredItsLoginDoesNotStartAndShowsItWasRefused) {
    // The panel can be on screen before the game's login reply (a message that took the loading overlay down): a
    // spin then would send its request nowhere and hold the machine for good. The press shakes the button, as one on
    // a grey button does, so that it is not lost without a trace.
    auto& p = makePanel();
    ScriptedGame game;
    game.attach(p);
    // Forgets the login reply that the fixture had given, which puts the panel back in the time
    // before the machine's service answered.
    flow::GameNetworkMgr::Destroy();
    engine::Button& spin = *p.allButton()->spinButton();
    spin.setRefusedShake(true);
    const float rest = spin.object().transform().localPosition().x;
    spin.click();
    float widest = 0;
    for (int i = 0; i < 4; ++i) {
        frames(1);
        // Keeps the widest of four frames, because a shaking button may be near its place of rest
        // in any single one.
        widest = std::max(widest, std::abs(spin.object().transform().localPosition().x - rest));
    }
    EXPECT_GT(widest, 2) << "the refused press shook the button";
    frames(30);
    EXPECT_FALSE(CGameControlStructure::isPlaying());
    EXPECT_EQ(game.spins, 0);
    EXPECT_EQ(coins(), 100000u);
    // The refused press must not lock the button, or the second press after the login could not
    // start the spin.
    EXPECT_TRUE(p.allButton()->spinButton()->interactable());

    answerGameLogin();
    p.allButton()->spinButton()->click();
    EXPECT_TRUE(CGameControlStructure::isPlaying());
    EXPECT_EQ(game.spins, 1);
}

TEST_F(PanelTest, AWalletThatDiffersIsReportedAndTakesTheServersFigureOnlyWithThePacket) {
    auto& p = makePanel();
    // With the packet: corrected to the server's wallet.
    p.allButton()->spinButton()->click();
    // The panel expects 99,500 after its bet of 500, so 777,777 is a clear mismatch. The server's
    // figure wins.
    p.setGameResultInfo(result(777777, 0), 777777, 0);
    p.startWashPoint();
    finishSpin();
    EXPECT_EQ(coins(), 777777u);
    // Without it (a game that never handed its result over): reported, the wallet stays.
    p.allButton()->spinButton()->click();
    // No result was handed over for this spin, so there is no server figure to correct to, and
    // only the bet is missing from the wallet: 777,777 - 500.
    p.startWashPoint();
    finishSpin();
    EXPECT_EQ(coins(), 777777u - 500u);
    EXPECT_FALSE(CGameControlStructure::isPlaying());
}

TEST_F(PanelTest, AGiftBoughtDuringASpinIsCountedInTheCheckAndSettledAfterIt) {
    auto& p = makePanel();
    p.allButton()->spinButton()->click();  // 99,500
    // A gift reply as the panel reads it: 18, 2, two ones, the wallet after the purchase in four
    // bytes and the price in three. Here 99,500 - 1,000 = 98,500.
    base::ByteArray gift;
    for (int b : {18, 2, 1, 1}) gift.writeByte(b);
    gift.writeI(98500, 4);
    gift.writeI(1000, 3);
    CGameControlStructure::RevPlayerGiftSuccess(gift);
    EXPECT_EQ(coins(), 98500u) << "the cost leaves at once";
    // The server worked this final out without the gift. The check takes the remembered price of
    // 1,000 off it and gets 98,500, the wallet's own figure, so nothing is corrected.
    p.setGameResultInfo(result(99500, 0), 99500, 0);
    p.startWashPoint();
    finishSpin();
    EXPECT_EQ(coins(), 98500u) << "the gift's final amount, and no correction";
    // The price is remembered for one settlement only. Left in place, it would be taken off the
    // next spin's final as well.
    EXPECT_EQ(p.buyGiftAmount()._GiftCost(), 0u);

    // The server took the next gift before the spin that was on its way: the spin's final holds it already.
    p.allButton()->spinButton()->click();  // 98,000
    base::ByteArray early;
    for (int b : {18, 2, 1, 1}) early.writeByte(b);
    early.writeI(97500, 4);  // 98,500 less the gift, before the spin's bet
    early.writeI(1000, 3);
    CGameControlStructure::RevPlayerGiftSuccess(early);
    // During the spin the price is what counts, not the reply's final: 98,000 - 1,000 = 97,000.
    // Copying 97,500 into the wallet would hand the running spin's bet back.
    EXPECT_EQ(coins(), 97000u);
    p.setGameResultInfo(result(97000, 0), 97000, 0);
    p.startWashPoint();
    finishSpin();
    EXPECT_EQ(coins(), 97000u) << "the spin's final stands; the purchase's older final is not put back over it";
    EXPECT_EQ(p.buyGiftAmount()._GiftCost(), 0u);
}

TEST_F(PanelTest, AGiftReplyThatCannotBeReadAsksForTheCountsAndLeavesTheWalletAlone) {
    makePanel();
    // Collects in `sent` what the panel sends to its service, so that a request, or the lack of
    // one, can be compared.
    testkit::ServiceLink link{std::nullopt};
    const auto bytes = [](std::initializer_list<int> values) {
        base::ByteArray m;
        for (int b : values) m.writeByte(b);
        return m;
    };
    const uint32_t before = coins();
    struct Case {
        const char* what;
        base::ByteArray reply;
        bool counts;  // the server may have taken the price
    };
    // A clear refusal and a message of another kind need no answer, since no price was taken. The
    // others may be purchases that went through, so the panel asks the server again and does not
    // guess from a partly read message.
    const Case cases[] = {
        {"refused", bytes({18, 2, 0, 0, 4, 1}), false},
        {"another kind of room message", bytes({18, 1, 0xFF}), false},
        {"cut after its sub number", bytes({18, 2}), true},
        {"cut inside the final amount", bytes({18, 2, 1, 1, 0, 0}), true},
        {"every value 0xFF", bytes({18, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), true},
        {"a kind of no item", bytes({18, 2, 1, 0x7F, 0, 0, 0, 0, 0, 0, 0}), true},
    };
    // The request for the counts is the single message 10, 255. Comparing the whole list also
    // catches one that is sent twice.
    const std::vector<base::Bytes> counts{base::Bytes{10, 255}}, nothing;
    for (const Case& c : cases) {
        // Emptied for each case, so that a request made by the one before cannot count for this
        // one.
        link.sent.clear();
        CGameControlStructure::RevPlayerGiftSuccess(c.reply);
        EXPECT_EQ(link.sent, c.counts ? counts : nothing) << c.what;
        EXPECT_EQ(coins(), before) << c.what;
    }
}

TEST_F(PanelTest, BetStepsStopAtTheLimitsAndABetBelowTheSmallestCannotBeReached) {
    // The four figures are the default bet 250, the smallest 150, the largest 450 and the step
    // 100. The table is stored before the panel is made, which takes its limits from it.
    core::CGameDataMgr::instance().storeTable("readLobbys.ver", "1\t3\t25003\t1\t0\t250,150,450,100\t1\t1\t1\n");
    auto& p = makePanel();
    auto& bet = *p.totalBet();
    struct Step {
        void (slot::UITotalBet::*press)();
        int32_t bet;
        bool plus, minus;
    };
    const std::vector<Step> steps = {
        {&slot::UITotalBet::runSubtract, 150, true, false},  // 250 - 100 passes 150: held at the smallest
        {&slot::UITotalBet::runSubtract, 150, true, false},  // locked: nothing
        {&slot::UITotalBet::runPlus, 250, true, true},      {&slot::UITotalBet::runPlus, 350, true, true},
        {&slot::UITotalBet::runPlus, 450, false, true},  // the largest
    };
    // Each press goes on from the bet the last one left, so the steps only hold in this order.
    for (size_t i = 0; i < steps.size(); ++i) {
        (bet.*steps[i].press)();
        EXPECT_EQ(p._iBetMoney(), steps[i].bet) << "step " << i;
        EXPECT_EQ(bet.plusButton()->interactable(), steps[i].plus) << "step " << i;
        EXPECT_EQ(bet.minusButton()->interactable(), steps[i].minus) << "step " << i;
    }
    EXPECT_EQ(betText(), "450");
}

TEST_F(PanelTest, AMachineMissingFromItsTableKeepsTheDefaultsAndNeverSpinsForNothing) {
    // The only row belongs to another machine. Its bets of 400 and 40,000 are unlike the defaults,
    // so a panel that wrongly took this row would show it in the limits.
    core::CGameDataMgr::instance().storeTable("readLobbys.ver", "1\t4\t25004\t1\t0\t400,400,40000,400\t1\t1\t1\n");
    auto& p = makePanel();
    EXPECT_EQ(p._iMinBet(), 100);
    EXPECT_EQ(p._iMaxBet(), 2000);
    EXPECT_EQ(p._iBetMoney(), 100) << "a bet of 0 rises to the smallest bet";
    LobbyMap::CGameMissionInfo::_instance().SetGameMode(LobbyMap::CGameMissionInfo::EGameMode::Mission);
    LobbyMap::CGameMissionInfo::_instance().enterLevelInfo(3, 99, 0);  // no stage row
    // Mission mode takes the limits from the stage, and stage 99 has none. `setBet` must then
    // leave the limits and the bet as they were, not fall to 0.
    p.setBet();
    EXPECT_EQ(p._iBetMoney(), 100) << "the previous limits stay";
}

TEST_F(PanelTest, AfterSpinWorkRunsExitsLastAndOthersNewestFirst) {
    auto& p = makePanel();
    std::vector<std::string> shown;
    p.allButton()->spinButton()->click();
    // Exits are added between the others on purpose: they keep their own order at the end of the
    // queue, while each item that goes on is put at the very front.
    CGameControlStructure::addWaitWork(EDisplayType::MASSAGE, EProcessType::EXIT, "exit 1");
    CGameControlStructure::addWaitWork(EDisplayType::MASSAGE, EProcessType::NOT_EXIT, "a");
    CGameControlStructure::addWaitWork(EDisplayType::MASSAGE, EProcessType::EXIT, "exit 2");
    CGameControlStructure::addWaitWork(EDisplayType::MASSAGE, EProcessType::NOT_EXIT, "b");
    for (const auto& work : CGameControlStructure::waitWork()) shown.push_back(work.m_sValue);
    EXPECT_EQ(shown, (std::vector<std::string>{"b", "a", "exit 1", "exit 2"}));
    EXPECT_EQ(ui::DialogMgr::waiting().size(), 0u) << "nothing shows during the spin";
    p.startWashPoint();
    finishSpin(60);
    EXPECT_TRUE(CGameControlStructure::isPlaying()) << "the items lead on; the spin stays open";
    // One item has left the queue to be shown. The other three wait until it is dealt with, which
    // is why the spin still counts as running.
    EXPECT_EQ(CGameControlStructure::waitWork().size(), 3u);
}

TEST_F(PanelTest, TheLastItemOfTheQueueThatGoesOnEndsTheSpinItHeldOpen) {
    auto& p = makePanel();
    int washEnds = 0;
    p.onWashScoreEnd.add([&] { ++washEnds; });
    p.allButton()->spinButton()->click();
    CGameControlStructure::addWaitWork(EDisplayType::MASSAGE, EProcessType::NOT_EXIT, "a");
    p.startWashPoint();
    finishSpin(60);
    ASSERT_TRUE(CGameControlStructure::isPlaying());
    ASSERT_EQ(ui::DialogMgr::waiting().size(), 1u);
    auto box = std::dynamic_pointer_cast<ui::MsgBoxData>(ui::DialogMgr::waiting().front());
    ASSERT_TRUE(box);
    // OK reports the item as done. With the queue empty and no exit asked for, that is the moment
    // the held spin ends, its wash-end event fires and the buttons come back.
    box->_SMsgBoxInfo().m_OkEvent();
    EXPECT_FALSE(CGameControlStructure::isPlaying());
    EXPECT_EQ(washEnds, 1);
    EXPECT_TRUE(p.allButton()->spinButton()->interactable()) << "the panel is free again";
    EXPECT_EQ(exits, 0);
}

TEST_F(PanelTest, AnAnimationItemWithoutABundleLeavesTheMachineThreeSecondsLater) {
    makePanel();
    CGameControlStructure::addWaitWork(EDisplayType::BUNDLE, EProcessType::NOT_EXIT, "");
    // The frames here are a thirtieth of a second, so three seconds are 90 of them. 88 is just
    // before that and 92 just after.
    frames(88);
    EXPECT_EQ(exits, 0);
    frames(4);
    EXPECT_EQ(exits, 1);
}

TEST_F(PanelTest, AReturnToTheLobbyConfirmedDuringAnAutoSpinLeavesWhenTheSpinEnds) {
    auto& p = makePanel();
    // The second result is there in case the auto spin goes on. The check that `spins` is 1 shows
    // that it was never asked for.
    ScriptedGame game{nullptr, {{99500, 0}, {99000, 0}}};
    game.attach(p);
    p.allButton()->setAutoSpinRun();
    EXPECT_TRUE(CGameControlStructure::isPlaying());
    core::CBlackBoardMode::setObjectStatus(core::ERecordObject::WAIT_GAME_END_GOBACK_LOBBY,
                                           core::ERecordStatus::WAITING);
    EXPECT_EQ(exits, 0) << "not during the spin";
    game.answer(0);
    finishSpin();
    // The request waited for the spin to settle, then left and switched auto spin off, so no new
    // bet is taken on the way out.
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(game.spins, 1) << "no further auto spin";
    EXPECT_FALSE(p._bAutoSpin());

    // Made while idle, it leaves at once.
    core::CBlackBoardMode::setObjectStatus(core::ERecordObject::WAIT_GAME_END_GOBACK_LOBBY, core::ERecordStatus::NONE);
    // The status went back to NONE first, so this is a new request and not the old one still
    // standing. With no spin running there is nothing to wait for.
    core::CBlackBoardMode::setObjectStatus(core::ERecordObject::WAIT_GAME_END_GOBACK_LOBBY,
                                           core::ERecordStatus::WAITING);
    EXPECT_EQ(exits, 2);
}

TEST_F(PanelTest, FreeSpinsRunAtTheirWholeBetWithoutTakingMoneyAndCountDown) {
    auto& p = makePanel();
    ScriptedGame game{nullptr, {{100300, 300}, {100300, 0}, {100500, 200}}};
    game.attach(p);
    // 100,000 does not fit in 16 bits, whose largest value is 65,535, so a bet cut on its way to
    // the panel would show up below.
    p.setFreeSpinInfo(3, 100000);  // above 16 bits
    p.checkFreeSpinAndFreenSpinRun();
    EXPECT_EQ(p._iBetMoney(), 100000);
    EXPECT_EQ(coins(), 100000u) << "no bet taken";
    std::vector<int> left;
    // Only the first free spin is started by hand. Settling one starts the next, so each turn of
    // the loop finds a spin waiting for its result.
    for (size_t i = 0; i < 3; ++i) {
        game.answer(i);
        finishSpin();
        left.push_back(slot::CLobbyFreeSpinMgr::_instaince()._byteFreeSpin());
    }
    EXPECT_EQ(left, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(game.spins, 3);
    EXPECT_EQ(coins(), 100500u);
    // The winnings add up over the whole round: 300 + 0 + 200.
    EXPECT_EQ(p.freeSpinInfo().m_iWinScoreByFreeSpin, 500u);
    EXPECT_FALSE(p._bAutoSpin());
    EXPECT_FALSE(CGameControlStructure::isPlaying());
    EXPECT_EQ(slot::CLobbyFreeSpinMgr::_instaince()._eType(),
              slot::CLobbyFreeSpinMgr::E_FREE_SPIN_MODE::WIAT_FREE_SPIN_COUNDOWN);
    // Behind the end dialog (which the back key can close) the machine is ready to play for coins again.
    EXPECT_EQ(p._iBetMoney(), 500) << "the machine's default bet";
    EXPECT_EQ(betText(), "500");
    EXPECT_FALSE(p.freeSpinTip()->object().activeSelf());
    EXPECT_TRUE(p.totalBet()->plusButton()->interactable());
}

TEST_F(PanelTest, NotEnoughMoneyStopsAutoSpinAtTheFirstSpinItCannotPay) {
    auto& p = makePanel();
    // 700 coins pay for one spin at 500 and leave 200, so the second auto spin is the first that
    // cannot be paid.
    setCoins(700);
    ScriptedGame game{nullptr, {{200, 0}}};
    game.attach(p);
    p.allButton()->setAutoSpinRun();
    game.answer(0);
    finishSpin();
    EXPECT_EQ(game.spins, 1);
    // Auto spin is turned off along with the refusal. If it stayed on, the panel would go on
    // trying a spin it cannot pay and pile up boxes.
    EXPECT_FALSE(p._bAutoSpin());
    EXPECT_TRUE(p.allButton()->spinButton()->interactable());
    ASSERT_EQ(ui::DialogMgr::waiting().size(), 1u);
    auto box = std::dynamic_pointer_cast<ui::MsgBoxData>(ui::DialogMgr::waiting().front());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->_SMsgBoxInfo().m_sMessage, "You do not have enough coins.");
}

TEST_F(PanelTest, AGemMachineShortOfDiamondsSaysSo) {
    // The mode is set before the panel is made, so that the machine plays for diamonds from the
    // start.
    LobbyMap::CGameMissionInfo::_instance().SetGameMode(LobbyMap::CGameMissionInfo::EGameMode::GemMahcine);
    auto& p = makePanel();
    // One diamond less than the bet, the closest shortage there is. The wallet's coins would cover
    // the bet but do not count here.
    core::CPlayerMgr::instance().set_iGamePoint(uint32_t(p._iBetMoney()) - 1);
    p.allButton()->spinButton()->click();
    EXPECT_FALSE(CGameControlStructure::isPlaying());
    ASSERT_EQ(ui::DialogMgr::waiting().size(), 1u);
    auto box = std::dynamic_pointer_cast<ui::MsgBoxData>(ui::DialogMgr::waiting().front());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->_SMsgBoxInfo().m_sMessage, "You do not have enough diamonds.");
}

TEST_F(PanelTest, TheLiveMissionGoesWithItsCore) {
    auto& p = makePanel();
    EXPECT_NE(slot::CGameControlMission::_controlMisson(), nullptr);
    // Destroying the panel at once must also clear the static pointers to the mission and the
    // panel. A server message that arrives later would otherwise reach destroyed objects.
    world.destroyImmediate(p.object());
    EXPECT_EQ(slot::CGameControlMission::_controlMisson(), nullptr);
    EXPECT_EQ(CGameControlStructure::_gamecontrolstructure(), nullptr);
    slot::CGameControlMission::s2cPassLevelMission(1, 0);  // logged and ignored
}

TEST_F(PanelTest, HoldingSpinTurnsAutoSpinOnOnlyAfterItsHoldTime) {
    auto& p = makePanel();
    auto& buttons = *p.allButton();
    auto* press = buttons.spinButton()->object().getComponent<ui::UIButtonLongPress>();
    ASSERT_NE(press, nullptr);
    engine::PointerEventData finger;

    press->OnPointerDown(finger);
    // The hold has to last longer than these 42 frames and no longer than the 47 used below, so
    // the two cases close in on it from both sides.
    frames(42);  // 1.4 s
    EXPECT_TRUE(buttons.holdEffect()->activeSelf()) << "the hold effect shows while held";
    press->OnPointerUp(finger);
    frames(1);
    EXPECT_FALSE(p._bAutoSpin());
    EXPECT_FALSE(CGameControlStructure::isPlaying());
    EXPECT_FALSE(buttons.holdEffect()->activeSelf()) << "let go early: hidden at once";

    press->OnPointerDown(finger);
    frames(47);
    EXPECT_TRUE(p._bAutoSpin());
    // Auto spin begins while the finger is still down; letting go is not what starts it.
    EXPECT_TRUE(CGameControlStructure::isPlaying());
    EXPECT_TRUE(buttons.autoSpinButton()->object().activeSelf());
    EXPECT_EQ(core::CBlackBoardMode::getObjectStatus(core::ERecordObject::GAME_CONTROL_SPIN_LONG_PRESSURE_TRIGGER),
              core::ERecordStatus::COMPLETED);
    press->OnPointerUp(finger);
    // One frame after the release the effect is still there, unlike after the early release.
    // Together with the 15 frames that follow, that is just over the half second it lingers.
    frames(1);
    EXPECT_TRUE(buttons.holdEffect()->activeSelf()) << "held its time: the effect lingers";
    frames(15);
    EXPECT_FALSE(buttons.holdEffect()->activeSelf()) << "... for half a second";

    // Where the novice guide finds the hold effect: after the block's four buttons, particles two levels down.
    engine::Object* effect = buttons.object().child(4);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->name(), "ui_effect_holdspin");
    ASSERT_NE(effect->child(0), nullptr);
    for (int i : {0, 1}) EXPECT_NE(effect->child(0)->child(i)->getComponent<engine::ParticleSystem>(), nullptr);
}

TEST_F(PanelTest, TheTwoPartBetStepsOnePartAndCyclesItPastTheLargestBet) {
    core::CGameDataMgr::instance().storeTable("readLobbys.ver", "1\t3\t25003\t1\t0\t100,100,2000,100\t1\t1\t1\n");
    auto& p = makePanel();
    engine::Object& holder = world.createObject("DoubleBet");
    // Kept inactive until the three fields are set, so that the component starts with its buttons
    // and text already named.
    holder.setActive(false);
    for (const char* name : {"Left", "Right", "Text"}) world.createObject(name, &holder);
    holder.findChild("Left")->addComponent<engine::Button>();
    holder.findChild("Right")->addComponent<engine::Button>();
    holder.findChild("Text")->addComponent<UITools::UIModifiedCharGenerator>();
    auto& bet = holder.addComponent<slot::UITotalDoubleBet>();
    engine::setField(bet, "m_btnBetLift", engine::Value(std::string("Left")));
    engine::setField(bet, "m_btnBetRight", engine::Value(std::string("Right")));
    engine::setField(bet, "m_chargeneratorBetMoney", engine::Value(std::string("Text")));
    holder.setActive(true);
    // Both halves are below the smallest bet of 100, though their sum is not. This is the start
    // from which the first press must tidy up the other half.
    p._iArrBetMoney(std::vector<int32_t>{50, 50});
    bet.init(p);
    struct Press {
        bool left;
        std::vector<int32_t> parts;
        std::string text;
    };
    // The first left press makes 50 + 100 = 150 and drops the right half from 50 to 0. The right
    // press then climbs from 0 to 100, and the left goes on to 250.
    const std::vector<Press> presses = {
        {true, {150, 0}, "150 / 0"},  // the right half falls below the smallest bet: 0
        {false, {150, 100}, "150 / 100"},
        {true, {250, 100}, "250 / 100"},
    };
    for (const auto& press : presses) {
        press.left ? bet.runLeft() : bet.runRight();
        EXPECT_EQ(*p._iArrBetMoney(), press.parts);
        EXPECT_EQ(p._iBetMoney(), press.parts[0] + press.parts[1]);
        EXPECT_EQ(bet.text()->_sWords(), press.text);
    }
    // 2,000 is the largest bet in the table row above, so one more step has nowhere to go but
    // round to 0.
    p._iArrBetMoney(std::vector<int32_t>{2000, 0});
    bet.runLeft();
    EXPECT_EQ(*p._iArrBetMoney(), (std::vector<int32_t>{0, 0})) << "a part at the largest bet cycles to 0";
    EXPECT_FALSE(p.allButton()->spinButton()->interactable()) << "nothing to bet: no spin";
}

TEST_F(PanelTest, TheTwoPartBetWearsTheGamesBetButtons) {
    // The name is the last part of the path, and the three sprite names all come from `look`, so
    // no two buttons share a picture and a mixed-up copy is noticed.
    const auto button = [](const std::string& path, const std::string& look, const std::string& words) {
        const std::string name = path.substr(path.rfind('/') + 1);
        return Node(name)
            .size(100, 72)
            .with("engine::Image", {{"m_sprite", look}})
            .with("engine::Button",
                  {{"m_target", path}, {"m_pressedSprite", look + "-pressed"}, {"m_disabledSprite", look + "-off"}})
            .child(Node("Label").with("engine::Text", {{"m_text", words}}));
    };
    engine::Object& rig = build(
        world,
        Node("Rig").children(
            {Node("Bet")
                 .size(380, 96)
                 .with("slot::UITotalDoubleBet", {{"m_btnBetLift", "Bet/Left"},
                                                  {"m_btnBetRight", "Bet/Right"},
                                                  {"m_chargeneratorBetMoney", "Bet/Text"}})
                 .children({button("Bet/Left", "plain-blue", "LEFT"), button("Bet/Right", "plain-ruby", "RIGHT"),
                            Node("Text").with("UITools::UIModifiedCharGenerator")}),
             Node("Game")
                 .inactive()
                 .size(400, 110)
                 .with("slot::CBetBtns", {{"m_btnLeft", "Game/L"}, {"m_btnRight", "Game/R"}, {"m_recttfBg", "Game"}})
                 .children({button("Game/L", "hunt", "HUNT"), button("Game/R", "beast", "ANIMALS")}),
             Node("Plain").inactive()}));
    engine::Object& game = *rig.findChild("Game");
    // Moves and resizes the game's left button away from the 100 by 72 of the helper. Otherwise
    // its size would equal the selector's own from the start and prove nothing about copying.
    game.findChild("L")->transform().setAnchoredPosition({-160, 4});
    game.findChild("L")->transform().setSizeDelta({104, 73});
    auto& bet = *rig.findChild("Bet")->getComponent<slot::UITotalDoubleBet>();
    // The pointers are compared, not the pictures, so equal looks mean that both buttons use the
    // very same sprites.
    const auto looks = [](engine::Button* b) {
        return std::vector<std::shared_ptr<engine::gfx::Sprite>>{b->normalSprite(), b->pressedSprite(),
                                                                 b->disabledSprite()};
    };
    const auto before = looks(bet.leftButton());
    // Plain carries no CBetBtns to take a look from, so the selector has to keep its own buttons.
    bet.instantiateDoubleBet(rig.findChild("Plain"));
    EXPECT_EQ(looks(bet.leftButton()), before) << "a template without the game's buttons changes nothing";

    bet.instantiateDoubleBet(&game);
    for (const char* side : {"L", "R"}) {
        SCOPED_TRACE(side);
        auto* from = game.findChild(side)->getComponent<engine::Button>();
        engine::Button* own = side[0] == 'L' ? bet.leftButton() : bet.rightButton();
        EXPECT_EQ(looks(own), looks(from));
        EXPECT_EQ(own->transform().anchoredPosition(), from->transform().anchoredPosition());
        EXPECT_EQ(own->transform().sizeDelta(), from->transform().sizeDelta());
        EXPECT_EQ(own->object().findChild("Label")->getComponent<engine::Text>()->text(),
                  from->object().findChild("Label")->getComponent<engine::Text>()->text());
        auto* image = dynamic_cast<engine::Image*>(own->targetGraphic());
        // The state is switched both ways to show that the new sprites are really drawn. A button
        // that only stored them could still show the old picture while disabled.
        bet.setGameState(true);
        frames(1);
        EXPECT_EQ(image->sprite(), from->disabledSprite()) << "a running spin shows the game's disabled look";
        bet.setGameState(false);
        frames(1);
        EXPECT_EQ(image->sprite(), from->normalSprite());
    }
    // The selector began at 380 by 96 and the game's block is 400 by 110, so equal sizes can only
    // come from the copy.
    EXPECT_EQ(bet.transform().sizeDelta(), game.transform().sizeDelta()) << "the selector takes the game's size";
}

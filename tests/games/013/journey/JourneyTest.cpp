// Game 013's journeys: its machine entered from its level of the map, a ticket played by hand to its big win, and a
// half-scratched ticket resumed at the next visit and finished by auto play.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "app/journey/MissionJourney.h"
#include "games/013/NormalGame.h"
#include "games/013/ScratchView.h"

namespace {

using namespace missionjourney;

INSTANTIATE_TEST_SUITE_P(Game013, MachineOnTheMap, ::testing::Values(LevelEntry{91, "GameService013", "Page16"}),
                         entryName);

// Game 013 stands on page 16: a ticket is bought, its nine spots scratched by hand (each winning number stamped on
// the table, its lines drawn), the whole card shown, the big win played, and the wallet ends on the server's.
TEST_F(MissionJourney, Page16PlaysGame013sTicketLinesAndBigWinAndLeavesByHome) {
    seedWith(91, "practice-big-wins = on\n");
    Journey game(options());
    enterStage(game, 91);
    ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService013") << "page 16 plays machine 13";
    game.frames(20).shot(shotPath("game013-idle"));
    auto* model = GameService013::NormalGame::Instance();
    auto* process = GameService013::GameMainProcess::Instance();
    ASSERT_TRUE(model && process);
    game.press("BtnSpin");
    ASSERT_TRUE(frameUntil(game, [&] { return process->m_bPlaying; })) << "the ticket starts after its animation";
    game.shot(shotPath("game013-ticket"));
    const std::vector<uint8_t> winning(model->m_lstWiningCode.begin(), model->m_lstWiningCode.end());
    for (int spot : {0, 6, 12, 18, 24, 4, 8, 16, 20}) {
        game.press(fmt::format("Machine/Scaled/Card/Area/ScratchBtn{:02d}", spot)).frames(3);
        if (spot == 24) game.shot(shotPath("game013-scratching"));
    }
    bool bigWin = false;
    ASSERT_TRUE(frameUntilSpinDone(game, [&] {
        if (auto* big = slot::CGameControlBigWin::m_bigWin()) bigWin = bigWin || big->showing();
        return !slot::CGameControlStructure::isPlaying();
    }));
    EXPECT_TRUE(bigWin) << "four lines pay 60 times the bet";
    // The card showed every code, the k-th dealt on the k-th spot scratched; the lines were the ticket's own.
    ASSERT_EQ(model->m_AllScratchCardCodes.size(), 25u);
    const int spots[] = {0, 6, 12, 18, 24, 4, 8, 16, 20};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(model->m_AllScratchCardCodes[spots[k]].code, model->m_UserCode[k].code);
    EXPECT_EQ(GameService013::lineCount(model->lineState), 4);
    EXPECT_EQ(std::vector<uint8_t>(model->m_lstWiningCode.begin(), model->m_lstWiningCode.end()), winning);
    leaveByHome(game, "game013-after");
}

// A ticket left after four scratches comes back at the next visit with them open, and auto play scratches only the
// five left (the server would ignore a spot sent twice and wait for ever), ending on the server's wallet.
TEST_F(MissionJourney, Page16ResumesAHalfScratchedTicketAndAutoPlayFinishesIt) {
    seedWith(91, "");
    {
        Journey game(options());
        enterStage(game, 91);
        ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService013");
        auto* process = GameService013::GameMainProcess::Instance();
        game.press("BtnSpin");
        ASSERT_TRUE(frameUntil(game, [&] { return process->m_bPlaying; }));
        for (int spot : {3, 7, 11, 15})
            game.press(fmt::format("Machine/Scaled/Card/Area/ScratchBtn{:02d}", spot)).frames(3);
        game.frames(10);
    }
    // The client signs the player in again by itself, or asks first.
    Journey game(options());
    ASSERT_TRUE(frameUntil(game, [] { return signedIn() || found("BtnLogin"); }));
    if (!signedIn()) signIn(game, "stage-91", false);
    waitForMap(game);
    openLevel(game, 91);
    play(game);
    auto* model = GameService013::NormalGame::Instance();
    auto* process = GameService013::GameMainProcess::Instance();
    ASSERT_TRUE(model && process);
    ASSERT_TRUE(model->m_bGetLastRoundData) << "the ticket came back";
    EXPECT_EQ(model->m_ScratchCount, 4);
    EXPECT_EQ(model->m_listTheRoundPressPos, (std::vector<int>{3, 7, 11, 15}));
    game.shot(shotPath("game013-resumed"));
    // Auto play takes over the ticket, as it does when the machine holds free spins: the panel's auto spin is on.
    auto* core = slot::CGameControlStructure::_gamecontrolstructure();
    ASSERT_NE(core, nullptr);
    core->_bAutoSpin(true);
    ASSERT_TRUE(frameUntil(game, [&] {
        return process->m_WorkingStae == GameService013::WorkState::FINAL_VERIFY ||
               process->m_WorkingStae == GameService013::WorkState::WAITTING_ANIMATION;
    })) << "the ninth scratch brought the final result";
    EXPECT_EQ(model->m_iNumOfSentUserCodes, 9);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(model->m_AllScratchCardCodes[size_t(model->m_UserCode[k].iScratchPos)].code,
                  model->m_UserCode[k].code)
            << k;
    core->_bAutoSpin(false);
    ASSERT_TRUE(frameUntilSpinDone(game, [] { return !slot::CGameControlStructure::isPlaying(); }));
    leaveByHome(game, "game013-resumed-after");
}

}  // namespace

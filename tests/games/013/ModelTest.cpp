// Game 013's ticket model in a scene of its own (a bare screen): the line check of the table as the ticket's codes come
// in, the scratch messages at one a frame and nine a ticket, and a final result that arrives while auto play has sent
// its ninth spot but not yet matched it.
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "games/013/Game013Types.h"
#include "games/013/NormalGame.h"
#include "games/013/ScratchView.h"
#include "games/013/rules/Messages.h"

namespace {

using namespace GameService013;

const Codes kWinning{10, 23, 12, 17, 20, 15, 1, 8, 22};

class Ticket013 : public ::testing::Test {
protected:
    Ticket013() {
        registerGame013Types();
        engine::Object& go = world.createObject("Game");
        model = &go.addComponent<NormalGame>();
        process = &go.addComponent<GameMainProcess>();
        lines = &go.addComponent<LinesManager>();
        go.addComponent<ScratchView>();  // bare: it counts the ticket's matches
        model->m_lstWiningCode = kWinning;
    }

    /// A ticket whose card uncovers these nine codes in this order.
    void start(const Codes& card) {
        const auto message = writeTicketStart({5000, 0, 99, card});
        model->RcvGameResult(base::ByteArray(message));
        model->StartNewGame();
    }

    engine::World world;
    NormalGame* model = nullptr;
    GameMainProcess* process = nullptr;
    LinesManager* lines = nullptr;
};

}  // namespace

TEST_F(Ticket013, TheFirstWinningCodeMarksItsCellAndEachLineIsDrawnWithItsThirdCell) {
    // Winning codes of cells 1, 4 and 7 (23, 20, 8) uncovered among others: the middle column, mask 0x10.
    start({23, 2, 20, 3, 4, 5, 8, 6, 7});
    const int spots[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    int code = 0;
    for (int k = 0; k < 9; ++k) ASSERT_TRUE(model->AddNewSelectedPos(spots[k], k, code));
    EXPECT_EQ(lines->m_LineState, 0x10);
    EXPECT_EQ(lines->m_MatchLinesCount, 1);
    EXPECT_FALSE(model->AddNewSelectedPos(3, 9, code)) << "a spot is taken once";
    EXPECT_FALSE(model->AddNewSelectedPos(25, 9, code)) << "off the card";
    // A code that is no winning code keeps table cell 0 and marks nothing.
    EXPECT_FALSE(model->m_UserCode[1].bWining);
    EXPECT_EQ(model->m_UserCode[1].iTablePos, 0);
}

TEST_F(Ticket013, ScratchesGoOutOneAFrameAndNineATicket) {
    start({1, 2, 3, 4, 5, 6, 7, 9, 11});
    for (int spot = 0; spot < 10; ++spot) model->m_listPressPos.push_back(spot);
    model->SendUserSelectedPosition();
    model->SendUserSelectedPosition();
    EXPECT_EQ(model->m_iNumOfSentUserCodes, 2) << "two spots, two frames";
    EXPECT_EQ(model->m_listPressPos.front(), 2);
    for (int frame = 0; frame < 12; ++frame) model->SendUserSelectedPosition();
    EXPECT_EQ(model->m_iNumOfSentUserCodes, 9);
    EXPECT_TRUE(model->m_listPressPos.empty()) << "a tenth spot is never sent";
    EXPECT_FALSE(model->m_bCanHitScratch);
}

TEST_F(Ticket013, AFinalResultBetweenTheNinthSendAndItsMatchFindsTheNinthMarkAndItsLine) {
    // Cells 0, 1 and 2 (10, 23, 12) are the card's last three codes: the ninth completes the top row.
    start({2, 3, 4, 5, 6, 7, 10, 23, 12});
    process->m_bAutoSpin = true;
    for (int k = 0; k < 8; ++k) {
        model->AutoPos[size_t(k)] = uint8_t(k + 1);
        model->SelectOneCode(k);
        ASSERT_TRUE(model->MatchTheNumber(k, k));
    }
    // The ninth spot queued and sent, its match still 0.06 s away.
    model->AutoPos[8] = 9;
    process->m_iSelectedIndex = 8;
    process->m_iSelectedPos = model->SelectOneCode(8);
    process->Wait(GameMainProcess::kStepWait, eScratchGameState::MATCH_ONE_NUMBER);
    EXPECT_EQ(lines->m_LineState, 0x00);

    std::array<uint8_t, iAllNumScratches> card{};
    for (int i = 0; i < iAllNumScratches; ++i) card[size_t(i)] = uint8_t(i + 1);
    model->RevResultVerification(base::ByteArray(writeFinal({1000, 6500, card})));
    EXPECT_EQ(model->m_UserCode[8].iScratchPos, 8) << "the ninth code stands on its spot";
    EXPECT_EQ(lines->m_LineState, 0x01) << "and its line is drawn";
    EXPECT_EQ(process->m_WorkingStae, WorkState::FINAL_VERIFY);
    EXPECT_EQ(process->m_eCurrentState, eScratchGameState::NONE) << "the scratch machine is done";
    EXPECT_EQ(model->m_iWinMoney, 6500u);
}

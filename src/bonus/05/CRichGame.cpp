/*
 * Runs the bonus round as a chain of callbacks: a step starts one animation on the view and passes
 * the next step as the function to call when it ends. A turn goes from odds to spin wait, wheel,
 * walk, score, star and zoom out, then back to the odds. A wheel result of 0 leaves this loop for
 * the win display and endGame. m_GameData and m_RichMapData carry the state from step to step.
 */
#include "bonus/05/CRichGame.h"

#include <string>

#include "base/ByteArray.h"
#include "base/protocol/GameMessages.h"
#include "bonus/05/CRichView.h"
#include "bonus/BonusMgr.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace BonusGame05 {

void CRichGame::describe(engine::Type<CRichGame>& type) {
    type.base<Bonus::BonusGameInstance>()
        .required("m_GameView", &CRichGame::m_GameView)
        .field("m_bTest", &CRichGame::m_bTest)
        .method("ResetGame", &CRichGame::ResetGame);
}

base::ByteArray CRichGame::testPacket() {
    base::ByteArray packet;
    packet.writeByte(base::protocol::kMsgBonus);
    packet.writeByte(5);
    packet.writeI(m_iBetMoney, 4);
    packet.writeI(m_iFinalMoney, 4);
    packet.writeByte(m_iMapIndex);
    packet.writeByte(m_iAryStep[0]);
    packet.writeByte(m_iAryStep[1]);
    packet.setPosition(0);
    return packet;
}

// A packet that arrived before Start has set m_bStarted, so the test walk does not replace a real
// one.
void CRichGame::Start() {
    if (m_bTest && !m_bStarted) InitialGameData(testPacket());
}

void CRichGame::ResetGame() {
    // Goes first, so that no running tween of the old walk calls into the new one.
    engine::tween::killAll();
    m_bStarted = false;
    InitialGameData(testPacket());
}

void CRichGame::SetCanvasCamera(engine::Camera* _camGameCamera) {
    // Paired with the restore in endGame.
    m_camera.take(_camGameCamera, false);
    if (m_GameView) m_GameView->setCanvas(_camGameCamera);
}

void CRichGame::InitialGameData(const base::ByteArray& _btData) {
    m_bStarted = true;
    m_GameData = CRichData();
    m_RichMapData = CRichMapData();
    m_bWaitingSpin = false;
    if (!m_GameView) {
        // Without its screen the walk cannot be shown: it ends on the server's win.
        m_GameData.unpackData(_btData.bytes());
        endGame();
        return;
    }
    // Has to precede setMapGrid and the first show step, which work on the grid and plane path
    // prepared here.
    m_GameView->InitView(base::Callback<>::member(this, &CRichGame::onStartClick));
    m_GameData.unpackData(_btData.bytes());
    // A failed check is only reported; the walk still starts with the data as unpacked.
    if (const auto report = m_GameData.testData()) Bonus::BonusMgr::Instance().report(*report, kBadPacketTitle);
    m_RichMapData.createMap(m_GameData.iMapIndex());
    m_GameView->setMapGrid(m_RichMapData.getGridData());
    m_GameView->showStartAni(base::Callback<>::member(this, &CRichGame::showNextOdds));
}

void CRichGame::showNextOdds() {
    m_GameView->showOddsNum(base::Callback<>::member(this, &CRichGame::waitForSpin));
}

void CRichGame::waitForSpin() {
    m_bWaitingSpin = true;
    m_GameView->startAutoCount();
}

// Button and auto play both end up here. A request outside the spin wait is dropped, so a second
// click during the wheel's spin cannot take another turn.
void CRichGame::onStartClick() {
    if (!m_bWaitingSpin) return;
    m_bWaitingSpin = false;
    const int v = m_GameData.takeNextTurn(m_GameView->wheelSegments(), m_RichMapData.getGridLength());
    m_GameView->showWheelAni(v, v != 0 ? base::Callback<>::member(this, &CRichGame::walkPlayer)
                                       : base::Callback<>::member(this, &CRichGame::showTotalWin));
}

void CRichGame::walkPlayer() {
    // The target is a cell index on the board, not a number of steps; the view works out the hops
    // from where the plane stands.
    m_GameView->showWalkAni(m_GameData.iNowPosition(), base::Callback<>::member(this, &CRichGame::calculateScore));
}

void CRichGame::calculateScore() {
    const SGridData cell = m_GameData.scoreCell(m_RichMapData.getGridData());
    // Kept in a member because washPoint runs later, as a callback without arguments, and must
    // pick the matching display.
    m_bIsMultiply = cell.bIsMultiply;
    const auto next = base::Callback<>::member(this, &CRichGame::washPoint);
    if (m_bIsMultiply)
        m_GameView->showStarMultWinAni(cell.iOdds, next);
    else
        m_GameView->showStarAddWinAni(cell.iOdds, m_GameData.iBet(), m_GameData.iNowScore(), next);
}

void CRichGame::washPoint() {
    const auto next = base::Callback<>::member(this, &CRichGame::zoomOutView);
    if (m_bIsMultiply)
        m_GameView->showXWashPointAni(m_GameData.iNowScore(), next);
    else
        m_GameView->showWashPointAni(m_GameData.iNowScore(), next);
}

void CRichGame::zoomOutView() {
    m_GameView->showAllMap(base::Callback<>::member(this, &CRichGame::showNextOdds));
}

void CRichGame::showTotalWin() {
    // Shows iFinalScore, the same value endGame hands back, not the running iNowScore.
    m_GameView->showTotalWinAni(m_GameData.iFinalScore(), base::Callback<>::member(this, &CRichGame::endGame));
}

void CRichGame::endGame() {
    m_camera.restore();
    // The record of this game is empty: the host sends [18] alone.
    GameOver(m_GameData.iFinalScore(), "");
}

}  // namespace BonusGame05

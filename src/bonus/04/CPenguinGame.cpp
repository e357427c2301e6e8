/*
 * Runs the game as a chain of steps, each handing the next one to the view as the callback for
 * when its animation ends. The packet fills the game data, the help and the lives show, and then
 * each slide goes from ready to meter, stop, run, reward and lost life. The chain pauses at the
 * meter until the view calls `onClickStop`, after a press or a timer. While lives remain it loops
 * back to `onGameReady`; otherwise the total shows and `GameOver` ends the game.
 */
#include "bonus/04/CPenguinGame.h"

#include "bonus/BonusMgr.h"
#include "core/util/CArrays.h"
#include "engine/scene/Type.h"
#include "slot/game/GameReports.h"

namespace BonusGame04 {

namespace {
constexpr const char* kPacketTrace = "Bonus004封包解析異常";
}

void CPenguinGame::describe(engine::Type<CPenguinGame>& type) {
    type.base<Bonus::BonusGameInstance>();
    type.required("m_GameView", &CPenguinGame::m_GameView)
        .field("m_Test", &CPenguinGame::m_Test)
        .field("m_iBetMoney", &CPenguinGame::m_iBetMoney)
        .field("m_iLastScore", &CPenguinGame::m_iLastScore)
        .field("m_iLastOdds1", &CPenguinGame::m_iLastOdds1)
        .field("m_iLastOdds2", &CPenguinGame::m_iLastOdds2)
        .field("m_iLastOdds3", &CPenguinGame::m_iLastOdds3);
    type.method("skipBonusGame", &CPenguinGame::skipBonusGame);
}

void CPenguinGame::Start() {
    // Data that arrived before `Start` is kept, so the test packet cannot replace it. The default
    // test values agree with each other: 80 × 15 + 80 × 30 = 3600, with the 0 between them paying
    // nothing.
    if (!m_Test || m_GameData) return;
    InitialGameData(
        base::ByteArray(writePacket(m_iBetMoney, m_iLastScore, {m_iLastOdds1, m_iLastOdds2, m_iLastOdds3})));
}

void CPenguinGame::SetCanvasCamera(engine::Camera* _camGameCamera) {
    if (m_GameView) m_GameView->setCanvasCamera(_camGameCamera);
}

void CPenguinGame::reportFaults(const base::ByteArray& packet) const {
    for (const SOddsFault& fault : m_GameData->faults()) {
        const OddsTable& table = kOddsRule[fault.level];
        const std::string content =
            "[Service] OddsNum:" + std::to_string(fault.slide) + " Odds:" + std::to_string(fault.odds) +
            "[Client] curLevelData:" + core::CArrays::ToString(std::span<const int32_t>(table)) +
            "[Game] Packet:" + slot::packetText(packet.bytes());
        Bonus::BonusMgr::Instance().report(content, kPacketTrace);
    }
}

void CPenguinGame::InitialGameData(const base::ByteArray& _btData) {
    m_GameData.emplace();
    m_GameData->unpackData(_btData.bytes());
    // Faults are read from the unpacked data, so this follows `unpackData`. They are only
    // reported; the game goes on with the data it has.
    reportFaults(_btData);
    CPenguinView* view = m_GameView.get();
    view->initView(kOddsRule[0], m_GameData->iPengineLife(), m_GameData->iPlayerScore(), this);
    view->setStopBtnEnable(false);
    view->showStartAni(step(&CPenguinGame::showPengineLife));
}

void CPenguinGame::showPengineLife() {
    m_GameView->resetPenguin();
    m_GameView->showPengineLifeAni(m_GameData->iPengineLife(), step(&CPenguinGame::onShowLifeEnd));
}

void CPenguinGame::onShowLifeEnd() {
    m_GameView->showPengineReadyAni(step(&CPenguinGame::onGameReady));
}

void CPenguinGame::onGameReady() {
    m_GameView->showReadyAni(step(&CPenguinGame::onShowReadyEnd));
}

void CPenguinGame::onShowReadyEnd() {
    m_GameView->showIndicatorAni();
    m_GameView->setStopBtnEnable(true);
}

void CPenguinGame::onClickStop() {
    // The odds come from the game data. Where the meter stopped changes only the penguin's speed
    // and the number of laps, not the result.
    m_iNowOdds_ = m_GameData->getOddsInThisTurn();
    m_GameView->showPengineReadyToRunAni(m_iNowOdds_, step(&CPenguinGame::onPengineStop));
}

void CPenguinGame::onPengineStop() {
    if (!m_GameData->isOddsLevelUp()) {
        m_GameData->addScoreByRule();
        m_GameView->showWinScoreAni(m_GameData->getScoreInThisTurn(), step(&CPenguinGame::updateScore));
        return;
    }
    // The level rises before the animation, so that the callback below hands the view the new
    // level together with its table.
    m_GameData->levelUp();
    m_GameView->showLevelUpAni(base::Callback<>(lifetime(), [this] {
        // The lane changes while the lives show; nothing waits for it.
        m_GameView->updateOddsInfo(m_GameData->iAryCurOddsRule(), m_GameData->iNowLevel());
        updateLife();
    }));
}

void CPenguinGame::updateScore() {
    m_GameView->showScoreAni(m_GameData->iPlayerScore(), step(&CPenguinGame::updateLife));
}

void CPenguinGame::updateLife() {
    // Both the paying and the level-up path come through here, so a level-up costs a life too. The
    // life goes before the display and before `onRewardAniEnd` asks for another turn.
    m_GameData->minusPengineLife();
    m_GameView->showPengineLifeAni(m_GameData->iPengineLife(), step(&CPenguinGame::onRewardAniEnd));
}

void CPenguinGame::onRewardAniEnd() {
    if (m_GameData->hasNextTurn()) {
        m_GameView->setStopBtnEnable(false);
        // Later slides join at `onGameReady`: the penguin is already on stage, so the lives intro
        // and the jump in are not repeated.
        m_GameView->showPenguinWinToIdle(step(&CPenguinGame::onGameReady));
        return;
    }
    m_GameView->showFinishGameAni(m_GameData->iPlayerScore(), step(&CPenguinGame::onGameOverAniEnd));
}

void CPenguinGame::onGameOverAniEnd() {
    // `skipBonusGame` also lands here, perhaps before any data exists or as well as the normal
    // end. The flag lets `GameOver` run once only.
    if (m_bOver || !m_GameData) return;
    m_bOver = true;
    m_GameView->recoverCamera();
    GameOver(m_GameData->iPlayerScore(), "");
}

}  // namespace BonusGame04

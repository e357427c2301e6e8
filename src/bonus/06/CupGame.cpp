/*
 * Runs the cup game as a chain of steps: each one asks the view to show something and hands it the
 * next step as callback. CupGameData holds the rounds and rewards, and the view does the drawing.
 * A round goes from the odds through the pick, its result, the reward and the other cups to
 * checkNextRound, which starts the next round or the final result. The callbacks carry the
 * component's lifetime, as they capture this.
 */
#include "bonus/06/CupGame.h"

#include <span>

#include "bonus/06/CupGameView.h"
#include "bonus/common/rules/BonusPacket.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "slot/reels/ReelRandom.h"

namespace Bonus06 {

void CupGame::describe(engine::Type<CupGame>& type) {
    type.base<Bonus::BonusGameInstance>().required("m_CupGameView", &CupGame::m_CupGameView);
}

CupGameView* CupGame::view() const {
    return m_CupGameView.get();
}

void CupGame::SetCanvasCamera(engine::Camera* _camGameCamera) {
    m_CupGameView->initCanvas(_camGameCamera);
}

void CupGame::InitialGameData(const base::ByteArray& _btData) {
    const Bonus::BonusPacket packet(_btData.bytes());
    // The game's own bytes begin at kDataAt. The size test keeps subspan in range; a packet that
    // ends there or earlier gives an empty span.
    const std::span<const uint8_t> own =
        packet.size() > Bonus::BonusPacket::kDataAt
            ? std::span<const uint8_t>(packet.bytes()).subspan(Bonus::BonusPacket::kDataAt)
            : std::span<const uint8_t>();
    m_CupGameData.unpackData(packet.bet(), packet.serverWin(), own);
    // The view reports a pick twice: first when the cup is clicked, then when the picked cup has
    // finished rising.
    m_CupGameView->initView(base::Callback<int>(lifetime(), [this](int cup) { onCupSelect(cup); }),
                            base::Callback<>(lifetime(), [this] { showSelectResult(); }));
    m_sBonusRecord.clear();
    showGameStart();
}

void CupGame::showGameStart() {
    m_CupGameView->showStart(m_CupGameData.m_iBet, base::Callback<>(lifetime(), [this] { showUpdateOdds(); }));
}

void CupGame::showUpdateOdds() {
    if (!m_CupGameData.bHasNextRound()) {
        // A packet without rounds: nothing to pick, straight to the end.
        showResult();
        return;
    }
    const auto odds = m_CupGameData.getNowCupOdds();
    // The end callback is empty because the round does not go on after the shuffle by itself; it
    // waits for the pick.
    m_CupGameView->showUpdateOdds({odds.begin(), odds.end()}, {});
}

void CupGame::onCupSelect(int cup) {
    // Runs before the picked cup lifts, so the values are already rearranged when the cup uncovers
    // them.
    const auto arranged = m_CupGameData.getSelectedCupOddsResult(cup, slot::reelRandom());
    m_CupGameView->setOdds({arranged.begin(), arranged.end()});
    if (!m_sBonusRecord.empty()) m_sBonusRecord += " , ";
    m_sBonusRecord += roundRecord(cup, arranged);
}

void CupGame::showSelectResult() {
    // Overwritten in each round, so the final result shows the bear's reaction to the last pick,
    // not to the sum.
    m_bTotalWin = m_CupGameData.getSelectResultGoodOrBad();
    m_CupGameView->showSelectResult(m_bTotalWin, base::Callback<>(lifetime(), [this] { showRoundReward(); }));
}

void CupGame::showRoundReward() {
    m_CupGameView->showReward(m_CupGameData.getRoundReward(), base::Callback<>(lifetime(), [this] { showNewRound(); }));
}

void CupGame::showNewRound() {
    // The reward is added before nextRound moves the data on; the bHasNextRound calls after it ask
    // about the round still to come.
    m_CupGameData.addRoundReard();
    m_CupGameData.nextRound();
    if (m_CupGameData.bHasNextRound())
        m_CupGameView->showNextSunDown(base::Callback<>(lifetime(), [this] { showOtherCup(); }));
    else
        showOtherCup();
}

void CupGame::showOtherCup() {
    // The bear takes part in lifting the other cups only if another round follows.
    m_CupGameView->showOtherOdds(m_CupGameData.bHasNextRound(),
                                 base::Callback<>(lifetime(), [this] { checkNextRound(); }));
}

void CupGame::checkNextRound() {
    if (m_CupGameData.bHasNextRound())
        showUpdateOdds();
    else
        showResult();
}

void CupGame::showResult() {
    m_CupGameView->showGameResult(m_CupGameData.m_iNowReward, m_bTotalWin,
                                  base::Callback<>(lifetime(), [this] { endGame(); }));
}

void CupGame::endGame() {
    // The score is handed over once, even if the end is reached again.
    if (m_bEnded) return;
    m_bEnded = true;
    m_CupGameView->undoCameraSetting();
    // The server hears an empty record: the round record stays with the game.
    GameOver(m_CupGameData.m_iNowReward, "");
}

}  // namespace Bonus06

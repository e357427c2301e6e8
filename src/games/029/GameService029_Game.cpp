/*
 * Drives a turn of the game by linking the network entry, the slot frame and the view through
 * callbacks. Awake builds the model, the view link and the frame, and the first login board starts
 * the frame once. A spin click brings the two bets to onStartGame, which keeps them apart for the
 * request and packed for the model. A result then runs through the reels' stop and the reward to
 * onTurnOver; a bonus leaves through onGetBonus and comes back in onBonusOver, which ends in the
 * same place.
 */
#include "games/029/GameService029_Game.h"

#include <utility>

#include "engine/scene/Type.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "games/029/rules/Messages.h"
#include "slot/frame/ViewLink.h"
#include "slot/panel/UIGameControlDoubleBetting.h"
#include "slot/show/CGameControlBigWin.h"

namespace GameService029 {

namespace {

using ViewLink = ISlot::ViewLink<GameService029_View, CGameService029InitData, SpinDataPtr, RewardDataPtr>;

}  // namespace

void GameService029_Game::describe(engine::Type<GameService029_Game>& type) {
    type.base<slot::SlotGameEntry>()
        .required("m_GameService029View", &GameService029_Game::m_GameService029View)
        .required("m_SlotIcon", &GameService029_Game::m_SlotIcon);
}

const slot::SlotGameInfo& GameService029_Game::description() {
    // A function-local static, so the returned reference stays valid for later calls and info()
    // gives the same record for each instance.
    static const slot::SlotGameInfo info{.gameNo = GameService029_Model::kGameNo,
                                         .errorTrace = "GameService029_Model.tryUnpackSpinData(_btArySpinData)",
                                         .resultLength = kResultLength,
                                         .bigWin = kBigWin,
                                         .doubleBet = true};
    return info;
}

void GameService029_Game::Awake() {
    m_GameModel = std::make_shared<GameService029_Model>();
    m_GameView = std::make_shared<ViewLink>(m_GameService029View);
    m_SlotGame = std::make_shared<SlotGame>(m_GameModel, m_GameView);
    // The callbacks below and in the later steps capture this reference and test it before use, so
    // one that fires late does not go through a bare this pointer.
    engine::Ref<GameService029_Game> self(this);
    m_SlotGame->setPlayerGetBonusCallBack([self] {
        if (self) self->onGetBonus();
    });
}

void GameService029_Game::onTwoPartPanel(slot::UIGameControlDoubleBetting& panel) {
    if (GameService029_View* v = view()) v->setEntry(*this);
    if (m_GameView) m_GameView->setCGameControlMgr(&panel.object());
}

void GameService029_Game::onWinEffect(engine::Object* go) {
    if (m_GameView) m_GameView->setWinEffect(go);
}

void GameService029_Game::onInitialBoard(const base::ByteArray& data) {
    // A second login board (a rejoin of the service) leaves the machine as it stands.
    if (m_bHasInitData) return;
    m_btAryInitData = data;
    m_bHasInitData = true;
    startFrame();
}

void GameService029_Game::startFrame() {
    if (!m_SlotGame || !m_bHasInitData || m_bGameInit) return;
    // Raised before initSlotGame, so a nested call during the start cannot initialise the frame
    // twice.
    m_bGameInit = true;
    engine::Ref<GameService029_Game> self(this);
    m_SlotGame->initSlotGame(m_btAryInitData, [self](std::vector<int32_t> bets) {
        if (self) self->onStartGame(std::move(bets));
    });
}

void GameService029_Game::onSpinStart() {
    if (GameService029_View* v = view()) v->onSpinClick();
}

void GameService029_Game::onStartGame(std::vector<int32_t> bets) {
    // With fewer than two values the bets of the spin before stay.
    if (bets.size() >= 2) {
        m_iBet_L = bets[0];
        m_iBet_R = bets[1];
    }
    // Repacked even after a short vector, so the packed value keeps matching the pair that
    // sendSpinRequest writes.
    m_iBetUnitCombine = packBets({m_iBet_L, m_iBet_R});
}

void GameService029_Game::sendSpinRequest() {
    flow::GameNetworkMgr::Current().send(base::ByteArray(writeRequest({m_iBet_L, m_iBet_R})));
}

std::optional<int32_t> GameService029_Game::refusalNumber(const base::ByteArray& data) const {
    // A result too short to play names no message (message 100 shows); a refusal is read from its first byte.
    if (data.length() > base::protocol::kStatusAt && data[base::protocol::kStatusAt] == base::protocol::kStatusResult)
        return std::nullopt;
    // The qualified name reaches the namespace's free function; unqualified, the lookup would find
    // this method itself.
    return GameService029::refusalNumber(data.bytes());
}

void GameService029_Game::onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) {
    if (!m_SlotGame) return;
    engine::Ref<GameService029_Game> self(this);
    // Both bets travel as the frame's single bet value, and the model takes them apart again in
    // unpackBetData.
    m_SlotGame->spinSlotGame(head, data, m_iBetUnitCombine, [self] {
        if (self) self->onSpinStop();
    });
}

void GameService029_Game::onSpinStop() {
    engine::Ref<GameService029_Game> self(this);
    m_SlotGame->showGameReward([self] {
        if (self) self->onTurnOver();
    });
}

void GameService029_Game::onGetBonus() {
    if (auto* core = m_GameControlStructure.get()) core->c2sBonusResult();
}

void GameService029_Game::onBonusOver(int32_t win) {
    engine::Ref<GameService029_Game> self(this);
    m_SlotGame->showBonusReward(win, [self] {
        if (self) self->onTurnOver();
    });
}

void GameService029_Game::onTurnOver() {
    m_SlotGame->readyGameToStart();
}

}  // namespace GameService029

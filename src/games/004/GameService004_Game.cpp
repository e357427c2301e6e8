#include "games/004/GameService004_Game.h"

#include <utility>

#include "engine/scene/Type.h"
#include "games/004/rules/Messages.h"
#include "games/004/rules/Symbols.h"
#include "slot/frame/ViewLink.h"
#include "slot/panel/CGameControlMgr.h"
#include "slot/show/CGameControlBigWin.h"

namespace GameService004 {

namespace {

using ViewLink = ISlot::ViewLink<GameService004_View, CGameService004InitData, SpinDataPtr, RewardDataPtr>;

}  // namespace

void GameService004_Game::describe(engine::Type<GameService004_Game>& type) {
    type.base<slot::SlotGameEntry>()
        .required("m_GameService004View", &GameService004_Game::m_GameService004View)
        .required("m_SlotIcons", &GameService004_Game::m_SlotIcons);
}

const slot::SlotGameInfo& GameService004_Game::description() {
    static const slot::SlotGameInfo info{.gameNo = GameService004_Model::kGameNo,
                                         .errorTrace = "GameService004_Model.unpackSpinData(_data)",
                                         .resultLength = kResultLength,
                                         .bigWin = kBigWin};
    return info;
}

void GameService004_Game::Awake() {
    m_GameModel = std::make_shared<GameService004_Model>();
    m_GameView = std::make_shared<ViewLink>(m_GameService004View);
    m_SlotGame = std::make_shared<SlotGame>(m_GameModel, m_GameView);
    engine::Ref<GameService004_Game> self(this);
    m_SlotGame->setPlayerGetBonusCallBack([self] {
        if (self) self->onGetBonus();
    });
}

void GameService004_Game::onPanel(slot::CGameControlMgr& panel) {
    if (GameService004_View* v = view()) v->setEntry(*this);
    if (m_GameView) m_GameView->setCGameControlMgr(&panel.object());
}

void GameService004_Game::onWinEffect(engine::Object* go) {
    if (m_GameView) m_GameView->setWinEffect(go);
}

void GameService004_Game::onInitialBoard(const base::ByteArray& data) {
    // A second login board (a rejoin of the service) leaves the machine as it stands.
    if (m_bHasInitData) return;
    m_btAryInitData = data;
    m_bHasInitData = true;
    startFrame();
}

void GameService004_Game::startFrame() {
    if (!m_SlotGame || !m_bHasInitData || m_bGameInit) return;
    m_bGameInit = true;
    // The login comes once every shared bundle is in, the big win too.
    if (m_GameView) m_GameView->setBigWin(bigWin());
    engine::Ref<GameService004_Game> self(this);
    m_SlotGame->initSlotGame(m_btAryInitData, [self](std::vector<int32_t> bets) {
        if (self) self->onStartGame(std::move(bets));
    });
}

void GameService004_Game::onSpinStart() {
    if (GameService004_View* v = view()) v->onSpinClick();
}

void GameService004_Game::onStartGame(std::vector<int32_t> bets) {
    // The shared entry sends the request once the reels have started.
    m_iBet = bets.empty() ? 0 : bets.front();
}

void GameService004_Game::onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) {
    if (!m_SlotGame) return;
    engine::Ref<GameService004_Game> self(this);
    m_SlotGame->spinSlotGame(head, data, m_iBet, [self] {
        if (self) self->onSpinStop();
    });
}

void GameService004_Game::onSpinStop() {
    engine::Ref<GameService004_Game> self(this);
    m_SlotGame->showGameReward([self] {
        if (self) self->onTurnOver();
    });
}

void GameService004_Game::onGetBonus() {
    if (auto* core = m_GameControlStructure.get()) core->c2sBonusResult();
}

void GameService004_Game::onBonusOver(int32_t win) {
    engine::Ref<GameService004_Game> self(this);
    m_SlotGame->showBonusReward(win, [self] {
        if (self) self->onTurnOver();
    });
}

void GameService004_Game::onTurnOver() {
    m_SlotGame->readyGameToStart();
}

}  // namespace GameService004

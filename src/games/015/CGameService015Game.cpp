#include "games/015/CGameService015Game.h"

#include <utility>

#include "engine/scene/Type.h"
#include "games/015/rules/Messages.h"
#include "slot/frame/ViewLink.h"
#include "slot/panel/CGameControlMgr.h"

namespace GameService015 {

namespace {

using ViewLink = ISlot::ViewLink<CGameService015View, CGameService015InitData, SpinDataPtr, RewardDataPtr>;

}  // namespace

void CGameService015Game::describe(engine::Type<CGameService015Game>& type) {
    type.base<slot::SlotGameEntry>()
        .required("m_prefebView", &CGameService015Game::m_prefebView)
        .field("m_resMgr", &CGameService015Game::m_resMgr);
}

const slot::SlotGameInfo& CGameService015Game::description() {
    static const slot::SlotGameInfo info{.gameNo = CGameService015Model::kGameNo,
                                         .winEffectBundle = "preUIWinScore",
                                         .errorTrace = "CGameService015Model.setSpinData(_data)",
                                         .resultLength = kResultLength,
                                         .bigWin = kBigWin,
                                         .ownWinDisplay = slot::SlotGameInfo::OwnWinDisplay::Combo,
                                         .refusalFromStart = true};
    return info;
}

void CGameService015Game::Awake() {
    // The panel's symbol pictures are the resource object's.
    if (!m_resMgr) m_resMgr = CGameService15ResourceMgr::Instance();
    if (m_resMgr && !m_resMgr->m_sprAryIcon.empty()) m_sprIcon = m_resMgr->m_sprAryIcon;
    m_SLotModel = std::make_shared<CGameService015Model>();
    m_SlotView = std::make_shared<ViewLink>(m_prefebView);
    m_SlotGame = std::make_shared<SlotGame>(m_SLotModel, m_SlotView);
    engine::Ref<CGameService015Game> self(this);
    m_SlotGame->setPlayerGetBonusCallBack([self] {
        if (self) self->onGetBonus();
    });
}

void CGameService015Game::onPanel(slot::CGameControlMgr& panel) {
    if (CGameService015View* v = view()) v->setEntry(*this);
    if (m_SlotView) m_SlotView->setCGameControlMgr(&panel.object());
}

void CGameService015Game::onWinEffect(engine::Object* go) {
    if (m_SlotView) m_SlotView->setWinEffect(go);
}

void CGameService015Game::onInitialBoard(const base::ByteArray& data) {
    // A second login board (a rejoin of the service) leaves the machine as it stands.
    if (m_bHasInitData) return;
    m_btAryInitData = data;
    m_bHasInitData = true;
    startFrame();
}

void CGameService015Game::startFrame() {
    if (!m_SlotGame || !m_bHasInitData || m_bGameInit) return;
    m_bGameInit = true;
    engine::Ref<CGameService015Game> self(this);
    m_SlotGame->initSlotGame(m_btAryInitData, [self](std::vector<int32_t> bets) {
        if (self) self->onStartGame(std::move(bets));
    });
}

void CGameService015Game::onSpinStart() {
    if (CGameService015View* v = view()) v->onSpinClick();
}

void CGameService015Game::onStartGame(std::vector<int32_t> bets) {
    // The shared entry sends the request once the board has started to fall out.
    m_iBet = bets.empty() ? 0 : bets.front();
}

void CGameService015Game::onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) {
    if (!m_SlotGame) return;
    engine::Ref<CGameService015Game> self(this);
    m_SlotGame->spinSlotGame(head, data, m_iBet, [self] {
        if (self) self->onSpinStop();
    });
    if (m_SLotModel->stalled()) endStalledSpin(data);
}

void CGameService015Game::onSpinStop() {
    engine::Ref<CGameService015Game> self(this);
    m_SlotGame->showGameReward([self] {
        if (self) self->onTurnOver();
    });
}

void CGameService015Game::onGetBonus() {
    if (auto* core = m_GameControlStructure.get()) core->c2sBonusResult();
}

void CGameService015Game::onBonusOver(int32_t win) {
    engine::Ref<CGameService015Game> self(this);
    m_SlotGame->showBonusReward(win, [self] {
        if (self) self->onBonusRewardShowEnd();
    });
}

void CGameService015Game::onBonusRewardShowEnd() {
    onSpinStop();
}

void CGameService015Game::onTurnOver() {
    m_SlotGame->readyGameToStart();
}

}  // namespace GameService015

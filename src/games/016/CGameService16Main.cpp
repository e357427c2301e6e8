/*
 * Connects the slot frame to the doll plate: Awake builds the model, the view link and the game
 * that drives both, and the event handlers pass the panel's events on. A spin runs from
 * onSpinResult through onSpinStop to the reward, after which the game is made ready again.
 * Callbacks hold a Ref to the entry and test it before use.
 */
#include "games/016/CGameService16Main.h"

#include <utility>

#include "engine/scene/Type.h"
#include "slot/frame/ViewLink.h"
#include "slot/panel/CGameControlMgr.h"

namespace GameService016 {

namespace {

using ViewLink = ISlot::ViewLink<DollPlate, CGameService016InitData, SpinDataPtr, RewardDataPtr>;

}  // namespace

void CGameService16Main::describe(engine::Type<CGameService16Main>& type) {
    type.base<slot::SlotGameEntry>().required("m_DollPlate", &CGameService16Main::m_DollPlate);
}

const slot::SlotGameInfo& CGameService16Main::description() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const slot::SlotGameInfo info{.gameNo = CGameService016Model::kGameNo,
                                         .winEffectBundle = "preUIWinScore",
                                         .errorTrace = "gameService016\\CGameService16Main\\RcvGameStart",
                                         .resultLength = kResultLength,
                                         .bigWin = kBigWin};
    return info;
}

void CGameService16Main::Awake() {
    // The entry keeps its own pointer to the model because it asks it for stalled() after a
    // result.
    m_model = std::make_shared<CGameService016Model>();
    m_SlotView = std::make_shared<ViewLink>(m_DollPlate);
    m_SlotGame = std::make_shared<SlotGame>(m_model, m_SlotView);
    engine::Ref<CGameService16Main> self(this);
    // Runs when the game asks for a bonus; the request goes to the server only if the panel's core
    // is there.
    m_SlotGame->setPlayerGetBonusCallBack([self] {
        if (!self) return;
        if (auto* core = self->m_GameControlStructure.get()) core->c2sBonusResult();
    });
}

void CGameService16Main::onPanel(slot::CGameControlMgr& panel) {
    if (DollPlate* p = plate()) p->setEntry(*this);
    if (m_SlotView) m_SlotView->setCGameControlMgr(&panel.object());
}

void CGameService16Main::onWinEffect(engine::Object* go) {
    if (m_SlotView) m_SlotView->setWinEffect(go);
}

void CGameService16Main::onInitialBoard(const base::ByteArray& data) {
    // A second login (a rejoin of the service) leaves the plate as it stands.
    if (!m_SlotGame || m_bGameInit) return;
    // Set before the call, so a login arriving during initialisation is ignored as well.
    m_bGameInit = true;
    m_SlotGame->initSlotGame(data, [](std::vector<int32_t>) {});
}

void CGameService16Main::onSpinStart() {
    if (DollPlate* p = plate()) p->onSpinClick();
}

void CGameService16Main::onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) {
    if (!m_SlotGame) return;
    auto* core = gameControlMgr();
    engine::Ref<CGameService16Main> self(this);
    // Without a panel core the spin is played at a bet of 0.
    m_SlotGame->spinSlotGame(head, data, core ? core->_iBetMoney() : 0, [self] {
        if (self) self->onSpinStop();
    });
    // Asked only after spinSlotGame, since the flag describes the last result given to the model.
    // A stalled result has no records to play, so the spin is ended from here.
    if (m_model->stalled()) endStalledSpin(data);
}

// The game becomes ready only when the reward display calls back, not as soon as the plate stops.
void CGameService16Main::onSpinStop() {
    engine::Ref<CGameService16Main> self(this);
    m_SlotGame->showGameReward([self] {
        if (self) self->m_SlotGame->readyGameToStart();
    });
}

void CGameService16Main::onBonusOver(int32_t win) {
    // The cascade step goes on where its bonus doll stopped it.
    m_SlotGame->showBonusReward(win, {});
}

}  // namespace GameService016

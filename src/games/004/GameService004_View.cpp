/*
 * Plays one spin on screen as a chain of callbacks. onSpinClick starts the reels, spinSlot hands
 * them the result, and onSpinStop tells the frame that they rest. showSlotReward then marks cells
 * and lines and runs the win display, checkBonus chooses between the bonus game and the end, and
 * bigWinOrEnd closes the round through the entry. The two callbacks that wait for the reels or the
 * reward are kept in members and emptied as they are called.
 */
#include "games/004/GameService004_View.h"

#include <utility>

#include "base/Callback.h"
#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "slot/panel/CGameControlMgr.h"
#include "slot/show/BigWinRule.h"
#include "slot/show/CGameControlBigWin.h"
#include "slot/show/IWinEffect.h"

namespace GameService004 {

namespace {

// Copies a prototype in its own world and switches the copy on, since the prototype may be
// inactive.
engine::Object& cloneUnder(engine::Object& prototype, engine::Object* parent) {
    engine::Object& go = prototype.world().clone(prototype, parent, false);
    go.setActive(true);
    engine::placeUnder(go, parent);
    return go;
}

}  // namespace

void GameService004_View::describe(engine::Type<GameService004_View>& type) {
    type.required("m_slotmachine", &GameService004_View::m_slotmachine)
        .field("m_templateFGAni", &GameService004_View::m_templateFGAni)
        .required("m_templateLineAni", &GameService004_View::m_templateLineAni)
        .required("m_tfFG", &GameService004_View::m_tfFG)
        .required("m_lineSpriteMgr", &GameService004_View::m_lineSpriteMgr)
        .field("m_GameWin", &GameService004_View::m_GameWin);
}

void GameService004_View::initSlotView(const CGameService004InitData& _initData,
                                       ISlot::SpinClickCallback _spinClickCallback) {
    m_spinClickCallback = std::move(_spinClickCallback);
    // The second test keeps the line display made by an earlier call, so it is not cloned twice.
    if (m_templateLineAni && !m_rewardLineMgr) {
        engine::Object& lines = cloneUnder(*m_templateLineAni, m_tfFG.get());
        m_rewardLineMgr = lines.getComponent<CRewardLineAni>();
        if (m_rewardLineMgr) m_rewardLineMgr->init(m_lineSpriteMgr.get());
    }
    // The reels' callbacks hold a Ref and test it before use, because they may be called after
    // this view has gone.
    engine::Ref<GameService004_View> self(this);
    if (CSlotMachine* machine = m_slotmachine.get()) {
        machine->init(
            SLOT_ROW, SLOT_COLUMN,
            [self] {
                if (self) self->onReadyToStopSpin();
            },
            [self] {
                if (self) self->onSpinRunStop();
            });
        // getInitData takes columns first, while getRewardUnits and getBonusData take rows first.
        // On a three-by-three board a swap would not show.
        machine->initSlot(_initData.getInitData(SLOT_COLUMN, SLOT_ROW));
    }
    if (m_templateFGAni) cloneUnder(*m_templateFGAni, m_tfFG.get());
}

void GameService004_View::spinSlot(const SpinDataPtr& _spinData, ISlot::SlotSpinStopCallback _spinStopCallback) {
    // The entry object has handed the packet and the server's figures to the control core already.
    if (!_spinData) return;
    m_spinStopCallback = std::move(_spinStopCallback);
    engine::Ref<GameService004_View> self(this);
    if (CSlotMachine* machine = m_slotmachine.get())
        machine->setSpinResult(_spinData->getSlotData(), [self] {
            if (self) self->onSpinStop();
        });
}

void GameService004_View::onSpinStop() {
    // The member is emptied before the call, so a second stop does nothing and the callback may
    // store a new one.
    if (auto stopped = std::exchange(m_spinStopCallback, {})) stopped();
}

void GameService004_View::showBonusReward(int32_t _iBonusReward,
                                          ISlot::BonusRewardEndCallBack _bonusRewardEndCallBack) {
    if (m_gameCtrlMgr) m_gameCtrlMgr->setTotalWin(_iBonusReward);
    if (CSlotMachine* machine = m_slotmachine.get()) {
        machine->reStartBGM();
        machine->resetBonusFX();
    }
    // The big win is judged by the core's iWinMoney(), not by _iBonusReward directly; without a
    // core it counts as 0.
    bigWinOrEnd(m_gameCtrlMgr ? m_gameCtrlMgr->iWinMoney() : 0, std::move(_bonusRewardEndCallBack));
}

// Ends a round through the entry with the win to judge, or calls the end at once when there is no
// entry. An empty end is allowed, because the wrapper tests it.
void GameService004_View::bigWinOrEnd(int64_t win, std::function<void()> end) {
    // The entry's own end (the core's count-up) is not this view's: the end given is the one that follows.
    auto then = [end = std::move(end)] {
        if (end) end();
    };
    if (m_entry)
        m_entry->endSpin(win, std::move(then));
    else
        then();
}

void GameService004_View::showSlotReward(const RewardDataPtr& _rewardData,
                                         ISlot::ShowRewardEndCallback _showRewardEndCallback) {
    // Stored before any branch, since the end may come much later, after the win display, and
    // showWinEffect takes it from the member.
    m_showRewardEndCallback = std::move(_showRewardEndCallback);
    m_rewardData = _rewardData;
    // Without reward data the end is called straight away, so the frame is not left waiting.
    if (!m_rewardData) {
        if (auto end = std::exchange(m_showRewardEndCallback, {})) end();
        return;
    }
    // A result without a win still goes through checkBonus, because a bonus line adds nothing to
    // m_iPlayerWin.
    if (m_rewardData->m_iPlayerWin == 0) {
        checkBonus();
        return;
    }
    // The cell effects get an empty end callback: the win display, not they, carries the sequence
    // on.
    if (CSlotMachine* machine = m_slotmachine.get())
        machine->showRewardIconFX(m_rewardData->getRewardUnits(SLOT_ROW, SLOT_COLUMN), {});
    if (m_rewardLineMgr) m_rewardLineMgr->showRewardLines(m_rewardData->getRewardLine());
    const auto win = m_rewardData->m_iPlayerWin;
    if (m_gameCtrlMgr) m_gameCtrlMgr->setTotalWin(static_cast<int32_t>(win));
    engine::Component* display = m_winEffect.get();
    // m_winEffect is held as a component, so the interface has to be found again by a cast. Its
    // object was left inactive by setWinEffect and is switched on before it plays.
    if (auto* effect = display ? dynamic_cast<slot::IWinEffect*>(display) : nullptr) {
        display->object().setActive(true);
        effect->showEarnMoney(win, base::Callback<>::member(this, &GameService004_View::checkBonus), kEarnSeconds);
        return;
    }
    // With no win display to wait for, the sequence goes on at once.
    checkBonus();
}

// Reached after the win display, or directly when there is nothing to show. On a bonus the
// reward's end callback is not called here: m_bonusCallback takes over, and showBonusReward later
// ends the round with its own callback.
void GameService004_View::checkBonus() {
    if (!m_rewardData || !m_rewardData->isEnterBonus()) {
        showWinEffect();
        return;
    }
    engine::Ref<GameService004_View> self(this);
    const auto doBonusGame = [self] {
        if (self && self->m_bonusCallback) self->m_bonusCallback();
    };
    // The bonus game waits for the bonus cells' effect; without a machine it starts immediately.
    if (CSlotMachine* machine = m_slotmachine.get())
        machine->showBonusFX(m_rewardData->getBonusData(SLOT_ROW, SLOT_COLUMN), doBonusGame);
    else
        doBonusGame();
}

void GameService004_View::showWinEffect() {
    auto end = std::exchange(m_showRewardEndCallback, {});
    bigWinOrEnd(m_rewardData ? m_rewardData->m_iPlayerWin : 0, std::move(end));
}

void GameService004_View::setReadyToSpin() {
    if (m_gameCtrlMgr) m_gameCtrlMgr->startWashPoint();
}

// Chooses the win display. The machine's own m_GameWin goes first, if it carries an IWinEffect: it
// is cloned and the given object is hidden. Otherwise the given object is moved under this view.
// With neither, m_winEffect stays as it was.
void GameService004_View::setWinEffect(engine::Object* _goWinEffect) {
    engine::Object* chosen = _goWinEffect;
    if (m_GameWin && m_GameWin->getComponent<slot::IWinEffect>()) {
        if (_goWinEffect) _goWinEffect->setActive(false);
        chosen = &cloneUnder(*m_GameWin, &object());
    } else if (_goWinEffect) {
        engine::placeUnder(*_goWinEffect, &object());
    }
    if (!chosen) return;
    m_winEffect = dynamic_cast<engine::Component*>(chosen->getComponent<slot::IWinEffect>());
    // Hidden until showSlotReward has a win to show.
    chosen->setActive(false);
}

void GameService004_View::setCGameControlMgr(engine::Object* _goGameControlMgr) {
    if (!_goGameControlMgr) return;
    m_gameCtrlMgr = _goGameControlMgr->getComponent<slot::CGameControlMgr>();
    if (m_gameCtrlMgr)
        m_gameCtrlMgr->onPauseGame.add(base::Callback<>::member(this, &GameService004_View::onStopClick));
}

void GameService004_View::onSpinClick() {
    // Before initSlotView has stored the callback a click does nothing, so the reels cannot start
    // without a request to follow.
    if (!m_spinClickCallback) return;
    // The reels start before the callback runs, so a result that arrived during it would find the
    // spin already begun.
    if (CSlotMachine* machine = m_slotmachine.get()) machine->spinSlot();
    m_spinClickCallback({m_gameCtrlMgr ? m_gameCtrlMgr->_iBetMoney() : 0});
}

void GameService004_View::onStopClick() {
    if (CSlotMachine* machine = m_slotmachine.get()) machine->stopSpin();
}

void GameService004_View::onReadyToStopSpin() {
    if (m_gameCtrlMgr) m_gameCtrlMgr->switchStopBtn(true);
}

void GameService004_View::onSpinRunStop() {
    if (m_gameCtrlMgr) m_gameCtrlMgr->switchStopBtn(false);
}

}  // namespace GameService004

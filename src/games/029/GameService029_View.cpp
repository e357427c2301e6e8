/*
 * Plays a spin on screen and reports each finished stage through a stored callback. A click passes
 * the bets on and starts the reels, spinSlot hands them their result, and showSlotReward runs the
 * icon effects and the win display side by side. When both are done, the turn goes either to the
 * bonus or to the big win check; after a bonus, showBonusReward makes that check instead. The
 * panel, the win display and the background effect are optional, and steps without them are
 * skipped.
 */
#include "games/029/GameService029_View.h"

#include <utility>

#include "base/Callback.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "slot/panel/UIGameControlDoubleBetting.h"
#include "slot/show/IWinEffect.h"

namespace GameService029 {

void GameService029_View::describe(engine::Type<GameService029_View>& type) {
    type.required("m_SlotMachine", &GameService029_View::m_SlotMachine)
        .field("m_soundMgr", &GameService029_View::m_soundMgr)
        .required("m_templateBetBtns", &GameService029_View::m_templateBetBtns)
        .field("m_templateWinEffect", &GameService029_View::m_templateWinEffect)
        .required("m_tfWinEffect", &GameService029_View::m_tfWinEffect)
        .field("m_templateBGEffect", &GameService029_View::m_templateBGEffect)
        .field("m_tfBG", &GameService029_View::m_tfBG);
}

void GameService029_View::setCGameControlMgr(engine::Object* _goGameControlMgr) {
    if (!_goGameControlMgr) return;
    m_GameControl = _goGameControlMgr->getComponent<slot::UIGameControlDoubleBetting>();
    setBetButtonSprite();
}

void GameService029_View::setBetButtonSprite() {
    if (m_GameControl && m_templateBetBtns) m_GameControl->setDoubleBet(m_templateBetBtns.get());
}

void GameService029_View::setWinEffect(engine::Object* _goWinEffect) {
    engine::Object* chosen = _goWinEffect;
    // The view's own template, if it carries an IWinEffect, takes precedence: a clone of it is
    // used and the object passed in is switched off. Otherwise that object itself is moved under
    // the win-display parent.
    if (m_templateWinEffect && m_templateWinEffect->getComponent<slot::IWinEffect>()) {
        if (_goWinEffect) _goWinEffect->setActive(false);
        chosen = &world().clone(*m_templateWinEffect, m_tfWinEffect.get(), false);
    }
    if (!chosen) return;
    engine::placeUnder(*chosen, m_tfWinEffect.get(), {1, 1, 1});
    // Held as a Component and cast back to IWinEffect in showSlotReward. An object without that
    // interface gives null here, and the reward then runs without a win display.
    m_winEffect = dynamic_cast<engine::Component*>(chosen->getComponent<slot::IWinEffect>());
    chosen->setActive(false);
}

void GameService029_View::initSlotView(const CGameService029InitData& _initData,
                                       ISlot::SpinClickCallback _spinClickCallback) {
    m_spinClickCallback = std::move(_spinClickCallback);
    if (CSlotMachine* machine = m_SlotMachine.get())
        machine->initSlot(_initData.getInitColumnRowData(SLOT_COLUMN, SLOT_ROW), _initData.m_iAryLinkRule,
                          m_soundMgr.get());
    InitBGEffect();
    if (m_soundMgr) m_soundMgr->playBGM();
}

void GameService029_View::InitBGEffect() {
    // The second test keeps a repeated initSlotView from stacking another background on the first.
    if (!m_templateBGEffect || m_BGEffectObject) return;
    engine::Object& go = world().clone(*m_templateBGEffect, m_tfBG.get(), false);
    go.setActive(true);
    engine::placeUnder(go, m_tfBG.get(), engine::KeepPlace{});
    m_BGEffectObject = &go;
    m_BGEffect = go.getComponent<IBGFX>();
    if (m_BGEffect) m_BGEffect->Init();
}

void GameService029_View::onSpinClick() {
    if (!m_spinClickCallback) return;
    // The callback runs before the reels start, so the bets are taken from the panel first. The
    // order is left, then right, as GameService029_Game::onStartGame reads them; without a panel
    // both are 0.
    m_spinClickCallback({m_GameControl ? m_GameControl->_iLeft() : 0, m_GameControl ? m_GameControl->_iRight() : 0});
    if (CSlotMachine* machine = m_SlotMachine.get()) machine->spinSlot();
    if (m_soundMgr) {
        m_soundMgr->playSound("ngStart", false, false, 1);
        m_soundMgr->playSound("ngRoll", true, true, 1);
    }
}

void GameService029_View::spinSlot(const SpinDataPtr& _spinData, ISlot::SlotSpinStopCallback _spinStopCallback) {
    m_spinData = _spinData;
    m_spinStopCallback = std::move(_spinStopCallback);
    // The stop callback is already stored at this point, so a null spin can end at once without
    // moving the reels.
    if (!m_spinData) {
        onSpinStop();
        return;
    }
    // A refused spin carries no board: the reels get no result, and the error box leaves the machine.
    if (!m_spinData->m_bUnpackDataSuccess) return;
    // The shared entry has handed the packet and the server's figures to the control core already.
    const auto grid = m_spinData->getSpinColumnRowData(SLOT_COLUMN, SLOT_ROW);
    const auto forecast = m_spinData->getForecastFXData(SLOT_COLUMN, SLOT_ROW);
    engine::Ref<GameService029_View> self(this);
    if (CSlotMachine* machine = m_SlotMachine.get())
        machine->setSpinResult(grid, forecast, m_spinData->m_bMiddleExtend, [self] {
            if (self) self->onSpinStop();
        });
}

void GameService029_View::onSpinStop() {
    // The member is emptied before the call, so a second stop does nothing and a callback stored
    // during the call is not wiped afterwards.
    if (auto stopped = std::exchange(m_spinStopCallback, {})) stopped();
}

void GameService029_View::showSlotReward(const RewardDataPtr& _rewardData,
                                         ISlot::ShowRewardEndCallback _showRewardEndCallback) {
    m_showRewardEndCallback = std::move(_showRewardEndCallback);
    if (!_rewardData) {
        resetSlotGame();
        return;
    }
    m_rewardData = _rewardData;
    // Counts the two parts still running, the icon effects and the win display. It is set before
    // either starts because a part may report at once. With a win of 0 the display branch calls
    // partDone directly, taking 2 to 1, and the end of the icon effects takes it to 0. A missing
    // machine or display must report too, or the turn would never go on.
    m_iActionCount = 2;
    engine::Ref<GameService029_View> self(this);
    const auto partDone = [self] {
        if (self) self->doCheckBonus();
    };
    if (CSlotMachine* machine = m_SlotMachine.get()) {
        machine->showRewardIconFX(m_rewardData->getRewardIcon(SLOT_COLUMN, SLOT_ROW), partDone);
        machine->showLine(m_rewardData->getRewardLines());
    } else {
        partDone();
    }
    engine::Component* display = m_winEffect.get();
    auto* effect = display ? dynamic_cast<slot::IWinEffect*>(display) : nullptr;
    if (effect && m_rewardData->m_iTotalReward > 0) {
        display->object().setActive(true);
        effect->showEarnMoney(m_rewardData->m_iTotalReward, base::Callback<>(lifetime(), partDone), kEarnSeconds);
    } else {
        partDone();
    }
    if (m_GameControl) m_GameControl->setTotalWin(m_rewardData->m_iTotalReward);
    if (m_rewardData->m_iTotalReward > 0 && m_BGEffect) m_BGEffect->ShowWinFX({});
}

void GameService029_View::doCheckBonus() {
    // Only the last part to finish passes. A bonus spin then leaves without reaching checkBigWin,
    // so its line win is judged later, in showBonusReward.
    if (--m_iActionCount != 0) return;
    if (m_spinData && m_spinData->bEnterBonus()) {
        engine::Ref<GameService029_View> self(this);
        if (CSlotMachine* machine = m_SlotMachine.get())
            machine->showBonusFX(m_spinData->getBonusFxData(SLOT_COLUMN, SLOT_ROW), [self] {
                if (self) self->doGetBonusCallBack();
            });
        else
            doGetBonusCallBack();
        return;
    }
    checkBigWin();
}

void GameService029_View::doGetBonusCallBack() {
    if (m_bonusCallback) m_bonusCallback();
}

void GameService029_View::checkBigWin() {
    // Judged at the bet the evaluation used (both sides in whole thousands).
    endWithBigWin(m_rewardData ? m_rewardData->m_iTotalReward : 0, m_rewardData ? m_rewardData->m_iTotalBet : 0,
                  std::exchange(m_showRewardEndCallback, {}));
}

// An empty bet picks the endSpin overload without a bet; a bet of 0 still counts as given. Without
// an entry, set through setEntry, the end runs at once, so the turn still finishes.
void GameService029_View::endWithBigWin(int32_t lineWin, std::optional<int32_t> bet, std::function<void()> end) {
    // The entry shows the big win by the game's rule (the line win alone, above 30 bets); the end given follows.
    auto then = [end = std::move(end)] {
        if (end) end();
    };
    if (!m_entry) return then();
    if (bet)
        m_entry->endSpin(lineWin, *bet, std::move(then));
    else
        m_entry->endSpin(lineWin, std::move(then));
}

void GameService029_View::showBonusReward(int32_t _iBonusReward,
                                          ISlot::BonusRewardEndCallBack _bonusRewardEndCallBack) {
    m_bonusRewardEndCallBack = std::move(_bonusRewardEndCallBack);
    if (m_soundMgr) m_soundMgr->playBGM();
    // The panel shows the bonus amount, but the big win below is judged on the line win alone:
    // with a line win of 500 and a bonus of 2000, the total shows 2000 and endSpin gets 500.
    if (m_GameControl) m_GameControl->setTotalWin(_iBonusReward);
    // After the bonus game the line win is judged at the panel's bet.
    endWithBigWin(m_rewardData ? m_rewardData->m_iTotalReward : 0, std::nullopt,
                  std::exchange(m_bonusRewardEndCallBack, {}));
}

void GameService029_View::setReadyToSpin() {
    resetSlotGame();
}

// Serves both the normal return to ready and a reward call without a record. It touches only the
// panel; the spin and reward records stay until the next ones replace them.
void GameService029_View::resetSlotGame() {
    if (m_GameControl) m_GameControl->startWashPoint();
}

}  // namespace GameService029

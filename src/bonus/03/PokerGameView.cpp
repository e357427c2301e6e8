/*
 * Shows the card table and turns presses, or the idle timer, into calls on the game. Init prepares
 * the parts and runs the start callback, Show7 deals the sevens, and the buttons are then enabled.
 * A press disables them and goes to the game, which answers with ShowCardAni, then showRightCall
 * or ShowTotalWon. These three share m_CallBack, so one must end through endView before the next
 * begins. Steps whose part is absent are passed over so that the chain goes on.
 */
#include "bonus/03/PokerGameView.h"

#include "bonus/03/PokerGame.h"
#include "bonus/BonusMgr.h"
#include "bonus/common/BonusRandom.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace Bonus03 {

namespace {
// One seven for each suit; dealSeven casts 0 to 3 straight to ECardSuit.
constexpr int kSevens = 4;
}  // namespace

void PokerGameView::describe(engine::Type<PokerGameView>& type) {
    type.field("m_canvAryGame", &PokerGameView::m_canvAryGame)
        .field("m_canvAutoPanel", &PokerGameView::m_canvAutoPanel)
        .field("m_uiMCGBetScore", &PokerGameView::m_uiMCGBetScore)
        .field("m_aryBtnSet", &PokerGameView::m_aryBtnSet)
        .field("m_aryBtnShine", &PokerGameView::m_aryBtnShine)
        .field("m_aryBtnSelected", &PokerGameView::m_aryBtnSelected)
        .required("m_showCard", &PokerGameView::m_showCard)
        .required("m_pokerSprite", &PokerGameView::m_pokerSprite)
        .required("m_OddsBar", &PokerGameView::m_OddsBar)
        .required("m_winAni", &PokerGameView::m_winAni)
        .required("m_washScore", &PokerGameView::m_washScore)
        .field("m_SoundMgr", &PokerGameView::m_SoundMgr)
        .field("m_bonusHelp03", &PokerGameView::m_bonusHelp03)
        .field("m_btnHelp", &PokerGameView::m_btnHelp)
        .field("m_eventTriggerSkipWait", &PokerGameView::m_eventTriggerSkipWait)
        .method("OnSelectBig", &PokerGameView::OnSelectBig)
        .method("OnSelectSmall", &PokerGameView::OnSelectSmall)
        .method("onCancelAutoMod", &PokerGameView::onCancelAutoMod)
        .method("skipEndGameWait", &PokerGameView::skipEndGameWait);
}

// Takes the camera over until undoCameraSetting or OnDestroy restores it.
void PokerGameView::setCanvasCamera(engine::Camera* camera) {
    m_GameCamera.take(camera, true);
    for (const auto& canvas : m_canvAryGame)
        if (canvas) canvas->setWorldCamera(camera);
    if (engine::Canvas* panel = m_canvAutoPanel.get()) panel->setWorldCamera(camera);
}

void PokerGameView::undoCameraSetting() {
    m_GameCamera.restore();
}

void PokerGameView::Init(int32_t bet, PokerGame* game, ViewCallBack start) {
    m_PokerGame = game;
    if (Bonus::BonusHelp* help = m_bonusHelp03.get()) help->init(m_btnHelp.get(), this);
    // The helper components are added once and reused if Init runs again.
    if (!m_autoPlayTimer) m_autoPlayTimer = &object().addComponent<Bonus::IdleAutoPlay>();
    if (!m_GameTimer) m_GameTimer = UTimer::DelayTimer::AddTimerComponent(object());
    if (!m_endWait) m_endWait = &object().addComponent<Bonus::EndWait>();
    if (CShowCard* spot = m_showCard.get()) spot->init(m_pokerSprite.get());
    if (COddsBar* odds = m_OddsBar.get()) odds->init();
    if (CWin* win = m_winAni.get()) win->init();
    if (CWashScore* counter = m_washScore.get()) {
        counter->setSoundMgr(m_SoundMgr.get());
        counter->setInitScore(0);
    }
    if (engine::Object* touch = m_eventTriggerSkipWait.get()) touch->setActive(false);
    // Buttons, shine and auto mode are all off until the sevens are dealt, so no call can come
    // during the opening.
    setSelectButtonEnable(false);
    showShine(false);
    hideAutoPanel();
    if (Bonus::CountUpLabel* betText = m_uiMCGBetScore.get()) betText->show(bet);
    if (Bonus::BonusHelp* help = m_bonusHelp03.get())
        help->openOnGameReady(std::move(start));
    else
        start();
}

// Empties the slot before calling, because `done` often starts the next step: after a right card
// it leads to showRightCall, which stores a new callback in m_CallBack. Clearing afterwards would
// wipe that one and stall the game.
void PokerGameView::endView(ViewCallBack& callback) {
    ViewCallBack done = std::move(callback);
    callback = {};
    done();
}

void PokerGameView::Show7() {
    CShowCard* spot = m_showCard.get();
    if (!spot) return On7ShowOver();
    engine::Ref<PokerGameView> self(this);
    spot->playStart(base::Callback<>(lifetime(), [self] {
        if (self) self->dealSeven(0);
    }));
}

// Deals one seven and, from its end callback, calls itself for the next suit; after suit 3 it goes
// on to On7ShowOver.
void PokerGameView::dealSeven(int suit) {
    CShowCard* spot = m_showCard.get();
    if (!spot) return;
    if (Bonus::BonusSoundMgr* s = m_SoundMgr.get()) s->playSound("ngDeal");
    engine::Ref<PokerGameView> self(this);
    spot->showCard({static_cast<ECardSuit>(suit), 7}, true, base::Callback<>(lifetime(), [self, suit] {
                       if (!self) return;
                       // The seven moves into the fan at once and the next one is dealt while it flies.
                       self->m_showCard->addCardToShowed({}, 0);
                       if (suit + 1 < kSevens)
                           self->dealSeven(suit + 1);
                       else
                           self->On7ShowOver();
                   }));
}

// The counter runs from the 0 set in Init up to the bet, which is also the score the game starts
// from.
void PokerGameView::On7ShowOver() {
    setSelectButtonEnable(true);
    if (PokerGame* game = m_PokerGame.get())
        if (CWashScore* counter = m_washScore.get()) counter->washScore(game->data().m_iBet, {});
}

void PokerGameView::showShine(bool on) {
    for (const auto& shine : m_aryBtnShine) {
        if (!shine) continue;
        if (on) shine->setActive(false);  // Switched off and on again, so its effect restarts.
        shine->setActive(on);
    }
}

// Both the idle wait and the short wait of auto mode end in autoBet, so letting the idle wait run
// out is what switches auto mode on.
void PokerGameView::armAutoCall(float seconds) {
    if (Bonus::IdleAutoPlay* timer = m_autoPlayTimer.get())
        timer->start(base::Callback<>::member(this, &PokerGameView::autoBet), seconds);
}

// Enabling opens a new call: it clears the chosen marks and arms the timer, with the short wait
// and no shine in auto mode. Disabling leaves the marks, so the choice stays visible while its
// card is dealt.
void PokerGameView::setSelectButtonEnable(bool enable) {
    for (size_t i = 0; i < m_aryBtnSet.size(); ++i) {
        if (engine::Button* b = m_aryBtnSet[i].get()) b->setInteractable(enable);
        if (enable && i < m_aryBtnSelected.size() && m_aryBtnSelected[i]) m_aryBtnSelected[i]->setActive(false);
    }
    if (!enable) return;
    if (m_bAutoPlay) {
        armAutoCall(kAutoCallSeconds);
        return;
    }
    armAutoCall(Bonus::BonusMgr::BONUS_WAIT_FOR_AUTO_TIME);
    showShine(true);
}

void PokerGameView::OnSelectBet(EButton button) {
    PokerGame* game = m_PokerGame.get();
    const auto i = static_cast<size_t>(button);
    // A button that is not interactable takes no call, which drops a second press while a card is
    // being played.
    if (!game || i >= m_aryBtnSet.size() || !m_aryBtnSet[i] || !m_aryBtnSet[i]->interactable()) return;
    // Cancelled first, or the pending automatic call could follow the player's own.
    if (Bonus::IdleAutoPlay* timer = m_autoPlayTimer.get()) timer->cancel();
    if (Bonus::BonusSoundMgr* s = m_SoundMgr.get()) s->playSound("ngSelect");
    if (i < m_aryBtnSelected.size() && m_aryBtnSelected[i]) m_aryBtnSelected[i]->setActive(true);
    setSelectButtonEnable(false);
    showShine(false);
    // Comes last, since with parts absent the game's callbacks can run straight through and enable
    // the buttons again before this returns.
    game->onSelectBet(button == EButton::BIG ? EBetType::BIG : EBetType::SMILL);
}

// Deals the card, waits kDealWait so it can be seen, then ends through endView.
void PokerGameView::ShowCardAni(const SPokerCard& card, bool win, ViewCallBack done) {
    m_CallBack = std::move(done);
    if (Bonus::BonusSoundMgr* s = m_SoundMgr.get()) s->playSound("ngDeal");
    CShowCard* spot = m_showCard.get();
    engine::Ref<PokerGameView> self(this);
    const auto afterDeal = [self] {
        if (!self) return;
        UTimer::DelayTimer* timer = self->m_GameTimer.get();
        const auto next = [self] {
            if (self) self->endView(self->m_CallBack);
        };
        // If there is no timer or it does not accept the delay, the next step runs at once;
        // otherwise `done` would not be reached.
        if (!timer || !timer->DelayTimeToDo(kDealWait, base::Callback<>(self->lifetime(), next))) next();
    };
    if (!spot) return afterDeal();
    spot->showCard(card, win, base::Callback<>(lifetime(), afterDeal));
}

// The counter starts right away and is not waited for. The ladder step, the move to the fan and
// `done` follow one another, each from the end of the one before.
void PokerGameView::showRightCall(int32_t score, ViewCallBack done) {
    m_CallBack = std::move(done);
    if (Bonus::BonusSoundMgr* s = m_SoundMgr.get()) s->playSound("ngCollect");
    if (CWashScore* counter = m_washScore.get()) counter->washScore(score, {});
    engine::Ref<PokerGameView> self(this);
    const auto toFan = [self] {
        if (!self) return;
        CShowCard* spot = self->m_showCard.get();
        const auto settled = [self] {
            if (self) self->endView(self->m_CallBack);
        };
        if (!spot) return settled();
        spot->addCardToShowed(base::Callback<>(self->lifetime(), settled), kToFanDelay);
    };
    if (COddsBar* odds = m_OddsBar.get())
        odds->oddsUp(base::Callback<>(lifetime(), toFan));
    else
        toFan();
}

void PokerGameView::ShowTotalWon(int32_t score, ViewCallBack done) {
    m_CallBack = std::move(done);
    Bonus::BonusSoundMgr* s = m_SoundMgr.get();
    if (score <= 0) {
        // No win to show: the game ends at once.
        return endView(m_CallBack);
    }
    if (s) {
        s->playSound("ngWin");
        s->stopBGM();
    }
    // Noted as the win sound starts, so the time the panel takes can be taken off the sound's
    // length.
    m_fWinStarted = world().clock().time();
    engine::Ref<PokerGameView> self(this);
    const auto shown = [self] {
        if (!self) return;
        // The touch area comes on only after the panel's own display, so a touch cuts the
        // remaining wait and not the count.
        if (engine::Object* touch = self->m_eventTriggerSkipWait.get()) touch->setActive(true);
        Bonus::BonusSoundMgr* sounds = self->m_SoundMgr.get();
        const float length = sounds ? sounds->getSoundLength("ngWin") : 0.0f;
        // With a 5 s sound and a panel that takes 3 s, 2 s are left to wait. A sound that is
        // shorter than the display, or absent, gives a negative rest, which goes to EndWait as it
        // is.
        const float rest = length - static_cast<float>(self->world().clock().time() - self->m_fWinStarted);
        if (Bonus::EndWait* wait = self->m_endWait.get())
            wait->wait(rest, base::Callback<>(self->lifetime(), [self] {
                           if (self) self->endView(self->m_CallBack);
                       }));
        else
            self->endView(self->m_CallBack);
    };
    if (CWin* win = m_winAni.get())
        win->playWinScore(score, base::Callback<>(lifetime(), shown));
    else
        shown();
}

void PokerGameView::skipEndGameWait() {
    // Switched off first, so one touch does the skipping.
    if (engine::Object* touch = m_eventTriggerSkipWait.get()) touch->setActive(false);
    if (Bonus::BonusSoundMgr* s = m_SoundMgr.get()) s->stopSound("ngWin");
    if (Bonus::EndWait* wait = m_endWait.get()) wait->Skip();
}

// The flag stays set after this call, so the next enabling arms the short wait and the calls go on
// by themselves. The random pick does not change whether the call is right, as the game has that
// fixed.
void PokerGameView::autoBet() {
    m_bAutoPlay = true;
    if (engine::Canvas* panel = m_canvAutoPanel.get()) panel->object().setActive(true);
    const EButton pick = Bonus::bonusRandom(0, 2) == 0 ? EButton::BIG : EButton::SMILL;
    const auto i = static_cast<size_t>(pick);
    // Pressed as a submit on the button, so the call runs through its own click.
    if (i < m_aryBtnSet.size() && m_aryBtnSet[i] && m_aryBtnSet[i]->interactable())
        m_aryBtnSet[i]->click();
    else
        OnSelectBet(pick);
}

void PokerGameView::hideAutoPanel() {
    m_bAutoPlay = false;
    if (engine::Canvas* panel = m_canvAutoPanel.get()) panel->object().setActive(false);
}

// A pending automatic call is armed again with the longer idle wait, giving the player time to
// choose. If none is pending, a card is in play, and the cleared flag makes the next enabling use
// the idle wait.
void PokerGameView::onCancelAutoMod() {
    hideAutoPanel();
    Bonus::IdleAutoPlay* timer = m_autoPlayTimer.get();
    if (timer && timer->pending()) {
        armAutoCall(Bonus::BonusMgr::BONUS_WAIT_FOR_AUTO_TIME);
        showShine(true);
    }
}

void PokerGameView::onHelpOpen() {
    if (Bonus::BonusSoundMgr* s = m_SoundMgr.get()) s->pauseAllSound();
    if (Bonus::IdleAutoPlay* timer = m_autoPlayTimer.get()) timer->suspendForHelp();
}

void PokerGameView::onHelpClose() {
    if (Bonus::BonusSoundMgr* s = m_SoundMgr.get()) s->unPauseAllSound();
    // The shine comes back only when the timer reports that it resumed a wait.
    if (Bonus::IdleAutoPlay* timer = m_autoPlayTimer.get(); timer && timer->resumeAfterHelp()) showShine(true);
}

// Restores the camera here too, for a table destroyed before its game ended. After a normal end
// this is a second restore, so restore() has to bear being repeated.
void PokerGameView::OnDestroy() {
    for (const auto& b : m_aryBtnSet)
        if (b) b->onClick().removeAllListeners();
    m_GameCamera.restore();
}

}  // namespace Bonus03

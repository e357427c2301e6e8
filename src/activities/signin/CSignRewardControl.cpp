/*
 * Plays the sign-in reward as a dialog driven by a step machine. Awake clones one slot per day,
 * Start fills the slots from CSignRewardMgr, and tickStep then moves from step to step. An
 * ordinary day stamps today's slot, offers the collect button and hands over the prize; when the
 * login day equals MAX_DAYS, the mystery box is played between stamp and button. Steps advance on
 * a tick count, a click or an animation end, and setStep clears all three for the next step. The
 * prize goes through the pending totals of CUIRewardBox, and closeSignReward ends the flow.
 */
#include "activities/signin/CSignRewardControl.h"

#include <string>

#include "activities/rewardbox/CUIRewardBox.h"
#include "activities/signin/CSignRewardMgr.h"
#include "base/NumberFormat.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/dialog/CGenerallyDialogView.h"
#include "ui/sound/CPublicSoundPlayMgr.h"
#include "ui/sound/SoundPlayer.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace activities {

namespace {

using UIRewardBox::ERewardType;
using UIRewardBox::SRewardItem;

constexpr glm::vec4 kWashRange{-60, -30, 120, 60};
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 5;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;

// A missing object is skipped, so the steps below can switch optional parts without testing each
// one.
void setShown(const engine::Ref<engine::Object>& object, bool on) {
    if (engine::Object* o = object.get()) o->setActive(on);
}

// Reads the object's own active flag, so a slot's mask can count as shown while the frame around
// it is hidden.
bool shown(const engine::Ref<engine::Object>& object) {
    const engine::Object* o = object.get();
    return o && o->activeSelf();
}

}  // namespace

// Coins alone get the currency sign: an amount formatted as 1,500 gives "$1,500" for WORLD_MONEY
// and "1,500" for another type.
std::string signRewardText(const SRewardItem& item) {
    const std::string value = base::formatNumber(item.value, "N0");
    return item.type == ERewardType::WORLD_MONEY ? "$" + value : value;
}

// ---- A day slot ----

void CSignPrizeItemView::describe(engine::Type<CSignPrizeItemView>& type) {
    type.required("m_mask", &CSignPrizeItemView::m_mask)
        .required("m_markOn", &CSignPrizeItemView::m_markOn)
        .field("m_charGenerator", &CSignPrizeItemView::m_charGenerator)
        .field("m_textDay", &CSignPrizeItemView::m_textDay)
        .field("m_imgKind", &CSignPrizeItemView::m_imgKind)
        .field("m_arySpriteKind", &CSignPrizeItemView::m_arySpriteKind)
        .field("m_sprBigCard", &CSignPrizeItemView::m_sprBigCard)
        .field("m_v3StampStartScale", &CSignPrizeItemView::m_v3StampStartScale);
}

// The tween is removed before the mark and mask are hidden, because its last callback would put
// the mask back on.
void CSignPrizeItemView::reset() {
    removePlayTween();
    CloseMarkOn();
    CloseMask();
}

void CSignPrizeItemView::setItemRewardItem(const SRewardItem& item) {
    if (UITools::UIModifiedCharGenerator* text = m_charGenerator.get()) text->ShowWords(signRewardText(item));
    const auto kind = static_cast<size_t>(item.type);
    // The reward type indexes the icon list; a type past its end or an unassigned sprite leaves
    // the icon as it was.
    if (engine::Image* icon = m_imgKind.get(); icon && kind < m_arySpriteKind.size() && m_arySpriteKind[kind])
        icon->setSprite(m_arySpriteKind[kind].shared());
}

void CSignPrizeItemView::setDay(int day, bool last) {
    if (engine::Text* text = m_textDay.get())
        text->setText(core::CMessageLibrary::GetSystemMsg(kDayLabel, std::to_string(day), false));
    // The card picture is the image on the slot's own object; it changes for the last day alone,
    // and then only if a big card sprite is assigned.
    if (last && m_sprBigCard)
        if (engine::Image* card = object().getComponent<engine::Image>()) card->setSprite(m_sprBigCard.shared());
}

void CSignPrizeItemView::setMarkOn() {
    setShown(m_markOn, true);
}
void CSignPrizeItemView::CloseMarkOn() {
    setShown(m_markOn, false);
}
void CSignPrizeItemView::setMaskOn() {
    setShown(m_mask, true);
}
void CSignPrizeItemView::CloseMask() {
    setShown(m_mask, false);
}
bool CSignPrizeItemView::markShown() const {
    return shown(m_markOn);
}
bool CSignPrizeItemView::maskShown() const {
    return shown(m_mask);
}

// Stamps the slot: the mark starts at the canvas position with m_v3StampStartScale, then scales to
// 1 and moves home at the same time. The mask comes on only after both have finished, followed by
// onSendEvent.
void CSignPrizeItemView::playSequenceTweenMarkOn() {
    engine::Object* mark = m_markOn.get();
    if (!mark) return;
    mark->setActive(true);
    engine::Transform& stamp = mark->transform();
    // The resting place has to be read before the mark is moved, as it is the target of the move
    // below.
    const glm::vec3 home = stamp.localPosition();
    stamp.setLocalScale(m_v3StampStartScale);
    // From the centre of the canvas that holds the slot.
    const engine::Canvas* canvas = object().getComponentInParent<engine::Canvas>();
    // moveLocal works in the holder's space, so the canvas position is converted into it. Without
    // a canvas or a holder the mark stays at home and only its scale is animated.
    if (engine::Object* holder = mark->parent(); canvas && holder)
        stamp.setLocalPosition(holder->transform().inverseTransformPoint(canvas->object().transform().position()));
    removePlayTween();
    engine::Ref<CSignPrizeItemView> self(this);
    m_sequenceTween = engine::tween::sequence(*this);
    m_sequenceTween.append(engine::tween::scale(stamp, glm::vec3(1), kStampSeconds))
        .join(engine::tween::moveLocal(stamp, home, kStampSeconds))
        .appendCallback([self] {
            // The callback runs kStampSeconds after the start, when the slot may be gone, so it
            // holds a Ref and tests it first.
            if (!self) return;
            self->setMaskOn();
            self->onSendEvent();
        });
}

void CSignPrizeItemView::AddEventEndMarkOnAni(base::Callback<> listener) {
    m_eventEndMarkOnAni.add(std::move(listener));
}

// ---- The mystery box ----

void CSignMyseryBoxView::describe(engine::Type<CSignMyseryBoxView>& type) {
    type.field("m_day5TipEffect", &CSignMyseryBoxView::m_day5TipEffect)
        .field("m_tapToOpen", &CSignMyseryBoxView::m_tapToOpen)
        .required("m_boxIn", &CSignMyseryBoxView::m_boxIn)
        .required("m_boxStandby", &CSignMyseryBoxView::m_boxStandby)
        .required("m_boxOpen", &CSignMyseryBoxView::m_boxOpen)
        .required("m_imagePrizeBg", &CSignMyseryBoxView::m_imagePrizeBg)
        .field("m_aryCharGenerator", &CSignMyseryBoxView::m_aryCharGenerator)
        .field("m_arySpritePrizeKind", &CSignMyseryBoxView::m_arySpritePrizeKind)
        .field("m_imagePrizeIcon", &CSignMyseryBoxView::m_imagePrizeIcon)
        .field("m_arySpritePrizeIcon", &CSignMyseryBoxView::m_arySpritePrizeIcon)
        .method("onBoxInEnd", &CSignMyseryBoxView::onBoxInEnd)
        .method("onBoxOpenEnd", &CSignMyseryBoxView::onBoxOpenEnd)
        .method("onBoxOpenAppearOther", &CSignMyseryBoxView::onBoxOpenAppearOther);
}

void CSignMyseryBoxView::init() {
    // A coin reward of 0 is the starting value until setRewardItem brings the day's prize; reset
    // by itself hides the parts and keeps the reward.
    m_rewardItem = {ERewardType::WORLD_MONEY, 0};
    reset();
}

void CSignMyseryBoxView::reset() {
    setShown(m_day5TipEffect, false);
    setShown(m_boxIn, false);
    setShown(m_boxStandby, false);
    setShown(m_boxOpen, false);
    for (const auto& text : m_aryCharGenerator)
        if (text) text->object().setActive(false);
    if (m_imagePrizeBg) m_imagePrizeBg->object().setActive(false);
    setShown(m_tapToOpen, false);
}

// Shows one of the three box objects and hides the other two. The tap hint follows its own rule:
// BOX_IN lights it, BOX_STANDBY leaves it alone and BOX_OPEN puts it out, so it stays visible
// while the box waits for the tap.
void CSignMyseryBoxView::setMyeryBoxAni(E_BOX box) {
    setShown(m_boxIn, false);
    setShown(m_boxStandby, false);
    setShown(m_boxOpen, false);
    switch (box) {
        case E_BOX::BOX_IN:
            setShown(m_tapToOpen, true);
            setShown(m_boxIn, true);
            break;
        case E_BOX::BOX_STANDBY:
            setShown(m_boxStandby, true);
            break;
        case E_BOX::BOX_OPEN:
            setShown(m_tapToOpen, false);
            setShown(m_boxOpen, true);
            break;
    }
}

void CSignMyseryBoxView::openDay5TipEffect() {
    setShown(m_day5TipEffect, true);
}
void CSignMyseryBoxView::closeDay5TipEffect() {
    setShown(m_day5TipEffect, false);
}

void CSignMyseryBoxView::addDelegateAniPlayEnd(base::Callback<> listener) {
    m_eventAniEnd.add(std::move(listener));
}

// Gives null when there is no prize background, and showPrizes then stores that null as the start
// of the coin flight.
engine::Transform* CSignMyseryBoxView::getTransFormBigPrizeKindBg() const {
    return m_imagePrizeBg ? &m_imagePrizeBg->object().transform() : nullptr;
}

void CSignBoxAniRelay::describe(engine::Type<CSignBoxAniRelay>& type) {
    type.method("onBoxInEnd", &CSignBoxAniRelay::onBoxInEnd)
        .method("onBoxOpenEnd", &CSignBoxAniRelay::onBoxOpenEnd)
        .method("onBoxOpenAppearOther", &CSignBoxAniRelay::onBoxOpenAppearOther);
}

// The search begins at the parent, so the relay can sit on an animated object below the box view
// and pass the three animation calls up to it. Without such a view above it the calls do nothing.
CSignMyseryBoxView* CSignBoxAniRelay::box() const {
    engine::Object* parent = object().parent();
    return parent ? parent->getComponentInParent<CSignMyseryBoxView>(true) : nullptr;
}

void CSignBoxAniRelay::onBoxInEnd() {
    if (CSignMyseryBoxView* b = box()) b->onBoxInEnd();
}

void CSignBoxAniRelay::onBoxOpenEnd() {
    if (CSignMyseryBoxView* b = box()) b->onBoxOpenEnd();
}

void CSignBoxAniRelay::onBoxOpenAppearOther() {
    if (CSignMyseryBoxView* b = box()) b->onBoxOpenAppearOther();
}

// The box is switched to standby before the end event goes out, so listeners find it already
// waiting.
void CSignMyseryBoxView::onBoxInEnd() {
    setMyeryBoxAni(E_BOX::BOX_STANDBY);
    onAniPlayEndAndSendEvent();
}

// This reveals the prize without reporting an end; the report comes from onBoxOpenAppearOther, so
// the collect button is not offered on this call.
void CSignMyseryBoxView::onBoxOpenEnd() {
    showPrize();
}

// Hides the box objects but not the prize, which stays on screen for the collect button and as the
// place the coins fly from.
void CSignMyseryBoxView::onBoxOpenAppearOther() {
    setShown(m_boxIn, false);
    setShown(m_boxStandby, false);
    setShown(m_boxOpen, false);
    onAniPlayEndAndSendEvent();
}

void CSignMyseryBoxView::showPrize() {
    auto kind = static_cast<size_t>(m_rewardItem.type);
    // A type past LOTTERY_TICKET is drawn as kind 0, so that one index can choose background, icon
    // and text below.
    if (kind > static_cast<size_t>(ERewardType::LOTTERY_TICKET)) kind = 0;
    if (engine::Image* bg = m_imagePrizeBg.get()) {
        if (kind < m_arySpritePrizeKind.size() && m_arySpritePrizeKind[kind])
            bg->setSprite(m_arySpritePrizeKind[kind].shared());
        // Comes after the sprite change because the native size is that of the current picture.
        bg->setNativeSize();
        bg->object().setActive(true);
    }
    if (engine::Image* icon = m_imagePrizeIcon.get();
        icon && kind < m_arySpritePrizeIcon.size() && m_arySpritePrizeIcon[kind])
        icon->setSprite(m_arySpritePrizeIcon[kind].shared());
    for (size_t i = 0; i < m_aryCharGenerator.size(); ++i) {
        UITools::UIModifiedCharGenerator* text = m_aryCharGenerator[i].get();
        if (!text) continue;
        // There is one text per kind: with kind 1, text 1 is shown and filled while texts 0 and 2
        // are hidden.
        text->object().setActive(i == kind);
        if (i == kind) text->ShowWords(base::formatNumber(m_rewardItem.value, "N0"));
    }
}

bool CSignMyseryBoxView::prizeShown() const {
    return m_imagePrizeBg && m_imagePrizeBg->object().activeSelf();
}
bool CSignMyseryBoxView::tapHintShown() const {
    return shown(m_tapToOpen);
}

// ---- The dialog ----

void CSignRewardControl::describe(engine::Type<CSignRewardControl>& type) {
    type.field("m_dialogView", &CSignRewardControl::m_dialogView)
        .required("m_myseryBoxView", &CSignRewardControl::m_myseryBoxView)
        .required("m_transFormPrizeItemParent", &CSignRewardControl::m_transFormPrizeItemParent)
        .required("m_prizeItemTemplate", &CSignRewardControl::m_prizeItemTemplate)
        .required("m_btnCollect", &CSignRewardControl::m_btnCollect)
        .required("m_btnMyeryBoxCollider", &CSignRewardControl::m_btnMyeryBoxCollider)
        .field("m_aryAudioSource", &CSignRewardControl::m_aryAudioSource)
        .method("onClickCollect", &CSignRewardControl::onClickCollect);
}

// Builds the slots and wires the signals before Start needs them. The slots and the mystery box
// share one end listener, onWaitAniEnd, so the machine does not learn which animation ended; the
// current step implies it.
void CSignRewardControl::Awake() {
    if (!m_dialogView) m_dialogView = object().getComponent<ui::CGenerallyDialogView>();
    engine::Object* parent = m_transFormPrizeItemParent.get();
    engine::Object* prototype = m_prizeItemTemplate.get();
    const base::Callback<> waitEnd = base::Callback<>::member(this, &CSignRewardControl::onWaitAniEnd);
    if (parent && prototype) {
        const float z = prototype->transform().localPosition().z;
        for (int i = 0; i < MAX_DAYS; ++i) {
            engine::Object& made = world().clone(*prototype, parent);
            made.setName("PrizeItem" + std::to_string(i + 1));
            // The slots form one row: index 0 sits at kSlotStartX and index 2 at kSlotStartX + 2 *
            // kSlotStepX, with the depth taken from the prototype.
            made.transform().setLocalPosition({kSlotStartX + kSlotStepX * float(i), kSlotY, z});
            made.transform().setLocalScale(glm::vec3(1));
            made.setActive(true);
            CSignPrizeItemView* item = made.getComponent<CSignPrizeItemView>();
            m_aryPrizeItem[i] = item;
            if (item) {
                item->reset();
                // Days are counted from 1 and indexes from 0, so index 0 is labelled day 1 and
                // index MAX_DAYS - 1 is the last.
                item->setDay(i + 1, i == MAX_DAYS - 1);
                item->AddEventEndMarkOnAni(waitEnd);
            }
        }
    }
    const base::Callback<> click = base::Callback<>::member(this, &CSignRewardControl::onClickCollect);
    // Both buttons share one handler and start hidden; the step that shows a button decides what
    // its click leads to.
    for (engine::Button* button : {m_btnCollect.get(), m_btnMyeryBoxCollider.get()}) {
        if (!button) continue;
        button->onClick().addListener(click);
        button->object().setActive(false);
    }
    if (CSignMyseryBoxView* box = m_myseryBoxView.get()) box->addDelegateAniPlayEnd(waitEnd);
}

// Fills the slots made in Awake before the dialog is opened, so it never appears with empty cards.
// INIT is set directly, and the counter and flags are cleared by hand, as setStep would do.
void CSignRewardControl::Start() {
    m_eStep = E_STEP::INIT;
    showPrizes();
    showPastDays();
    m_iTimeCount = 0;
    m_bClickCollect = false;
    m_bWaitAniEnd = false;
    if (ui::CGenerallyDialogView* view = m_dialogView.get()) view->startShowDialog();
}

// An index out of range gives null, so callers can pass day - 1 even when the day is 0.
CSignPrizeItemView* CSignRewardControl::slot(int index) const {
    return index >= 0 && index < MAX_DAYS ? m_aryPrizeItem[index].get() : nullptr;
}

void CSignRewardControl::showPrizes() {
    const CSignRewardMgr& mgr = CSignRewardMgr::_instance();
    const auto& lists = mgr.lists();
    // Each list supplies its first reward to the slot with the same index; an empty list leaves
    // that slot as it was cloned.
    for (size_t i = 0; i < lists.size() && i < MAX_DISKPLAY_ITEM; ++i)
        if (CSignPrizeItemView* item = slot(int(i)); item && !lists[i].empty())
            item->setItemRewardItem(lists[i].front());
    const int day = mgr._byteLoginDays();
    CSignMyseryBoxView* box = m_myseryBoxView.get();
    if (day == MAX_DAYS && box) {
        box->setRewardItem(mgr.getSignRewardItem());
        box->openDay5TipEffect();
    }
    // Chooses where the coins will start. Were MAX_DISKPLAY_ITEM 4, day 4 would give 3 > 3, false,
    // and use its own slot, while day 5 would give 4 > 3 and use the mystery box's prize
    // background.
    if (day - 1 > MAX_DISKPLAY_ITEM - 1) {
        m_transRunScorePos = box ? box->getTransFormBigPrizeKindBg() : nullptr;
    } else if (CSignPrizeItemView* today = slot(day - 1)) {
        m_transRunScorePos = &today->object().transform();
    }
}

void CSignRewardControl::showPastDays() {
    const int day = CSignRewardMgr::_instance()._byteLoginDays();
    for (int i = 0; i < MAX_DISKPLAY_ITEM; ++i) {
        CSignPrizeItemView* item = slot(i);
        // Only days before today are marked: on day 3 indexes 0 and 1 pass and index 2 is skipped,
        // because today's slot gets its mark from the stamp animation.
        if (!item || i >= day - 1) continue;
        item->setMaskOn();
        item->setMarkOn();
    }
}

// The counter and flags are cleared after enter, so a click or end signal from the step before
// cannot carry over. A flag raised while enter is still running is dropped as well, so a step's
// signal has to arrive later.
void CSignRewardControl::setStep(E_STEP step) {
    enter(step);
    m_iTimeCount = 0;
    m_bClickCollect = false;
    m_bWaitAniEnd = false;
}

// Does the one-time work of a step. The steps without work of their own, such as WAIT_DAY5_TIP,
// just let tickStep count.
void CSignRewardControl::enter(E_STEP step) {
    m_eStep = step;
    const int day = CSignRewardMgr::_instance()._byteLoginDays();
    CSignMyseryBoxView* box = m_myseryBoxView.get();
    switch (step) {
        case E_STEP::MARK_ON:
            if (CSignPrizeItemView* today = slot(day - 1)) today->playSequenceTweenMarkOn();
            play(E_AUDIO_SORECE::MARK_ON);
            break;
        case E_STEP::OPEN_CLICK_COLLECT_BTN:
            // Reached straight after the stamp on an ordinary day, and after the opened mystery
            // box on the last one.
            if (engine::Button* button = m_btnCollect.get()) {
                button->object().setActive(true);
                button->setInteractable(true);
            }
            break;
        case E_STEP::GET_PRIZE:
            showPrizeProcess();
            break;
        case E_STEP::END_SIGN_REWARD:
            closeSignReward();
            break;
        case E_STEP::DISPLAY_MYSERY_BOX_ANI_AND_CLOSE_FRAME:
            // The whole row of slots disappears before the box comes in, so the two never overlap.
            setShown(m_transFormPrizeItemParent, false);
            m_bWaitAniEnd = false;
            if (box) {
                box->setMyeryBoxAni(CSignMyseryBoxView::E_BOX::BOX_IN);
                box->closeDay5TipEffect();
            }
            play(E_AUDIO_SORECE::DISPLAY_MYSERY);
            break;
        case E_STEP::OPEN_BTN_MYERYBOX_COLLIDER:
            if (engine::Button* button = m_btnMyeryBoxCollider.get()) button->object().setActive(true);
            break;
        case E_STEP::OPEN_MYSERY_BOX:
            if (box) box->setMyeryBoxAni(CSignMyseryBoxView::E_BOX::BOX_OPEN);
            play(E_AUDIO_SORECE::OPEN_MYERYBOX);
            break;
        case E_STEP::IDLE:
        case E_STEP::INIT:
        case E_STEP::WAIT_DAY5_TIP:
            break;
    }
}

// Tests the exit condition of the current step, once per call. The switch reads the step on entry,
// so a call makes at most one transition and a new step is first tested in the next call.
void CSignRewardControl::tickStep() {
    // The manager is asked for only if it exists; otherwise the day is 0, which at the end of
    // MARK_ON selects the ordinary path.
    const int day = CSignRewardMgr::exists() ? CSignRewardMgr::_instance()._byteLoginDays() : 0;
    switch (m_eStep) {
        case E_STEP::INIT:
            if (m_iTimeCount >= kInitFrames) setStep(E_STEP::MARK_ON);
            break;
        case E_STEP::MARK_ON:
            if (!m_bWaitAniEnd) break;
            if (engine::Object* frame = m_transFormPrizeItemParent.get()) {
                // A shake still running is killed before its handle is overwritten. The row shakes
                // at the moment the stamp has landed.
                m_shake.kill();
                m_shake = engine::tween::shakePosition(frame->transform(), kShakeSeconds, glm::vec3(kShakeStrength),
                                                       kShakeVibrato, kShakeRandomness, true);
            }
            setStep(day == MAX_DAYS ? E_STEP::WAIT_DAY5_TIP : E_STEP::OPEN_CLICK_COLLECT_BTN);
            break;
        case E_STEP::OPEN_CLICK_COLLECT_BTN:
            if (m_bClickCollect) setStep(E_STEP::GET_PRIZE);
            break;
        case E_STEP::GET_PRIZE:
            if (m_bWaitAniEnd) setStep(E_STEP::END_SIGN_REWARD);
            break;
        case E_STEP::WAIT_DAY5_TIP:
            if (m_iTimeCount >= kDay5TipFrames) setStep(E_STEP::DISPLAY_MYSERY_BOX_ANI_AND_CLOSE_FRAME);
            break;
        case E_STEP::DISPLAY_MYSERY_BOX_ANI_AND_CLOSE_FRAME:
            if (m_bWaitAniEnd) setStep(E_STEP::OPEN_BTN_MYERYBOX_COLLIDER);
            break;
        case E_STEP::OPEN_BTN_MYERYBOX_COLLIDER:
            if (m_bClickCollect) setStep(E_STEP::OPEN_MYSERY_BOX);
            break;
        case E_STEP::OPEN_MYSERY_BOX:
            if (m_bWaitAniEnd) setStep(E_STEP::OPEN_CLICK_COLLECT_BTN);
            break;
        case E_STEP::IDLE:
        case E_STEP::END_SIGN_REWARD:
            break;
    }
    // Runs after a transition too, so a step entered in this call already leaves with 1: with
    // kDay5TipFrames at 30, the wait would end 30 calls after entry. INIT is zeroed in Start
    // instead and takes kInitFrames + 1 calls.
    ++m_iTimeCount;
}

// Only records the click; the next tickStep acts on it. Hiding both buttons at once keeps a second
// click from arriving until a later step shows one again.
void CSignRewardControl::onClickCollect() {
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_BUTTON);
    m_bClickCollect = true;
    for (engine::Button* button : {m_btnCollect.get(), m_btnMyeryBoxCollider.get()})
        if (button) button->object().setActive(false);
}

// Hands over the prize in one of two ways. Lotto tickets open the reward box and this dialog
// closes at once; other prizes fly from m_transRunScorePos, and the dialog stays open until the
// end callback.
void CSignRewardControl::showPrizeProcess() {
    const SRewardItem prize = CSignRewardMgr::_instance().getSignRewardItem();
    // Added to the pending totals first, which is why both calls below pass null for the reward
    // list.
    CUIRewardBox::addItem(prize);
    if (prize.type == ERewardType::LOTTERY_TICKET) {
        CUIRewardBox::showRewardBox(nullptr, UIRewardBox::ETitleType::NORMAL, nullptr, {}, ui::EExcutedScene::LOBBYMAP,
                                    nullptr, ui::EPriority::ABOVE_NORMAL, false, true, nullptr);
        closeSignReward();
        return;
    }
    // The end callback may come after the dialog has been destroyed, hence the Ref and the test
    // inside.
    engine::Ref<CSignRewardControl> self(this);
    CUIRewardBox::showJustWashAni(
        [self] {
            if (self) self->closeSignReward();
        },
        m_transRunScorePos, nullptr, kWashRange, std::nullopt, nullptr);
}

// The sent state is cleared before the dialog is told to close, so that OnDestroy, which checks
// sent(), does not end the flow a second time.
void CSignRewardControl::closeSignReward() {
    if (CSignRewardMgr::exists()) CSignRewardMgr::_instance().clearSent();
    core::CPlayerMgr::instance()._bLoginSigin = false;
    if (ui::CGenerallyDialogView* view = m_dialogView.get()) view->setCloseDialog();
}

void CSignRewardControl::OnDestroy() {
    // Stopped ahead of the early return below, so the shake ends on both ways out.
    m_shake.kill();
    // Gone without closing (a scene change destroys open dialogs without their close event): the flow still ends,
    // or the screen and the dialog queue would stay locked.
    if (!CSignRewardMgr::exists() || !CSignRewardMgr::_instance().sent()) return;
    // Cleared before the end process is started, so that code run from there no longer sees the
    // reward as sent.
    CSignRewardMgr::_instance().clearSent();
    CSignRewardMgr::_instance().onEndSignRewardProcess();
}

// The enum value is the index into the clip list; a short list or an unassigned clip means
// silence, and the step goes on.
void CSignRewardControl::play(E_AUDIO_SORECE clip) {
    const auto index = static_cast<size_t>(clip);
    if (index < m_aryAudioSource.size() && m_aryAudioSource[index])
        ui::SoundPlayer::PlaySound(m_aryAudioSource[index].shared());
}

}  // namespace activities

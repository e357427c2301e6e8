/*
 * Plays the gift game, from the tap on a box to the collection of the prize. CFestivalGameView
 * builds the row of boxes and the opening effect and takes the activity; CFestivalActiviteControl
 * then listens to both and moves through its steps. A tap starts the effect, the end of its
 * animation reveals the prize in the tapped box, and a frame count later the other boxes show
 * theirs. Accept hands the prize to the reward box, whose callback closes the dialog. The row's
 * click index and the view's activity are the state these steps share.
 */
#include "activities/festival/FestivalGame.h"

#include <fmt/core.h>

#include "activities/rewardbox/CUIRewardBox.h"
#include "base/NumberFormat.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/sound/SoundPlayer.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace activities {

namespace {
constexpr float kDuck = 0.5f;
constexpr int kFadeTicks = 30;
}  // namespace

// ---- a box ------------------------------------------------------------------------------------------------------

void CFestivalGiftBox::describe(engine::Type<CFestivalGiftBox>& type) {
    // m_arySprite is indexed by E_GIFT_SPRITE and m_arySpriteKind by the value of ERewardType, so
    // the order of the pictures in the asset must follow those enums.
    type.field("m_imgLight", &CFestivalGiftBox::m_imgLight)
        .required("m_imgGift", &CFestivalGiftBox::m_imgGift)
        .required("m_charGenerator", &CFestivalGiftBox::m_charGenerator)
        .required("m_btnClick", &CFestivalGiftBox::m_btnClick)
        .field("m_arySprite", &CFestivalGiftBox::m_arySprite)
        .field("m_imgKind", &CFestivalGiftBox::m_imgKind)
        .field("m_arySpriteKind", &CFestivalGiftBox::m_arySpriteKind);
}
void CEasterGiftBox::describe(engine::Type<CEasterGiftBox>& type) {
    type.base<CFestivalGiftBox>();
}
void CValentineGiftBox::describe(engine::Type<CValentineGiftBox>& type) {
    type.base<CFestivalGiftBox>();
}

void CFestivalGiftBox::Start() {
    setLight(false);
    setGiftBoxStatus(0);
    if (m_charGenerator) {
        // The amount's own size is read before any showSelect shrinks the text, because the
        // growing tween uses it as its target.
        m_vecAmountScale = m_charGenerator->object().transform().localScale();
        m_charGenerator->object().setActive(false);
    }
    if (m_imgKind) m_imgKind->object().setActive(false);
}

void CFestivalGiftBox::Update() {
    if (!lightShown()) return;
    // Scaling by the frame's delta time keeps the turning speed the same at any frame rate.
    m_imgLight->object().transform().rotate(m_vector3Rotate * (-GIFT_LIGHT_ROTATE_SPEED * world().clock().deltaTime()));
}

void CFestivalGiftBox::OnDestroy() {
    // The tween works on the text's transform, so it must not run on after the box is gone.
    m_tweenCharScale.kill();
}

void CFestivalGiftBox::setGiftBoxStatus(int eGift) {
    // The state is recorded even when it has no picture. A negative number, one past the end of
    // the list and an empty slot all count as having none.
    m_iPicture = eGift;
    engine::Image* gift = m_imgGift.get();
    if (!gift) return;
    const bool has = eGift >= 0 && static_cast<size_t>(eGift) < m_arySprite.size() && m_arySprite[eGift];
    // A state without a picture (the egg while it opens) hides the box.
    gift->object().setActive(has);
    if (has) gift->setSprite(m_arySprite[static_cast<size_t>(eGift)].shared());
}

void CFestivalGiftBox::AddEventClickBtn(base::Callback<> _event) {
    if (m_btnClick) m_btnClick->onClick().addListener(std::move(_event));
}

void CFestivalGiftBox::setInteractable(bool on) {
    if (m_btnClick) m_btnClick->setInteractable(on);
}

bool CFestivalGiftBox::lightShown() const {
    return m_imgLight && m_imgLight->object().activeSelf();
}

bool CFestivalGiftBox::amountShown() const {
    return m_charGenerator && m_charGenerator->object().activeSelf();
}

void CFestivalGiftBox::showAmount(uint32_t amount) {
    if (!m_charGenerator) return;
    m_charGenerator->object().setActive(true);
    m_charGenerator->ShowWords(base::formatNumber(amount, "n0"));
}

void CFestivalGiftBox::showKind(flow::ERewardType kind) {
    const auto index = static_cast<size_t>(kind);
    // A negative kind becomes a huge index in the cast and fails the range check too. A kind
    // without a picture leaves the image hidden, as Start set it.
    if (!m_imgKind || index >= m_arySpriteKind.size() || !m_arySpriteKind[index]) return;
    m_imgKind->setSprite(m_arySpriteKind[index].shared());
    m_imgKind->object().setActive(true);
}

bool CFestivalGiftBox::kindShown() const {
    return m_imgKind && m_imgKind->object().activeSelf();
}

void CFestivalGiftBox::setLight(bool on) {
    if (m_imgLight) m_imgLight->object().setActive(on);
}

// The row calls this before it raises its click event, so the egg is already hidden when the
// opening effect starts.
void CEasterGiftBox::onTapped() {
    setGiftBoxStatus(static_cast<int>(E_GIFT_SPRITE::GIFT_PLAY_EGG_OPENING));
}

void CEasterGiftBox::showSelect(uint32_t amount) {
    showAmount(amount);
    setGiftBoxStatus(static_cast<int>(E_GIFT_SPRITE::GIFT_OPENED));
    if (m_charGenerator) {
        engine::Transform& text = m_charGenerator->object().transform();
        // The amount grows into its own size, the one the box gives it beside the picture of its kind.
        text.setLocalScale(m_vecAmountScale * 0.4f);
        m_tweenCharScale.kill();
        m_tweenCharScale = engine::tween::scale(text, m_vecAmountScale, 0.5f).setEase(engine::Ease::InCubic);
    }
    setLight(true);
}

void CEasterGiftBox::showBlack(uint32_t amount) {
    showAmount(amount);
    setGiftBoxStatus(static_cast<int>(E_GIFT_SPRITE::GIFT_BLACK_BOX_CLOSE));
    setLight(false);
}

void CValentineGiftBox::setGiftStatus(bool bOPen) {
    setGiftBoxStatus(static_cast<int>(bOPen ? E_GIFT_SPRITE::GIFT_OPEN : E_GIFT_SPRITE::GIFT_BOX));
}

void CValentineGiftBox::showSelect(uint32_t amount) {
    showAmount(amount);
    setGiftStatus(true);
    if (m_charGenerator) {
        engine::Transform& text = m_charGenerator->object().transform();
        // The text is active but has no size during the one second delay, then grows for another
        // second, so the amount is at full size two seconds after the reveal.
        text.setLocalScale(glm::vec3(0));
        m_tweenCharScale.kill();
        m_tweenCharScale =
            engine::tween::scale(text, m_vecAmountScale, 1.0f).setDelay(1.0f).setEase(engine::Ease::InCubic);
    }
    setLight(true);
}

void CValentineGiftBox::showBlack(uint32_t amount) {
    showAmount(amount);
    setGiftBoxStatus(static_cast<int>(E_GIFT_SPRITE::GIFT_BLACK_BOX));
    setLight(false);
}

// ---- the row ----------------------------------------------------------------------------------------------------

void CFestivalGiftRow::describe(engine::Type<CFestivalGiftRow>& type) {
    type.required("m_prefGiftBox", &CFestivalGiftRow::m_prefGiftBox);
}
void CEasterGiftMgr::describe(engine::Type<CEasterGiftMgr>& type) {
    type.base<CFestivalGiftRow>();
}
void CValentineGiftMgr::describe(engine::Type<CValentineGiftMgr>& type) {
    type.base<CFestivalGiftRow>();
}

void CFestivalGiftRow::Awake() {
    engine::World* world = engine::World::current();
    if (!world || !m_prefGiftBox) return;
    for (int i = 0; i < kBoxes; ++i) {
        engine::Object& made = world->instantiate(*m_prefGiftBox, &object());
        made.setName(fmt::format("giftBox{}", i + 1));
        // Boxes 0, 1 and 2 stand at -1, 0 and +1 pitches, which puts box 1 in the middle.
        // CEasterGiftOpenView::setPlay uses the same formula to find the tapped box, so the two
        // must change together.
        made.transform().setLocalPosition({kBoxPitch * static_cast<float>(i - 1), rowY(), 0});
        made.transform().setLocalScale(glm::vec3(1));
        CFestivalGiftBox* box = made.getComponent<CFestivalGiftBox>();
        // A missing component is stored as null rather than skipped, so that a position in the
        // list still equals the box's number in the row.
        m_aryGiftBox.emplace_back(box);
        if (!box) continue;
        const size_t index = static_cast<size_t>(i);
        box->AddEventClickBtn(base::Callback<>(lifetime(), [this, index] { onTap(index); }));
    }
}

// The order matters. All boxes are locked first, so a second tap cannot change the choice. The
// index is stored before the event is raised, because the listener reads it during that same call
// to place the effect.
void CFestivalGiftRow::onTap(size_t index) {
    for (const auto& box : m_aryGiftBox)
        if (box) box->setInteractable(false);
    _iClickIndex(static_cast<int>(index));
    if (CFestivalGiftBox* tapped = box(index)) tapped->onTapped();
    m_onEventClickGift.raise(&object());
}

void CFestivalGiftRow::AddDelegateClickGiftEvent(DelegateClickGift _event) {
    // Adding the same delegate twice still gives one call for each tap.
    if (!m_onEventClickGift.contains(_event)) m_onEventClickGift.add(std::move(_event));
}

void CFestivalGiftRow::setSelectGiftScore(uint32_t iScore) {
    // A negative index means that no box has been tapped yet.
    if (_iClickIndex() < 0) return;
    if (CFestivalGiftBox* chosen = box(static_cast<size_t>(_iClickIndex()))) chosen->showSelect(iScore);
}

// Hands out the amounts from left to right and passes over the tapped box. With box 1 tapped and
// amounts {50, 20}, box 0 shows 50 and box 2 shows 20. The list is a copy, so using it up does not
// touch the caller's data. If it runs out, the remaining boxes stay as they are.
void CFestivalGiftRow::setBlackGiftScore(std::vector<uint32_t> listScore) {
    for (size_t i = 0; i < m_aryGiftBox.size(); ++i) {
        if (static_cast<int>(i) == _iClickIndex() || listScore.empty()) continue;
        const uint32_t amount = listScore.front();
        listScore.erase(listScore.begin());
        // A null box still uses up its amount, as it uses up its kind in setGiftKinds.
        if (CFestivalGiftBox* other = box(i)) other->showBlack(amount);
    }
}

// The first kind belongs to the tapped box and the rest go to the others from left to right. With
// box 1 tapped and kinds {A, B, C}, box 1 gets A, box 0 gets B and box 2 gets C. This walks the
// boxes in the same order as setBlackGiftScore, so amounts and kinds match only if both lists name
// the other prizes in the same order.
void CFestivalGiftRow::setGiftKinds(std::vector<flow::ERewardType> kinds) {
    if (kinds.empty()) return;
    if (CFestivalGiftBox* chosen = _iClickIndex() < 0 ? nullptr : box(static_cast<size_t>(_iClickIndex())))
        chosen->showKind(kinds.front());
    size_t next = 1;
    for (size_t i = 0; i < m_aryGiftBox.size() && next < kinds.size(); ++i) {
        if (static_cast<int>(i) == _iClickIndex()) continue;
        if (CFestivalGiftBox* other = box(i)) other->showKind(kinds[next]);
        ++next;
    }
}

engine::Object* CFestivalGiftRow::getSelectTransform() {
    CFestivalGiftBox* chosen = _iClickIndex() < 0 ? nullptr : box(static_cast<size_t>(_iClickIndex()));
    return chosen ? &chosen->object() : nullptr;
}

// ---- the opening effect -----------------------------------------------------------------------------------------

void CFestivalGiftOpen::describe(engine::Type<CFestivalGiftOpen>& type) {
    type.required("m_aryTemplateAni", &CFestivalGiftOpen::m_aryTemplateAni)
        .field("m_aryAudioClip", &CFestivalGiftOpen::m_aryAudioClip);
}
void CEasterGiftOpenView::describe(engine::Type<CEasterGiftOpenView>& type) {
    type.base<CFestivalGiftOpen>();
}
void CValentineGiftOpenView::describe(engine::Type<CValentineGiftOpenView>& type) {
    type.base<CFestivalGiftOpen>();
}

void CFestivalGiftOpen::Awake() {
    // The animations stay off until setPlay picks the ones to run.
    for (const auto& animation : m_aryTemplateAni)
        if (animation) animation->setActive(false);
}

engine::Object* CFestivalGiftOpen::animation(size_t i) const {
    return i < m_aryTemplateAni.size() ? m_aryTemplateAni[i].get() : nullptr;
}

void CFestivalGiftOpen::AddDelegateAniEndCall(Delegate_AniEnd _event) {
    if (!m_onEventEnd.contains(_event)) m_onEventEnd.add(std::move(_event));
}

void CFestivalGiftOpen::setObjectActive(bool b) {
    object().setActive(b);
}

void CFestivalGiftOpen::playSound(size_t sound) const {
    // A sound without a clip is skipped silently, so the clip list may be shorter than E_SOUND.
    if (sound >= m_aryAudioClip.size() || !m_aryAudioClip[sound]) return;
    ui::SoundPlayer::PlaySound(m_aryAudioClip[sound].shared(), ui::SoundPlayer::FadeType::None,
                               ui::SoundPlayer::SoundType::Sound, kFadeTicks, kDuck);
}

// Runs all the animations together and moves the whole effect to the tapped box. The first
// animation is mirrored for box 0 only; for the others its scale is set back to 1, so nothing is
// left over from an earlier play.
void CEasterGiftOpenView::setPlay(int index) {
    for (size_t i = 0; i < m_aryTemplateAni.size(); ++i) {
        engine::Object* animation = m_aryTemplateAni[i].get();
        if (!animation) continue;
        animation->setActive(true);
        if (i == 0) animation->transform().setLocalScale({index == 0 ? -1.0f : 1.0f, 1, 1});
    }
    playSound(static_cast<size_t>(E_SOUND::BOOM));
    // Index 0 gives -1 pitch, index 1 the middle and index 2 +1 pitch.
    object().transform().setLocalPosition({CFestivalGiftRow::kBoxPitch * static_cast<float>(index - 1), 0, 0});
}

void CEasterGiftOpenView::onAniEnd(engine::Object& animation) {
    // The egg's burst, the second animation, ends the opening.
    if (&animation == this->animation(1)) m_onEventEnd.raise();
}

// Here each box has an animation of its own: the one with the tapped box's number is switched on
// and the others off. The effect is therefore not moved.
void CValentineGiftOpenView::setPlay(int index) {
    for (size_t i = 0; i < m_aryTemplateAni.size(); ++i)
        if (engine::Object* animation = m_aryTemplateAni[i].get()) animation->setActive(static_cast<int>(i) == index);
    playSound(static_cast<size_t>(E_SOUND::CHERUB));
}

void CValentineGiftOpenView::onAniAppear(engine::Object&) {
    playSound(static_cast<size_t>(E_SOUND::SHOOT));
}

// Unlike the Easter effect this does not check which animation ended, since setPlay leaves no more
// than one active.
void CValentineGiftOpenView::onAniEnd(engine::Object&) {
    playSound(static_cast<size_t>(E_SOUND::BOOM));
    m_onEventEnd.raise();
}

void CGiftOpenAniRelay::describe(engine::Type<CGiftOpenAniRelay>& type) {
    // The two methods are registered by name, so renaming one also means changing whatever calls
    // it by that name.
    type.method("onAniEnd", &CGiftOpenAniRelay::onAniEnd).method("onAniAppear", &CGiftOpenAniRelay::onAniAppear);
}

void CGiftOpenAniRelay::onAniEnd() {
    // The relay passes its own object along, which lets CEasterGiftOpenView tell the egg's burst
    // from its other animation.
    if (CFestivalGiftOpen* open = object().getComponentInParent<CFestivalGiftOpen>(true)) open->onAniEnd(object());
}

void CGiftOpenAniRelay::onAniAppear() {
    if (CFestivalGiftOpen* open = object().getComponentInParent<CFestivalGiftOpen>(true)) open->onAniAppear(object());
}

// ---- the dialog -------------------------------------------------------------------------------------------------

void CFestivalGameView::describe(engine::Type<CFestivalGameView>& type) {
    type.base<ui::CGenerallyDialogView>()
        .required("m_templateGiftBox", &CFestivalGameView::m_templateGiftBox)
        .required("m_templateGiftOpenEffect", &CFestivalGameView::m_templateGiftOpenEffect)
        .required("m_btnAccept", &CFestivalGameView::m_btnAccept);
}

// The row and the effect are made here rather than in Start, because
// CFestivalActiviteControl::Start looks them up to add its listeners. If the world, a template or
// a component is missing, the matching pointer stays null and the later steps skip that part.
void CFestivalGameView::Awake() {
    ui::CGenerallyDialogView::Awake();
    engine::World* world = engine::World::current();
    engine::Object* body = m_moveBody ? &m_moveBody->object() : &object();
    auto place = [&](const engine::AssetRef<engine::Template>& source) -> engine::Object* {
        if (!world || !source) return nullptr;
        engine::Object& made = world->instantiate(*source, body);
        made.transform().setLocalPosition(glm::vec3(0));
        made.transform().setLocalScale(glm::vec3(1));
        return &made;
    };
    if (engine::Object* row = place(m_templateGiftBox)) m_giftBox = row->getComponent<CAbstractGiftBoxView>();
    if (engine::Object* open = place(m_templateGiftOpenEffect))
        m_giftOpenAni = open->getComponent<CAbstractGiftOpenView>();
    // The accept button stays above the boxes and the effect.
    if (m_btnAccept) m_btnAccept->object().setAsLastSibling();
    if (!CFestivalActivitesDataMgr::exists()) return;
    CFestivalActivitesDataMgr& model = CFestivalActivitesDataMgr::_instance();
    m_activteData = model.getNotUseGameData();
    if (!m_activteData) return;
    if (m_giftOpenAni) m_giftOpenAni->setObjectActive(false);
    m_activteData->m_bShowGameView = true;
    // The activity leaves the manager's list as soon as the game opens. From here on the view's
    // shared pointer keeps the prizes alive for the control's steps.
    model.removeActiveiteData(m_activteData);
}

void CFestivalGameView::Start() {
    // Hidden until the step WAIT_CLICK_ACCEPT, so the prize cannot be collected before all boxes
    // are revealed.
    if (m_btnAccept) m_btnAccept->object().setActive(false);
    // Nothing else brings the dialog on screen.
    startShowDialog();
}

// ---- the steps --------------------------------------------------------------------------------------------------

void CFestivalActiviteControl::describe(engine::Type<CFestivalActiviteControl>& type) {
    type.required("m_gameView", &CFestivalActiviteControl::m_gameView);
}

void CFestivalActiviteControl::Start() {
    CFestivalGameView* view = m_gameView.get();
    if (view) {
        if (IFestivalGiftBoxView* row = view->giftBox())
            row->AddDelegateClickGiftEvent(
                base::Callback<engine::Object*>::member(this, &CFestivalActiviteControl::onClickGift));
        if (IFestivalGiftOpen* open = view->giftOpen())
            open->AddDelegateAniEndCall(base::Callback<>::member(this, &CFestivalActiviteControl::onEndOpenBoxAni));
        if (engine::Button* accept = view->acceptButton())
            accept->onClick().addListener(base::Callback<>::member(this, &CFestivalActiviteControl::onClickAccept));
    }
    m_eStep = E_STEP::GAME_START;
    m_iTimeCount = 0;
}

// Makes at most one step change in a frame. SHOW_OTHER_PRIZE_SCORE lasts until the next Update,
// while OPEN_GIFT_BOX waits for a number of frames, not seconds. The count is tested before it is
// raised: a limit of 3 would be met on the fourth Update after the step began.
void CFestivalActiviteControl::Update() {
    if (m_eStep == E_STEP::SHOW_OTHER_PRIZE_SCORE)
        setStep(E_STEP::WAIT_CLICK_ACCEPT);
    else if (m_eStep == E_STEP::OPEN_GIFT_BOX && m_iTimeCount >= kOtherPrizeFrames)
        setStep(E_STEP::SHOW_OTHER_PRIZE_SCORE);
    ++m_iTimeCount;
}

// Enters a step: records it, does its work once and restarts the frame count. The view, row,
// effect and activity may each be null, and the work that needs a missing one is left out.
void CFestivalActiviteControl::setStep(E_STEP eStep) {
    m_eStep = eStep;
    CFestivalGameView* view = m_gameView.get();
    IFestivalGiftBoxView* row = view ? view->giftBox() : nullptr;
    IFestivalGiftOpen* open = view ? view->giftOpen() : nullptr;
    const CFestivalActivitesDataMgr::ActivityPtr activity = view ? view->activity() : nullptr;
    switch (eStep) {
        case E_STEP::CLICK_GIFT_BOX:
            // This step passes straight on to the next. It returns instead of breaking because the
            // inner call has already restarted the count.
            setStep(E_STEP::WAIT_SHOW_PRIZE_BOX_OPEN_EFFECT);
            return;
        case E_STEP::WAIT_SHOW_PRIZE_BOX_OPEN_EFFECT:
            if (open && row) {
                // The effect has been switched off since the dialog's Awake, so it is switched on
                // before its animations are started.
                open->setObjectActive(true);
                open->setPlay(row->_iClickIndex());
            }
            break;
        case E_STEP::OPEN_GIFT_BOX:
            // The score does not depend on the click index: the tap decides where the prize is
            // shown, not which prize it is.
            if (row && activity) row->setSelectGiftScore(activity->getPrizeScore());
            break;
        case E_STEP::SHOW_OTHER_PRIZE_SCORE:
            if (open) open->setObjectActive(false);
            if (row && activity) {
                row->setBlackGiftScore(activity->getListOtherPrizeScore());
                std::vector<flow::ERewardType> kinds;
                // Kinds are gathered in the order of m_listPrizeData, and setGiftKinds gives the
                // first to the tapped box, so the first entry has to be the prize that was won.
                for (const auto& prize : activity->m_listPrizeData) kinds.push_back(prize.m_rewardItem.type);
                row->setGiftKinds(std::move(kinds));
            }
            break;
        case E_STEP::WAIT_CLICK_ACCEPT:
            if (engine::Button* accept = view ? view->acceptButton() : nullptr) accept->object().setActive(true);
            break;
        case E_STEP::RUN_SCORE: {
            if (activity)
                if (auto prize = activity->getPrizeRewardItem()) CUIRewardBox::addItem(*prize);
            engine::Button* accept = view ? view->acceptButton() : nullptr;
            // The callback may come after the dialog is gone, so it holds a Ref and checks it
            // instead of using this.
            engine::Ref<CFestivalActiviteControl> self(this);
            CUIRewardBox::showJustWashAni(
                [self] {
                    if (self) self->onCollectPrize();
                },
                accept ? &accept->object().transform() : nullptr, nullptr, glm::vec4(0), std::nullopt, nullptr);
            break;
        }
        case E_STEP::GAME_END:
            if (view) view->setCloseDialog();
            break;
        default:
            break;
    }
    m_iTimeCount = 0;
}

void CFestivalActiviteControl::onClickGift(engine::Object*) {
    setStep(E_STEP::CLICK_GIFT_BOX);
}

void CFestivalActiviteControl::onEndOpenBoxAni() {
    // Accepted only while the effect is awaited, so a late or repeated end of an animation cannot
    // bring the game back to the reveal.
    if (m_eStep == E_STEP::WAIT_SHOW_PRIZE_BOX_OPEN_EFFECT) setStep(E_STEP::OPEN_GIFT_BOX);
}

void CFestivalActiviteControl::onClickAccept() {
    if (CFestivalGameView* view = m_gameView.get())
        if (engine::Button* accept = view->acceptButton()) accept->setInteractable(false);
    setStep(E_STEP::RUN_SCORE);
}

void CFestivalActiviteControl::onCollectPrize() {
    setStep(E_STEP::GAME_END);
}

}  // namespace activities

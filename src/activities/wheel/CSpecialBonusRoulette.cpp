/*
 * Runs the bonus wheel dialog in two stages: a first spin that pays place 0, then a diamond spin
 * that pays the place its caller names. Once initView() and initWheelItemData() have set up the
 * places, each step starts the next from a callback: the wheel stops, the place shines, the prize
 * flies to the wallet, and the next stage or the closing follows. The outcome never comes from the
 * animation; the wheels only turn to angles set beforehand. Callbacks hold a checked reference to
 * the dialog, because it can be destroyed while a tween or a prize is still running.
 */
#include "activities/wheel/CSpecialBonusRoulette.h"

#include <cmath>
#include <random>
#include <utility>

#include "activities/common/AttributionMgr.h"
#include "activities/rewardbox/CUIRewardBox.h"
#include "assets/bundles/PackLoader.h"
#include "base/Log.h"
#include "base/NumberFormat.h"
#include "core/messages/CMessageLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/app/App.h"
#include "engine/audio/AudioClip.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/dispatch/CClientToServer.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/sound/AudioPlayer.h"
#include "ui/sound/CPublicSoundPlayMgr.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace activities {

namespace {

using Sound = CWheelGameSound::ESound;
constexpr const char* kGuideWatchEvent = "l5tyxg";  // the wheel turned during the guide

// Accepts null, so a wheel without a background picture needs no check at the call.
void setZ(engine::Object* object, float degrees) {
    if (object) object->transform().setLocalEulerAngles({0, 0, degrees});
}

}  // namespace

// ---- One wheel ----

void CWheelGameView::describe(engine::Type<CWheelGameView>& type) {
    type.required("m_rtfWheel", &CWheelGameView::m_rtfWheel)
        .field("m_rtfWheelBG", &CWheelGameView::m_rtfWheelBG)
        .field("m_fRotationTime", &CWheelGameView::m_fRotationTime)
        .field("m_aniCurveRotate", &CWheelGameView::m_aniCurveRotate)
        .field("m_fEndAngle", &CWheelGameView::m_fEndAngle);
}

// Besides turning the picture, this keeps the angle that showWheelRotate() starts from, so it must
// run before a spin.
void CWheelGameView::init(float startAngle) {
    m_fStartAngle = startAngle;
    setWheelAngle(startAngle);
}

// The background stands 10 degrees past the given angle: 30 sets it to 40.
void CWheelGameView::setBGAngle(float angle) {
    setZ(m_rtfWheelBG.get(), angle + 10);
}

void CWheelGameView::setWheelAngle(float angle) {
    setZ(m_rtfWheel.get(), angle);
}

float CWheelGameView::wheelAngle() const {
    const engine::Object* wheel = m_rtfWheel.get();
    return wheel ? wheel->transform().localEulerAngles().z : 0;
}

// Turns the wheel from the start angle to the end angle along the set curve, or evenly when the
// curve is empty. Both angles are read again at every step, so init() and the end angle must be
// set before the call and left alone until the end.
void CWheelGameView::showWheelRotate(std::function<void()> end) {
    engine::Ref<CWheelGameView> self(this);
    m_acTwRotation->setDurationTime(m_fRotationTime);
    if (m_aniCurveRotate.empty())
        m_acTwRotation->setAnimationCurve(AcTween::CAcTweenCore::linearCurve());
    else
        m_acTwRotation->setAnimationCurve(m_aniCurveRotate);
    m_acTwRotation->setUpdateCallBack([self](float value) {
        // Linear blend of the two angles: with start 90 and end -30, a value of 0.5 gives 90 - 120
        // * 0.5 = 30, and a value of 1 lands exactly on -30. A curve that rises above 1 carries
        // the wheel past the end before it settles.
        if (self) self->setWheelAngle(self->m_fStartAngle + (self->m_fEndAngle - self->m_fStartAngle) * value);
    });
    m_acTwRotation->setAniEndCallBack([self, end = std::move(end)] {
        if (self && end) end();
    });
    m_acTwRotation->reStartPlayTween(true);
}

// The spin is advanced from here, frame by frame; once the tween is no longer active this costs
// only the check.
void CWheelGameView::Update() {
    if (m_acTwRotation->bIsActive()) m_acTwRotation->UpdateTween(true);
}

// ---- One place ----

void CLobbyRouletteItem::describe(engine::Type<CLobbyRouletteItem>& type) {
    type.required("m_uiMCGValue", &CLobbyRouletteItem::m_uiMCGValue)
        .required("m_itemType", &CLobbyRouletteItem::m_itemType)
        .field("m_spriteItem", &CLobbyRouletteItem::m_spriteItem)
        .field("m_materialShine", &CLobbyRouletteItem::m_materialShine);
}

// Local to the place's parent, so the place keeps its position on the wheel while the wheel turns.
void CLobbyRouletteItem::setAngle(float degrees) {
    object().transform().setLocalEulerAngles({0, 0, degrees});
}

// Shortens an amount to fit its place, with one decimal only where there is a fraction: 1,500,000
// gives "1.5M", 2,000,000 gives "2M", 1,500 gives "1.5K" and 999 stays "999".
std::string wheelAmountText(int amount) {
    if (amount > 999'999) {
        const float millions = static_cast<float>(amount) / 1'000'000.0f;
        return base::formatNumber(millions, millions != std::floor(millions) ? "N1" : "N0") + "M";
    }
    if (amount >= 1000) {
        const float thousands = static_cast<float>(amount) / 1000.0f;
        return base::formatNumber(thousands, thousands != std::floor(thousands) ? "N1" : "N0") + "K";
    }
    return base::formatNumber(amount, "N0");
}

// The picture and the amount are set independently. A kind with no sprite in the list keeps the
// present picture, and a negative kind becomes a huge size_t that fails the same range check.
void CLobbyRouletteItem::setItem(EWheelItemType type, int amount) {
    const auto kind = static_cast<size_t>(getTypeSprite(type));
    if (engine::Image* image = m_itemType.get(); image && kind < m_spriteItem.size() && m_spriteItem[kind])
        image->setSprite(m_spriteItem[kind].shared());
    if (UITools::UIModifiedCharGenerator* text = m_uiMCGValue.get()) text->ShowWords(wheelAmountText(amount));
}

// Where the prize's flight starts. Null when the place has no value text, and callers pass that
// null on.
engine::Transform* CLobbyRouletteItem::getNumTransform() const {
    return m_uiMCGValue ? &m_uiMCGValue->object().transform() : nullptr;
}

void CLobbyRouletteItem::openShine() {
    engine::Image* image = m_itemType.get();
    if (!image) return;
    m_tweenShine.kill();
    // The shine changes the material's colour, so it works on a clone; tweening the shared
    // material would make every picture that uses it pulse. Without a set material a plain UI one
    // is made.
    m_shineInUse = m_materialShine ? m_materialShine.shared()->clone()
                                   : std::make_shared<engine::gfx::Material>(engine::gfx::Shader::find("UI/Default"));
    image->setMaterial(m_shineInUse);
    m_shineInUse->setColor("_Color", {1, 1, 1, 1});
    // Loops without end between full and kShineAlpha, so it runs until closeShine() or another
    // openShine() kills it.
    m_tweenShine = engine::tween::materialColor(*this, m_shineInUse, "_Color", {1, 1, 1, kShineAlpha}, kShineSeconds)
                       .setLoops(-1, engine::LoopType::Yoyo)
                       .setEase(engine::Ease::InSine)
                       .setAutoKill(false);
}

// The tween dies first, or it could write its colour again after the reset. The image's material
// is cleared only if it is still the one set by openShine(). On a place that never shone this
// changes nothing, which lets initView() call it for each place.
void CLobbyRouletteItem::closeShine() {
    m_tweenShine.kill();
    if (m_shineInUse) m_shineInUse->setColor("_Color", {1, 1, 1, 1});
    if (engine::Image* image = m_itemType.get(); image && m_shineInUse && image->material() == m_shineInUse)
        image->setMaterial(nullptr);
    m_shineInUse.reset();
}

// ---- Sounds ----

void CWheelGameSound::describe(engine::Type<CWheelGameSound>& type) {
    type.field("m_acArySound", &CWheelGameSound::m_acArySound);
}

// Without keep the sound plays out on its own and can't be stopped later. With keep the source is
// held for stopSound() and pauseSound(). The loop flag counts only together with keep.
void CWheelGameSound::playSound(ESound sound, bool keep, bool loop) {
    const auto i = static_cast<size_t>(sound);
    if (i >= m_acArySound.size() || !m_acArySound[i]) return;
    // A sound already held starts over on its own source, so the same sound doesn't overlap
    // itself; keep and loop are not looked at in this case.
    if (m_asPlayingSource[i]) {
        m_asPlayingSource[i]->Stop();
        m_asPlayingSource[i]->Play();
        return;
    }
    if (!keep) {
        ui::SoundPlayer::PlaySound(m_acArySound[i].shared());
    } else if (loop) {
        ui::SoundPlayer::PlayLoopSound(m_acArySound[i].shared(), m_asPlayingSource[i]);
    } else {
        m_asPlayingSource[i] = ui::SoundPlayer::PlaySound(m_acArySound[i].shared());
    }
}

// Dropping the source makes the next playSound() start a new one instead of restarting this one.
void CWheelGameSound::stopSound(ESound sound) {
    auto& held = m_asPlayingSource[static_cast<size_t>(sound)];
    if (!held) return;
    held->Stop();
    held.reset();
}

// Unlike stopSound() this keeps the source, so the next playSound() of the same sound restarts it
// from the beginning.
void CWheelGameSound::pauseSound(ESound sound) {
    if (auto& held = m_asPlayingSource[static_cast<size_t>(sound)]) held->Pause();
}

// ---- The dialog ----

void CSpecialBonusRoulette::describe(engine::Type<CSpecialBonusRoulette>& type) {
    type.required("m_btnSpin", &CSpecialBonusRoulette::m_btnSpin)
        .field("m_aniWheel", &CSpecialBonusRoulette::m_aniWheel)
        .field("m_particle", &CSpecialBonusRoulette::m_particle)
        .required("m_wheelGameView", &CSpecialBonusRoulette::m_wheelGameView)
        .field("m_aryRouletteItem", &CSpecialBonusRoulette::m_aryRouletteItem)
        .required("m_rectBody", &CSpecialBonusRoulette::m_rectBody)
        .field("m_aniCurveScale", &CSpecialBonusRoulette::m_aniCurveScale)
        .field("m_SoundMgr", &CSpecialBonusRoulette::m_SoundMgr)
        .required("m_DiamondGameView", &CSpecialBonusRoulette::m_DiamondGameView)
        .field("m_aryDiamondPrizeItem", &CSpecialBonusRoulette::m_aryDiamondPrizeItem)
        .required("m_btnDiamondSpin", &CSpecialBonusRoulette::m_btnDiamondSpin)
        .required("m_btnCloseWheel", &CSpecialBonusRoulette::m_btnCloseWheel)
        .field("m_goForNovice", &CSpecialBonusRoulette::m_goForNovice)
        .field("m_v3ExtruionScale", &CSpecialBonusRoulette::m_v3ExtruionScale)
        .field("m_fWheelInTime", &CSpecialBonusRoulette::m_fWheelInTime)
        .field("m_fWheelOutTime", &CSpecialBonusRoulette::m_fWheelOutTime)
        .method("onSpinDiamondWheel", &CSpecialBonusRoulette::onSpinDiamondWheel)
        .method("onDiamondExitClick", &CSpecialBonusRoulette::onDiamondExitClick);
}

// Null for an index outside the list as well as for an empty entry, so one null check covers both
// at the callers.
CLobbyRouletteItem* CSpecialBonusRoulette::item(int i) const {
    return i >= 0 && i < static_cast<int>(m_aryRouletteItem.size()) ? m_aryRouletteItem[i].get() : nullptr;
}

CLobbyRouletteItem* CSpecialBonusRoulette::diamondItem(int i) const {
    return i >= 0 && i < static_cast<int>(m_aryDiamondPrizeItem.size()) ? m_aryDiamondPrizeItem[i].get() : nullptr;
}

void CSpecialBonusRoulette::run() {
    object().setActive(true);
    ui::UILoading::Cancel();  // the wheel's request is answered
    // The dialog doesn't count as opened until the entry animation ends and showWheelGameOpen()
    // sets this to true.
    if (m_DlgInfo) m_DlgInfo->set_bOpened(false);
    CWheelGameMgr::Instance().registerView(this);
}

void CSpecialBonusRoulette::close() {
    engine::destroy(&object());
}

// Switches only the diamond stage's two buttons, and always together. The first spin's button is
// handled on its own in initView() and onSpin().
void CSpecialBonusRoulette::setButtons(bool on) {
    for (engine::Button* button : {m_btnDiamondSpin.get(), m_btnCloseWheel.get()})
        if (button) button->setInteractable(on);
}

bool CSpecialBonusRoulette::diamondButtonsEnabled() const {
    return m_btnDiamondSpin && m_btnDiamondSpin->interactable() && m_btnCloseWheel && m_btnCloseWheel->interactable();
}

void CSpecialBonusRoulette::setTrigger(const char* name) {
    if (engine::Animator* animator = m_aniWheel.get()) animator->SetTrigger(name);
}

// Puts the dialog in its state before the first spin and may be called again: the two callbacks
// are replaced, while the spin listener is added once, since a second one would run onSpin() twice
// per tap.
void CSpecialBonusRoulette::initView(std::function<void()> spinDiamond, std::function<void()> exit) {
    m_uaPlayerSpinDiamond = std::move(spinDiamond);
    m_uaPlayerExit = std::move(exit);
    if (!m_bSpinBound && m_btnSpin) {
        m_bSpinBound = true;
        m_btnSpin->onClick().addListener(base::Callback<>::member(this, &CSpecialBonusRoulette::onSpin));
    }
    for (int i = 0; i < ITEM_COUNT; ++i) {
        for (CLobbyRouletteItem* place : {item(i), diamondItem(i)}) {
            if (!place) continue;
            // Place i stands at i * ITEM_ANGLE on both wheels, with place 0 at angle 0.
            // spinDiamondWheel() relies on this layout to bring a place to the front.
            place->setAngle(ITEM_ANGLE * float(i));
            place->closeShine();
        }
    }
    // Both bounds are included, so the draw is a valid place index. It shifts only where the first
    // wheel starts, by whole places: a draw of 3 gives ROTATE_ANGLE + 3 * ITEM_ANGLE. The prize
    // doesn't depend on it.
    std::uniform_int_distribution<int> draw(0, ITEM_COUNT - 1);
    // Used only when no app is running. The seed is fixed, so the draws repeat from run to run.
    static std::mt19937_64 fallback(5);
    engine::App* app = engine::App::current();
    m_fRanAngle = ROTATE_ANGLE + ITEM_ANGLE * float(draw(app ? app->random() : fallback));
    if (CWheelGameView* wheel = m_wheelGameView.get()) {
        wheel->init(m_fRanAngle);
        wheel->setBGAngle(m_fRanAngle);
    }
    // The diamond wheel starts unshifted, but its background takes the drawn angle so that both
    // backgrounds match.
    if (CWheelGameView* wheel = m_DiamondGameView.get()) {
        wheel->init(ROTATE_ANGLE);
        wheel->setBGAngle(m_fRanAngle);
    }
    if (engine::ParticleSystem* particles = m_particle.get()) particles->object().setActive(false);
    // The diamond buttons stay locked through the first spin and its prize; startDiamondStage()
    // releases them.
    setButtons(false);
    if (engine::Object* novice = m_goForNovice.get()) novice->setActive(false);
    if (m_btnSpin) m_btnSpin->setInteractable(true);
}

void CSpecialBonusRoulette::initWheelItemData(std::shared_ptr<CNomelWheelData> data) {
    m_nomalWheelData = std::move(data);
    if (!m_nomalWheelData) return;
    // The diamond spin's button names the price the server asks for this turn.
    if (engine::Text* label =
            m_btnDiamondSpin ? m_btnDiamondSpin->object().getComponentInChildren<engine::Text>(true) : nullptr)
        label->setText(core::CMessageLibrary::GetSystemMsg(
            kDiamondSpinLabel, std::to_string(m_nomalWheelData->m_iDiamondWheelCost), false));
    // Stops at the shorter of the places and the data, so places without data keep what they show.
    for (int i = 0; i < ITEM_COUNT && i < static_cast<int>(m_nomalWheelData->m_listDataItem.size()); ++i) {
        const CWheelItemData& data = m_nomalWheelData->m_listDataItem[i];
        if (CLobbyRouletteItem* place = item(i)) place->setItem(data.m_eItemType, data.m_iVaule);
        // The shaded diamond wheel beside it shows from the start what a diamond spin could win.
        if (CLobbyRouletteItem* place = diamondItem(i))
            place->setItem(data.m_eItemType, m_nomalWheelData->getDiamondWheelMoney(i));
    }
}

void CSpecialBonusRoulette::showWheelGameOpen() {
    engine::Object* body = m_rectBody.get();
    if (!body) return;
    engine::Transform& t = body->transform();
    // Moved out of view before it is activated, so the body isn't seen at its resting place for a
    // moment.
    t.setLocalPosition({0, kBodyAway, 0});
    body->setActive(true);
    const glm::vec3 rest = t.localScale();
    m_seqTween.kill();
    engine::Ref<CSpecialBonusRoulette> self(this);
    // Blends from the resting scale towards m_v3ExtruionScale by the curve's value: with rest 1,
    // target 1.2 and curve 0.5 the scale is 1.1. At curve 0, or with no curve set, it is the
    // resting scale.
    auto squash = [self, rest](float k) {
        if (!self || !self->m_rectBody) return;
        const float curve = self->m_aniCurveScale.empty() ? 0 : self->m_aniCurveScale.evaluate(k);
        self->m_rectBody->transform().setLocalScale(rest + (self->m_v3ExtruionScale - rest) * curve);
    };
    // The move and the squash run side by side, and the callback waits for both. Only then does
    // the dialog count as opened and the novice hint appear.
    engine::Sequence open = engine::tween::sequence(*this);
    open.append(engine::tween::moveLocalAxis(t, 1, 0, m_fWheelInTime).setEase(engine::Ease::InOutBack))
        .join(engine::tween::value(*this, 0, 1, m_fWheelInTime, squash))
        .appendCallback([self] {
            if (!self) return;
            if (self->m_DlgInfo) self->m_DlgInfo->set_bOpened(true);
            if (engine::Object* novice = self->m_goForNovice.get()) novice->setActive(true);
        });
    m_seqTween = open;
}

// Starts the first spin. The button is disabled at once, so a second tap can't restart the wheel
// and pay twice. The wheel stops at its own configured end angle, as nothing here chooses a place.
void CSpecialBonusRoulette::onSpin() {
    if (m_btnSpin) m_btnSpin->setInteractable(false);
    engine::Ref<CSpecialBonusRoulette> self(this);
    if (CWheelGameView* wheel = m_wheelGameView.get())
        wheel->showWheelRotate([self] {
            if (self) self->onNormalStop();
        });
    setTrigger("triNormalRun");
    if (CWheelGameSound* sound = m_SoundMgr.get()) {
        sound->playSound(Sound::SPIN);
        // Kept, so that onNormalStop() can cut the rolling sound off when the wheel stands still.
        sound->playSound(Sound::ROLL, true, false);
    }
    if (!ui::DialogMgr::DoesFinishCourse()) {
        AttributionMgr::TrackWatchEvent(kGuideWatchEvent);
        AttributionMgr::EndWatchEvent(kGuideWatchEvent);
    }
}

// The first wheel's prize is always place 0. The place shines for kPrizeDelay before the prize is
// handed out, so the player sees what was won.
void CSpecialBonusRoulette::onNormalStop() {
    if (CLobbyRouletteItem* prize = item(0)) prize->openShine();
    if (engine::ParticleSystem* particles = m_particle.get()) {
        particles->object().setActive(true);
        particles->play();
    }
    setTrigger("triNormalShow");
    if (CWheelGameSound* sound = m_SoundMgr.get()) {
        sound->stopSound(Sound::ROLL);
        sound->playSound(Sound::WIN);
    }
    engine::Ref<CSpecialBonusRoulette> self(this);
    engine::tween::delayedCall(*this, kPrizeDelay, [self] {
        if (self) self->onNormalPrize();
    });
}

void CSpecialBonusRoulette::onNormalPrize() {
    if (engine::ParticleSystem* particles = m_particle.get()) particles->stop();
    // Without data there is no prize to fly, so the dialog goes straight on to the diamond stage,
    // where its buttons are released.
    if (!m_nomalWheelData || m_nomalWheelData->m_listDataItem.empty()) return startDiamondStage();
    const CWheelItemData& prize = m_nomalWheelData->m_listDataItem[0];
    // The prize has to be in the reward box before showJustWashAni() is called to show it.
    CUIRewardBox::addItem(static_cast<int>(prize.m_eItemType), static_cast<uint32_t>(prize.m_iVaule));
    engine::Ref<CSpecialBonusRoulette> self(this);
    CLobbyRouletteItem* place = item(0);
    // The flight starts at the place's number. The diamond stage is passed along as the callback,
    // so its buttons stay locked until the box calls back.
    CUIRewardBox::showJustWashAni(nullptr, place ? place->getNumTransform() : nullptr, nullptr, kWashRange,
                                  std::nullopt, [self] {
                                      if (self) self->startDiamondStage();
                                  });
}

// Fills the diamond places again from the shared data, so they show its current amounts, and then
// unlocks the spin and close buttons for the first time.
void CSpecialBonusRoulette::startDiamondStage() {
    if (CWheelGameSound* sound = m_SoundMgr.get()) sound->playSound(Sound::START_DIAMOND);
    if (m_nomalWheelData)
        for (int i = 0; i < ITEM_COUNT && i < static_cast<int>(m_nomalWheelData->m_listDataItem.size()); ++i)
            if (CLobbyRouletteItem* place = diamondItem(i))
                place->setItem(m_nomalWheelData->m_listDataItem[i].m_eItemType,
                               m_nomalWheelData->getDiamondWheelMoney(i));
    setButtons(true);
    setTrigger("triLevelUp");
}

// Only asks for the spin through the callback given to initView(). The wheel itself turns when
// spinDiamondWheel() is called with the winning place.
void CSpecialBonusRoulette::onSpinDiamondWheel() {
    if (CWheelGameSound* sound = m_SoundMgr.get()) sound->playSound(Sound::SPIN);
    if (m_uaPlayerSpinDiamond) m_uaPlayerSpinDiamond();
}

void CSpecialBonusRoulette::spinDiamondWheel(int index) {
    setButtons(false);
    // Kept in a member because the wheel's end callback carries no arguments; onDiamondStop()
    // reads the place from here.
    m_iDiamondWheelResult = index;
    engine::Ref<CSpecialBonusRoulette> self(this);
    if (CWheelGameView* wheel = m_DiamondGameView.get()) {
        // The end angle cancels the place's own angle: place 2 stands at 2 * ITEM_ANGLE, the wheel
        // ends at -2 * ITEM_ANGLE, and the two add up to 0, where place 0 stands on an unturned
        // wheel.
        wheel->setEndEngle(-ITEM_ANGLE * float(index));
        // Puts the wheel back to its start, so the turn doesn't depend on where an earlier spin
        // left it.
        wheel->init(ROTATE_ANGLE);
        wheel->showWheelRotate([self] {
            if (self) self->onDiamondStop();
        });
    }
    setTrigger("triDiamondRun");
    if (CWheelGameSound* sound = m_SoundMgr.get()) sound->playSound(Sound::ROLL_DIAMOND);
}

void CSpecialBonusRoulette::onDiamondStop() {
    if (CWheelGameSound* sound = m_SoundMgr.get()) sound->playSound(Sound::WIN_DIAMOND);
    setTrigger("triDiamondShow");
    if (CLobbyRouletteItem* won = diamondItem(m_iDiamondWheelResult)) won->openShine();
    engine::Ref<CSpecialBonusRoulette> self(this);
    engine::tween::delayedCall(*this, kPrizeDelay, [self] {
        if (!self || !self->m_nomalWheelData) return;
        const int i = self->m_iDiamondWheelResult;
        if (i < 0 || i >= static_cast<int>(self->m_nomalWheelData->m_listDataItem.size())) return;
        // The kind comes from the same entry as in the first spin, but the amount is the diamond
        // wheel's for that place.
        CUIRewardBox::addItem(static_cast<int>(self->m_nomalWheelData->m_listDataItem[i].m_eItemType),
                              static_cast<uint32_t>(self->m_nomalWheelData->getDiamondWheelMoney(i)));
        CLobbyRouletteItem* place = self->diamondItem(i);
        // The dialog closes itself once the box calls back; the player doesn't have to press close
        // after a diamond win.
        CUIRewardBox::showJustWashAni(nullptr, place ? place->getNumTransform() : nullptr, nullptr, kWashRange,
                                      std::nullopt, [self] {
                                          if (!self) return;
                                          if (self->m_btnCloseWheel) self->m_btnCloseWheel->setInteractable(true);
                                          self->showWheelGameClose();
                                      });
    });
}

// Closing is left to the callback from initView(); this method only plays the sound and reports
// the tap.
void CSpecialBonusRoulette::onDiamondExitClick() {
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLOSE_BUTTON);
    if (m_uaPlayerExit) m_uaPlayerExit();
}

void CSpecialBonusRoulette::reOpenBtns() {
    setButtons(true);
}

// Slides the body out and closes the dialog when it has arrived. An entry animation still running
// is killed first, as both would move the body along the same axis.
void CSpecialBonusRoulette::showWheelGameClose() {
    if (m_btnCloseWheel) m_btnCloseWheel->setInteractable(false);
    engine::Object* body = m_rectBody.get();
    if (!body) return;
    m_seqTween.kill();
    engine::Ref<CSpecialBonusRoulette> self(this);
    m_seqTween = engine::tween::moveLocalAxis(body->transform(), 1, kBodyAway, m_fWheelOutTime)
                     .setEase(engine::Ease::InOutBack)
                     .onComplete([self] {
                         if (!self) return;
                         // The wallet as the server paid the turn, whatever the reply the wheel played showed.
                         flow::CClientToServer::sendToServer255();
                         CWheelGameMgr& mgr = CWheelGameMgr::Instance();
                         // Unregistered before the dialog is closed, and only if the manager still
                         // holds this view, so a newer dialog's registration is left alone.
                         if (mgr.view() == self.get()) mgr.unRegisterView();
                         if (self->m_DlgInfo) ui::DialogMgr::CloseDialog(self->m_DlgInfo);
                     });
}

// Also covers a dialog destroyed without its closing animation: the tween would go on moving a
// body that is gone, and the manager would keep a dead view. After a normal close the view is
// already unregistered and the check does nothing.
void CSpecialBonusRoulette::OnDestroy() {
    m_seqTween.kill();
    CWheelGameMgr& mgr = CWheelGameMgr::Instance();
    if (mgr.view() == this) mgr.unRegisterView();
    // The wheels' pictures, clips and sounds are the dialog's alone.
    AssetBundles::PackLoader::UnloadUnusedAssets();
}

}  // namespace activities

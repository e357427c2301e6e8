/*
 * Runs one die roll from start to callback. playRollingBallAni stores the drawn face, the result
 * and the callback, and Update flickers random faces until changeDiceFace lands the stored one.
 * The registered methods then finish the roll along a lost or a won path, chosen by
 * m_bPlayStarAndShine, and both paths end in doCallBack.
 */
#include "bonus/01/DiceAni.h"

#include "bonus/common/BonusRandom.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace Bonus01 {

namespace {
constexpr glm::vec4 kWonTint{1, 1, 0.87f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
}  // namespace

void DiceAni::describe(engine::Type<DiceAni>& type) {
    type.field("m_v2AryDiceOffset", &DiceAni::m_v2AryDiceOffset)
        .field("m_matDice", &DiceAni::m_matDice)
        .required("m_imgDice", &DiceAni::m_imgDice)
        .field("m_sprAryFace", &DiceAni::m_sprAryFace)
        .required("m_aniRollingDice", &DiceAni::m_aniRollingDice)
        .field("m_aniShine", &DiceAni::m_aniShine)
        .field("m_goStar", &DiceAni::m_goStar)
        .field("m_goGlow", &DiceAni::m_goGlow)
        .method("changeDiceFace", &DiceAni::changeDiceFace)
        .method("setDiceColorYellow", &DiceAni::setDiceColorYellow)
        .method("onNoPlayStarAndShineStop", &DiceAni::onNoPlayStarAndShineStop)
        .method("onDiceRollingEnd", &DiceAni::onDiceRollingEnd)
        .method("doCallBack", &DiceAni::doCallBack);
}

void DiceAni::init() {
    if (engine::Animator* roll = m_aniRollingDice.get()) roll->setEnabled(false);
    if (engine::Animator* shine = m_aniShine.get()) {
        shine->setEnabled(false);
        shine->object().setActive(false);
    }
    if (engine::Object* star = m_goStar.get()) star->setActive(false);
    if (engine::Object* glow = m_goGlow.get()) glow->setActive(false);
    showFace(0);
}

void DiceAni::showFace(int index) {
    // An index out of range leaves the picture and m_iShownFace as they were.
    if (index < 0 || index >= static_cast<int>(m_v2AryDiceOffset.size())) return;
    m_iShownFace = index;
    if (m_matDice) m_matDice.shared()->setMainTextureOffset(m_v2AryDiceOffset[size_t(index)]);
    // The sprite list may be shorter than the offsets or empty; then only the material changes.
    if (index < static_cast<int>(m_sprAryFace.size()))
        if (engine::Image* image = m_imgDice.get()) image->setSprite(m_sprAryFace[size_t(index)].shared());
}

void DiceAni::playRollingBallAni(int faceIndex, bool won, RollingDiceEndCallBack callback) {
    // Faces count from 0 here. The result has to be stored before the roll starts, because the
    // later steps choose their path by it.
    m_iDiceFace_ = faceIndex;
    m_bPlayStarAndShine = won;
    m_CallBack = std::move(callback);
    m_bFlicker = true;
    m_fFlicker = 0;
    if (engine::Animator* roll = m_aniRollingDice.get()) {
        roll->setEnabled(true);
        roll->Play("Dice_V003", 0, 0);
    }
    if (engine::Object* glow = m_goGlow.get()) glow->setActive(true);
    // A lost roll gets the tumble and the glow only.
    if (!won) return;
    if (engine::Animator* shine = m_aniShine.get()) {
        shine->object().setActive(true);
        shine->setEnabled(true);
        shine->Play("Shine", 0, 0);
    }
    if (engine::Object* star = m_goStar.get()) star->setActive(true);
}

void DiceAni::Update() {
    // While it tumbles the die shows a new random face now and then, until the drawn one lands.
    if (!m_bFlicker) return;
    m_fFlicker += world().clock().deltaTime();
    if (m_fFlicker < kFlickerSeconds) return;
    // The rest is dropped, not carried over, so a face stays at least kFlickerSeconds: with frames
    // of 1/60 second it changes on every fifth frame.
    m_fFlicker = 0;
    int face = Bonus::bonusRandom(0, 5);
    // With face 2 shown, draws 0 and 1 stay and 2 to 4 become 3 to 5, so the five other faces are
    // equally likely.
    if (face >= m_iShownFace) ++face;  // never the one shown
    showFace(face);
}

void DiceAni::changeDiceFace() {
    // Without this the next flicker in Update would replace the drawn face.
    m_bFlicker = false;
    showFace(m_iDiceFace_);
}

void DiceAni::setDiceColorYellow() {
    // The tint is for won rolls and is taken back in onDiceRollingEnd.
    if (!m_bPlayStarAndShine) return;
    if (engine::Image* image = m_imgDice.get()) image->setColor(kWonTint);
}

void DiceAni::onNoPlayStarAndShineStop() {
    // This and onDiceRollingEnd test the same flag in opposite ways, so if both are called in one
    // roll, only one of them runs the callback.
    if (m_bPlayStarAndShine) return;
    if (engine::Animator* roll = m_aniRollingDice.get()) roll->setEnabled(false);
    if (engine::Object* glow = m_goGlow.get()) glow->setActive(false);
    doCallBack();
}

void DiceAni::onDiceRollingEnd() {
    if (!m_bPlayStarAndShine) return;
    if (engine::Animator* roll = m_aniRollingDice.get()) roll->setEnabled(false);
    if (engine::Animator* shine = m_aniShine.get()) {
        shine->setEnabled(false);
        shine->object().setActive(false);
    }
    if (engine::Object* star = m_goStar.get()) star->setActive(false);
    if (engine::Object* glow = m_goGlow.get()) glow->setActive(false);
    if (engine::Image* image = m_imgDice.get()) image->setColor(kWhite);
    doCallBack();
}

void DiceAni::doCallBack() {
    m_bFlicker = false;
    // Moved out and cleared before the call, because the callback may start another roll; clearing
    // afterwards would wipe the callback stored for that one.
    RollingDiceEndCallBack callback = std::move(m_CallBack);
    m_CallBack = {};
    callback();
}

void DiceAni::resetDiceMat() {
    showFace(0);
}

}  // namespace Bonus01

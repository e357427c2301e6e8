/*
 * Gives the cells their pictures, colours and effects and ties the reels to the machine. A cell
 * looks up its sprite sets and animator when it first needs them, and its shine runs on a private
 * material that a looping tween recolours. A reel caps its speed settings at start, takes the
 * symbols it lands on from the main object's target board, and tells that object when it touches
 * down.
 */
#include "games/010/SlotBar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "games/010/GameService010Main.h"
#include "games/010/rules/Board.h"
#include "slot/reels/ReelRandom.h"

namespace GameService010 {

namespace {

constexpr char kShineTween[] = "fadeTween";
constexpr float kShinePeak = 3.0f;
constexpr float kShineSeconds = 0.5f;
constexpr float kShineBrightening = 0.35f;
const glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1};
const glm::vec4 kWhite{1, 1, 1, 1};

}  // namespace

// ---- SlotUnit ----

void SlotUnit::describe(engine::Type<SlotUnit>& type) {
    type.base<slot::SlotUnit>().field("m_materialShine", &SlotUnit::m_materialShine);
}

void SlotUnit::Start() {
    // Until the login board comes, a cell shows any symbol but the scatters.
    setSprite(slot::reelRandomRange(0, kFreeGameSymbol));
}

void SlotUnit::Init() {
    // Looks up only what is still absent, so repeated calls are cheap and a lookup that found
    // nothing is tried again at the next win.
    if (!m_SpriteGroup) m_SpriteGroup = SpriteGroup::Instance();
    if (!m_SpriteAni) m_SpriteAni = world().findObjectOfType<slot::SpriteAnim>();
}

void SlotUnit::PlayWinAni() {
    Init();
    if (!m_SpriteGroup || !m_SpriteAni || !m_iImage) return;
    const SpriteList set = m_SpriteGroup->getSprIconAni(m_iSpriteIndex);
    if (!set.empty()) m_SpriteAni->Play(m_iImage.get(), set, 1, false);
}

void SlotUnit::CloseWinAni() {
    if (m_SpriteAni && m_iImage) m_SpriteAni->Stop(m_iImage.get(), false);
    // Draws the cell from its own symbol again, whatever picture the animation had reached.
    setSprite(m_iSpriteIndex);
}

void SlotUnit::setGrayImage() {
    if (m_iImage) m_iImage->setColor(kGrey);
}

void SlotUnit::returnNormal() {
    if (m_iImage) m_iImage->setColor(kWhite);
}

void SlotUnit::openShine() {
    if (!m_iImage || !m_materialShine) return;
    // Ends a shine that is still running, as m_shine is about to be replaced.
    closeShine();
    // The tween recolours this clone, so the material set on the field keeps its own colour.
    m_shine = m_materialShine->clone();
    m_shine->setColor("_Color", kWhite);
    m_iImage->setMaterial(m_shine);
    // The glow swells from 1 to 3 and back every second, until the suspense ends; a third of it brightens the
    // picture, so that its peak still shows the symbol.
    engine::tween::value(*this, 1, kShinePeak, kShineSeconds,
                         [shine = m_shine](float v) {
                             // At the peak, v = 3 gives 1 + 2 × 0.35 = 1.7; at v = 1 the factor is
                             // 1, plain white. The lambda holds its own reference to the clone, so
                             // the material outlives a reset of m_shine.
                             const float k = 1 + (v - 1) * kShineBrightening;
                             shine->setColor("_Color", {k, k, k, 1});
                         })
        .setEase(engine::Ease::Linear)
        .setLoops(-1, engine::LoopType::Yoyo)
        .setId(kShineTween);
}

void SlotUnit::closeShine() {
    engine::tween::kill(kShineTween);
    if (m_shine) m_shine->setColor("_Color", kWhite);
    m_shine.reset();
    if (m_iImage) m_iImage->setMaterial(nullptr);
}

// ---- SlotBar ----

void SlotBar::describe(engine::Type<SlotBar>& type) {
    type.base<slot::SlotBar>()
        .field("m_fNormalMaxSpeed", &SlotBar::m_fNormalMaxSpeed)
        .field("m_fSpecialMaxSpeed", &SlotBar::m_fSpecialMaxSpeed);
}

void SlotBar::Start() {
    slot::SlotBar::Start();
    // The strip moves at most one cell a frame: a faster setting is held just under the pitch.
    const float limit = pitch() - 1;
    // With a pitch of 60 the limit is 59, so the default speeds 60 and 75 both become 59.
    m_fNormalMaxSpeed = std::min(m_fNormalMaxSpeed, limit);
    m_fSpecialMaxSpeed = std::min(m_fSpecialMaxSpeed, limit);
    // Comes after the capping, because it hands the present value of the field to the shared reel.
    SetNormalMaxSpeed(true);
}

void SlotBar::landCell(slot::SlotUnit& cell, int landed) {
    const GameService010Main* main = GameService010Main::Instance();
    // Landed cells count from the bottom row up, board rows from the top down: 0 gives row 2 and 2
    // gives row 0. A fourth cell, landed 3, gives row -1 and keeps the symbol it has.
    const int row = kRows - 1 - landed;
    if (main && row >= 0) cell.setSprite(main->targetBoard()[size_t(cellIndex(column(), row))]);
}

void SlotBar::onTouchDown() {
    if (GameService010Main* main = GameService010Main::Instance()) main->onSlotShock();
}

}  // namespace GameService010

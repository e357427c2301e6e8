/*
 * Shows one reel cell and blinks its picture through a single tween that is reused for each blink.
 * The owner gives the curve through init, starts a blink with showIconFX and then has to call
 * UpdateTween repeatedly, as the cell has no update of its own.
 */
#include "games/004/CSlotUnit.h"

#include <utility>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace GameService004 {

void CSlotUnit::describe(engine::Type<CSlotUnit>& type) {
    type.required("m_imgIcon", &CSlotUnit::m_imgIcon).field("m_fFadeFXTime", &CSlotUnit::m_fFadeFXTime);
}

void CSlotUnit::init(const engine::Curve& fadeCurve) {
    m_aniCurveFade = fadeCurve;
    m_acFadeTween.setAnimationCurve(m_aniCurveFade);
}

void CSlotUnit::setIcon(std::shared_ptr<engine::gfx::Sprite> sprite) {
    if (m_imgIcon) m_imgIcon->setSprite(std::move(sprite));
}

std::shared_ptr<engine::gfx::Sprite> CSlotUnit::getIcon() const {
    return m_imgIcon ? m_imgIcon->sprite() : nullptr;
}

void CSlotUnit::setPositionY(float y) {
    // The whole position is read back first so that x keeps its value.
    glm::vec2 at = transform().anchoredPosition();
    at.y = y;
    transform().setAnchoredPosition(at);
}

float CSlotUnit::getPositionY() const {
    return transform().anchoredPosition().y;
}

void CSlotUnit::showIconFX(std::function<void()> end) {
    engine::Ref<CSlotUnit> self(this);
    // The tween may still be running an earlier blink, which has to stop before its target and
    // callbacks are replaced.
    m_acFadeTween.stopTween();
    m_acFadeTween.setTargetValue(1, 0)
        .setDurationTime(m_fFadeFXTime)
        .setUpdateCallBack([self](float a) {
            if (self && self->m_imgIcon) self->m_imgIcon->setColor({1, 1, 1, a});
        })
        .setAniEndCallBack([self, end = std::move(end)] {
            // The curve may end at any alpha, so full white is restored before the callback runs;
            // the callback is called even if the cell is gone.
            if (self && self->m_imgIcon) self->m_imgIcon->setColor({1, 1, 1, 1});
            if (end) end();
        });
    m_acFadeTween.reStartPlayTween(true);
}

void CSlotUnit::resetBlink() {
    m_acFadeTween.stopTween();
    if (m_imgIcon) m_imgIcon->setColor({1, 1, 1, 1});
}

void CSlotUnit::UpdateTween() {
    m_acFadeTween.UpdateTween(false);
}

}  // namespace GameService004

/*
 * Plays a list of sprites on a renderer, together with a trail and a particle object.
 * initSpritesAni can replace the frames, playSpriteAni sets the counters and shows the object, and
 * stopSpriteAni hides it. The animation advances by calls to UpdateSprite, not by elapsed time, so
 * its speed depends on how often that is called.
 */
#include "ui/effects/CSpriteAni.h"

#include "engine/scene/Type.h"

namespace ui {

void CSpriteAni::describe(engine::Type<CSpriteAni>& type) {
    type.field("m_sprRan", &CSpriteAni::m_sprRan)
        .field("m_trailRenderer", &CSpriteAni::m_trailRenderer)
        .field("m_goParcitleSystem", &CSpriteAni::m_goParcitleSystem)
        .field("m_sprAryAniSprite", &CSpriteAni::m_sprAryAniSprite)
        .field("m_iSlowDownRate", &CSpriteAni::m_iSlowDownRate)
        .field("m_bLoop", &CSpriteAni::m_bLoop);
}

void CSpriteAni::initCoin() {
    setFX(false);
    object().setActive(false);
}

void CSpriteAni::setFX(bool bOn) {
    if (engine::TrailRenderer* trail = m_trailRenderer.get()) trail->setEnabled(bOn);
    if (engine::Object* particles = m_goParcitleSystem.get()) particles->setActive(bOn);
}

// A missing renderer or an index outside the list leaves the current picture in place.
void CSpriteAni::show(int index) {
    engine::SpriteRenderer* renderer = m_sprRan.get();
    if (renderer && index >= 0 && size_t(index) < m_sprAryAniSprite.size())
        renderer->setSprite(m_sprAryAniSprite[size_t(index)].shared());
}

// Null keeps the frames already held; otherwise the list is copied, so the caller need not keep
// its own.
void CSpriteAni::initSpritesAni(const std::vector<engine::AssetRef<engine::gfx::Sprite>>* frames) {
    if (!frames) return;
    m_sprAryAniSprite = *frames;
    show(0);
}

void CSpriteAni::playSpriteAni(bool bLoop, int iStartIndex, int iSlowDownRate) {
    if (m_sprAryAniSprite.empty()) return;
    object().setActive(true);
    setFX(true);
    setAlpha(1);
    m_iNowSprIndex = iStartIndex;
    m_iSlowDownRate = iSlowDownRate;
    m_bLoop = bLoop;
    // A count of 0 makes the next UpdateSprite show the start frame at once.
    m_iFrameCount = 0;
    m_bPlaying = true;
}

void CSpriteAni::stopSpriteAni() {
    m_bPlaying = false;
    m_bLoop = false;
    m_iNowSprIndex = 0;
    object().setActive(false);
}

void CSpriteAni::setAlpha(float alpha) {
    if (engine::SpriteRenderer* renderer = m_sprRan.get()) renderer->setColor({1, 1, 1, alpha});
}

void CSpriteAni::UpdateSprite() {
    if (!m_bPlaying) return;
    // A frame changes only when the count is back at 0: with a slow-down rate of 3, on calls 1, 4,
    // 7 and so on. A rate of 1 or less changes it on each call.
    if (m_iFrameCount == 0) {
        show(m_iNowSprIndex);
        if (++m_iNowSprIndex >= int(m_sprAryAniSprite.size())) {
            if (m_bLoop) {
                m_iNowSprIndex = 0;
            } else {
                // Only the stepping ends here: the last frame, the trail and the particles stay on
                // until stopSpriteAni or initCoin hides the object.
                m_bPlaying = false;
            }
        }
    }
    if (++m_iFrameCount >= m_iSlowDownRate) m_iFrameCount = 0;
}

}  // namespace ui

/*
 * Flies a star from a world point to its home, the local origin, and then runs the caller's
 * callback. The flight is one sequence: swell at the tile, move home while shrinking, burst. A new
 * flight stops the one before and takes over its callback slot.
 */
#include "bonus/05/CStarAni.h"

#include <utility>

#include "bonus/BonusSoundMgr.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace BonusGame05 {

namespace {
// Peak size at the tile; the flight brings it back down to 1.
constexpr float kSwell = 1.8f;
}

void CStarAni::describe(engine::Type<CStarAni>& type) {
    type.required("m_rtfStar", &CStarAni::m_rtfStar)
        .field("m_goExplotion", &CStarAni::m_goExplotion)
        .field("m_goTrail", &CStarAni::m_goTrail)
        .field("m_fScaleTime", &CStarAni::m_fScaleTime)
        .field("m_fMoveTime", &CStarAni::m_fMoveTime)
        .field("m_SoundMgr", &CStarAni::m_SoundMgr);
}

void CStarAni::init() {
    if (m_rtfStar) m_rtfStar->setLocalPosition({0, 0, 0});
    if (m_goTrail) m_goTrail->setActive(false);
}

void CStarAni::showStarAni(glm::vec3 worldPoint, base::Callback<> callback) {
    engine::Transform* star = m_rtfStar.get();
    m_twCallback = std::move(callback);
    if (!star) {
        std::exchange(m_twCallback, {})();
        return;
    }
    m_seqStarAni.kill();
    m_seqStarAni = engine::tween::sequence(*this);
    // The trail stays off while the star jumps to home and out to the tile, so the jump draws no
    // streak.
    if (m_goTrail) m_goTrail->setActive(false);
    // Measured while the star rests at home, so the local point is the way from home to the tile.
    star->setLocalPosition({0, 0, 0});
    const glm::vec3 local = star->inverseTransformPoint(worldPoint);
    star->setLocalPosition({local.x, local.y, 0});
    if (m_goExplotion) m_goExplotion->setActive(false);
    if (m_goTrail) m_goTrail->setActive(true);
    // Zeroed only after the measurement above, since a transform scaled to zero cannot be
    // inverted.
    star->setLocalScale({0, 0, 1});
    if (m_SoundMgr) m_SoundMgr->playSound("ngStar", false, false, 1);
    // X starts slowly and Y quickly, which bends the path: halfway through the move X has covered
    // a quarter of its way and Y three quarters.
    m_seqStarAni
        .append(engine::tween::scale(*star, glm::vec3(kSwell, kSwell, 1), m_fScaleTime).setEase(engine::Ease::OutBack))
        .append(engine::tween::moveLocalAxis(*star, 0, 0, m_fMoveTime).setEase(engine::Ease::InQuad))
        .join(engine::tween::moveLocalAxis(*star, 1, 0, m_fMoveTime).setEase(engine::Ease::OutQuad))
        .join(engine::tween::scale(*star, glm::vec3(1, 1, 1), m_fMoveTime).setEase(engine::Ease::InQuad))
        .appendCallback([this] {
            if (m_goTrail) m_goTrail->setActive(false);
            if (m_goExplotion) m_goExplotion->setActive(true);
            if (m_SoundMgr) m_SoundMgr->playSound("ngBoom", false, false, 1);
            std::exchange(m_twCallback, {})();
        });
}

}  // namespace BonusGame05

#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "base/Callback.h"
#include "bonus/common/TweenAnimator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"

namespace Bonus {
class BonusSoundMgr;
}

namespace BonusGame05 {

/// The star that carries a cell's reward to the score: it swells at the tile, flies home on a curve with its trail,
/// and bursts there.
class CStarAni : public Bonus::TweenAnimator {
public:
    static void describe(engine::Type<CStarAni>& type);

    void init();
    void showStarAni(glm::vec3 worldPoint, base::Callback<> callback);

protected:
    std::vector<engine::Tween*> tweens() override { return {&m_seqStarAni}; }

private:
    engine::Ref<engine::Transform> m_rtfStar;
    engine::Ref<engine::Object> m_goExplotion, m_goTrail;
    float m_fScaleTime = 0.5f;
    float m_fMoveTime = 1.0f;
    engine::Sequence m_seqStarAni;
    base::Callback<> m_twCallback;
    engine::Ref<Bonus::BonusSoundMgr> m_SoundMgr;
};

}  // namespace BonusGame05

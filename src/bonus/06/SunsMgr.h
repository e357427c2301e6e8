#pragma once
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "base/Callback.h"
#include "bonus/IBonusPause.h"
#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "ui/tween/CAcTweenCore.h"

namespace Bonus06 {

class SunAni;

/// The three suns, one falling at the start of each round, over a group that floats gently from side to side.
class SunsMgr : public engine::Component, public Bonus::IBonusPause {
public:
    static void describe(engine::Type<SunsMgr>& type);

    void init();
    /// An index outside the suns does nothing.
    void showSunFall(int index, base::Callback<> callback);
    int sunCount() const { return static_cast<int>(m_aniArySun.size()); }

    void pauseAnimation() override { m_bAcAniActive = false; }
    void unPauseAnimation() override { m_bAcAniActive = true; }

protected:
    void Update() override;

private:
    std::vector<engine::Ref<SunAni>> m_aniArySun;
    engine::Ref<engine::Object> m_rtfSunMgr;
    float m_fMoveSunMgrTime = 2.0f;
    float m_fMoveDistance = 5.0f;
    engine::Curve m_aniCurveMove;
    std::shared_ptr<AcTween::CAcTweenCore> m_acTwMoveSunMgr;
    glm::vec2 m_v2SunsMgrPosition{0, 0};
    bool m_bAcAniActive = true;
};

}  // namespace Bonus06

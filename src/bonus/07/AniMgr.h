#pragma once
#include <vector>

#include "bonus/IBonusPause.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace Bonus07 {

/// The gallery's meters: the arrow meter, which lights one step for every arrow and every stage change, and the
/// stage display, whose masks come off one by one as the stages open.
class AniMgr : public engine::Component, public Bonus::IBonusPause {
public:
    static void describe(engine::Type<AniMgr>& type);

    /// The arrow meter's next step, while one is left.
    void PlayArrow_Up();
    /// On: the stage display cheers, the meter steps on and the next stage's mask comes off. Off: it rests.
    void PlayLevelUp(bool _bEnable);

    void pauseAnimation() override;
    void unPauseAnimation() override;

    int iArrowAni() const { return m_iArrowAni; }
    int iMaskIndex() const { return iMaskIndex_; }

private:
    engine::Ref<engine::Animator> m_ArrowAni;
    std::vector<engine::AssetRef<engine::AnimationClip>> m_AryArrowAni;
    int m_iArrowAni = 0;
    engine::Ref<engine::Animator> m_LevelAni;
    std::vector<engine::Ref<engine::Object>> m_LevelMask;
    int iMaskIndex_ = 0;
};

}  // namespace Bonus07

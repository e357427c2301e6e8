#pragma once
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "base/Callback.h"
#include "bonus/IBonusPause.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"

namespace BonusGame05 {

/// One segment of the step wheel: its holder turns about the wheel's centre, its backing stays upright. It lights up
/// while the wheel passes it and plays its reward when the wheel rests on it.
class CWheelStep : public engine::Component, public Bonus::IBonusPause {
public:
    static void describe(engine::Type<CWheelStep>& type);

    void initStep(float angle, std::shared_ptr<engine::gfx::Sprite> background,
                  std::shared_ptr<engine::gfx::Sprite> value, std::string rewardState, glm::vec4 shineColor);
    void setFXParent(engine::Transform& layer);
    void setShineFXParent(engine::Transform& layer);
    void setGlowFXParent(engine::Transform& layer);
    void swichShineFX(bool on);
    bool shineOn() const;
    void showReward(base::Callback<> callback);
    /// The reward clip's end event.
    void onShowRewardEnd();
    void destroyStep() {}

    void pauseAnimation() override;
    void unPauseAnimation() override;

private:
    engine::Ref<engine::Transform> m_rtfWheelStep;
    engine::Ref<engine::Image> m_imgStepBG, m_imgStepValue;
    engine::Ref<engine::Image> m_imgShineFX;
    engine::Ref<engine::Animator> m_aniShineFX;
    engine::Ref<engine::Image> m_imgGlowFX;
    engine::Ref<engine::Animator> m_aniGlowFX;
    engine::Ref<engine::Animator> m_aniWheelReward;
    std::string m_strRewardAni = "StepAni";
    engine::Ref<engine::Object> m_stepFX;
    base::Callback<> m_uaCallback;
};

}  // namespace BonusGame05

#pragma once
#include <functional>
#include <vector>

#include "engine/gfx/Material.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Animator;
class Button;
class Image;
class ParticleSystem;
}  // namespace engine

namespace UITools {
class UIModifiedCharGenerator;
}

namespace ui {

class AnimationEndCallBack;

/// The toolbar's bonus-entrance button: it glows while the free wheel is ready (checked at once and every second)
/// and plays a press animation.
class CBonusEnterBtnEffect : public engine::Component {
public:
    static constexpr const char* kReadyBool = "New Bool";
    static constexpr const char* kPressTrigger = "New Trigger";
    static void describe(engine::Type<CBonusEnterBtnEffect>& type);
    void setClickBonusEnter();
    /// Shows the wheel's readiness now.
    void refresh();

protected:
    void Start() override;

private:
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::Image> m_imgRewardLight;
    engine::AssetRef<engine::gfx::Material> m_rewardShine;
};

}  // namespace ui

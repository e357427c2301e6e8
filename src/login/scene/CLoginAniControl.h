#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Image;
class Object;
}  // namespace engine

namespace Login {

/// The title intro: the planet flies in, the title drops from above and the buttons rise from below.
class CLoginAniControl : public engine::Component {
public:
    static void describe(engine::Type<CLoginAniControl>& type);

    /// Runs `rest` when it wakes: the intro starts with the scene.
    void Awake() override;
    /// Back to the start of the intro, and plays it.
    void rest();
    /// The planet flies off and the screen fades to the mask.
    void setFlyOut();

    static constexpr float kMoveSeconds = 1.5f;
    static constexpr float kUpStartY = 450.0f, kUpEndY = 260.0f;
    static constexpr float kDownStartY = -150.0f, kDownEndY = 0.0f;

private:
    engine::Ref<engine::Animator> m_plentAnimator;
    engine::Ref<engine::Image> m_mask;
    engine::Ref<engine::Object> m_upGroup;
    engine::Ref<engine::Object> m_downGroup;
    engine::Tween m_tweenMaskFad;
};

}  // namespace Login

#pragma once
#include <functional>
#include <vector>

#include "base/Lifetime.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace ui {

enum class ETweenAnimationStatus { STOP = 0, OPENING = 1, CLOSING = 2 };

/// The common open and close of dialogs and message boxes: the body grows from 40 % to full size, and shrinks back
/// and disappears. Each runs 0.15 s of scale and one more frame before its completion.
class CTweenAnimation {
public:
    static constexpr float SCALE_TIME = 0.15f;  // Seconds of the scale tween.
    static constexpr float kSmallScale = 0.4f;
    static constexpr float kSettleTime = 1.0f / 30.0f;  // One frame after the scale, before the completion.

    using Action = std::function<void()>;
    using Transforms = std::vector<engine::Ref<engine::Transform>>;

    /// Shows the transforms and grows them; `done` runs when the open ends (never when a close cuts it short).
    void openTweenAnimation(Action done, const Transforms& transforms);
    /// Shrinks the transforms, then hides the ones the last open showed; `done` runs at the end.
    void closeTweenAnimation(Action done, const Transforms& transforms);
    ETweenAnimationStatus GetTweenAnimationjStatus() const { return m_eTweenAcimationStatus; }
    /// Kills both animations without completing them.
    void destroy();
    void openTweenAnimationKill();
    void closeTweenAnimationKill();

    /// A turn about z: open reads 360, close 0; setting turns every transform to that angle. Nothing animates it.
    float openRotation() const { return 360.0f; }
    float closeRotation() const { return 0.0f; }
    void setOpenRotation(float degrees) { turn(_tfArrOpen, degrees); }
    void setCloseRotation(float degrees) { turn(_tfArrClose, degrees); }

private:
    static bool anyAlive(const Transforms& transforms);
    static void scaleAll(const Transforms& transforms, float scale);
    static void turn(const Transforms& transforms, float degrees);

    engine::Tween m_sequenceOpenTweenAnimation;
    engine::Tween m_sequenceCloseTweenAnimation;
    Transforms _tfArrOpen;
    Transforms _tfArrClose;
    ETweenAnimationStatus m_eTweenAcimationStatus = ETweenAnimationStatus::STOP;
    Action m_actionComplete;
    base::Lifetime m_lifetime;  // Owns the tweens: they die with the animation.
};

}  // namespace ui

#pragma once
#include <vector>

#include "bonus/IBonusPause.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Bonus {

/// A part of a mini-game whose animation is its own tweens (sequences, delayed calls): the help panel pauses and
/// resumes them together, and they are killed when the part goes. A part names them in `tweens()`; one that pauses
/// more (an animator, a count) or ends more calls the base's step first.
class TweenAnimator : public engine::Component, public IBonusPause {
public:
    void pauseAnimation() override {
        for (engine::Tween* tween : tweens()) tween->pause();
    }
    void unPauseAnimation() override {
        for (engine::Tween* tween : tweens()) tween->play();
    }

protected:
    /// The part's tween handles (its members).
    virtual std::vector<engine::Tween*> tweens() = 0;

    void OnDestroy() override {
        for (engine::Tween* tween : tweens()) tween->kill();
    }
};

}  // namespace Bonus

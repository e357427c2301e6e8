#pragma once
#include <functional>

#include "core/timers/CCountdownSec.h"

namespace activities {

/// What an event's entrance does with its countdown once a frame: each whole second it redraws, and once the
/// countdown has run out (and moved since it was last looked at) it holds an order until the lobby map is the
/// current scene, where the order is given once. A new countdown value withdraws the order (`reset`).
class CountdownEndWatch {
public:
    static constexpr float kSecond = 1.0f;

    /// One frame of `deltaTime` seconds; `redraw` runs each whole second. True when the order is to be given now.
    bool step(core::CCountdownSec& countdown, float deltaTime, const std::function<void()>& redraw = {});
    void reset() { m_bPending = false; }
    bool pending() const { return m_bPending; }

private:
    float m_fDeltaTime = 0;
    bool m_bPending = false;
};

}  // namespace activities

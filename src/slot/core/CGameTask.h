#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace slot {

/// The level mission's task panel as the control core sees it.
class CGameTask : public engine::Component {
public:
    using Action = std::function<void()>;
    static void describe(engine::Type<CGameTask>&);

    /// Keeps the action to run when the bars have finished after a spin; `getMission`: a level mission runs here.
    virtual void init(Action _CompleteBarCallback, bool getMission) = 0;
    /// After a spin: moves the bars to the mission's values, then runs the kept action.
    virtual void startRunTaskBar() = 0;
    /// A spin has started.
    virtual void startCountdown() = 0;
    /// After a spin: shows the mission's limits again.
    virtual void refreshMissionLimit() = 0;
    virtual void StopTaskCountdown() = 0;
    /// The panel has a mission to advance after a spin.
    virtual bool getMission() const = 0;

protected:
    Action m_eventRunBarEndCallback;
};

}  // namespace slot

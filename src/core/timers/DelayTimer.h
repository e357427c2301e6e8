#pragma once
#include <functional>

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Object;
}

namespace UTimer {

/// Runs one delayed callback at a time on the frame clock. The wait is a task of this component, so the callback
/// never runs once the component or its object is gone. The timer is free again before the callback runs, so the
/// callback may start the next delay.
class DelayTimer : public engine::Component {
public:
    using TimerCallBack = base::Callback<>;

    static void describe(engine::Type<DelayTimer>& type);

    /// Adds a new timer to `object`; null when the object cannot take one.
    static DelayTimer* AddTimerComponent(engine::Object& object);

    /// Starts a delay of `seconds`; false, changing nothing, while one is pending.
    bool DelayTimeToDo(float seconds, TimerCallBack callback);
    /// The same with an argument for the callback.
    template <class T>
    bool DelayTimeToDo(float seconds, base::Callback<T> callback, T argument) {
        return DelayTimeToDo(seconds, TimerCallBack([callback = std::move(callback), argument = std::move(argument)] {
                                 callback(argument);
                             }));
    }
    /// Stops the pending delay without its callback; the timer is free.
    void CancelDelay();

    bool bTimerActive() const { return !m_bIsTimerFree; }

protected:
    /// Deactivation ends the wait without its callback, so the timer is free again.
    void OnDisable() override;

private:
    engine::Task wait(float seconds, TimerCallBack callback);

    engine::TaskHandle m_ieWaitTime;
    bool m_bIsTimerFree = true;
};

}  // namespace UTimer

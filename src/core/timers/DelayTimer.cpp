/*
 * Runs a single delay as a component task and guards it with a free flag, which the wait itself, a
 * cancel or a deactivation sets again.
 */
#include "core/timers/DelayTimer.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace UTimer {

void DelayTimer::describe(engine::Type<DelayTimer>& type) {
    type.method("CancelDelay", &DelayTimer::CancelDelay);
}

DelayTimer* DelayTimer::AddTimerComponent(engine::Object& object) {
    try {
        return &object.addComponent<DelayTimer>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool DelayTimer::DelayTimeToDo(float seconds, TimerCallBack callback) {
    if (!m_bIsTimerFree) return false;
    // Cleared before the task starts, so that a flag set again by the task is not overwritten.
    m_bIsTimerFree = false;
    m_ieWaitTime = startTask(wait(seconds, std::move(callback)));
    // Without this reset a wait that never started would block every later delay.
    if (!m_ieWaitTime.running() && !m_bIsTimerFree) m_bIsTimerFree = true;  // refused on an inactive object
    return true;
}

engine::Task DelayTimer::wait(float seconds, TimerCallBack callback) {
    co_await engine::seconds(seconds);
    m_bIsTimerFree = true;
    callback();
}

void DelayTimer::OnDisable() {
    CancelDelay();
}

void DelayTimer::CancelDelay() {
    m_ieWaitTime.stop();
    m_bIsTimerFree = true;
}

}  // namespace UTimer

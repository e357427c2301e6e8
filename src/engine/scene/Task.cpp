/*
 * Runs tasks step by step. Waits hand the suspended coroutine and its task state to the world,
 * while nested tasks pass control directly to and from the awaiting step. `TaskState::resume` runs
 * a step and, once the root coroutine is done, logs its error and finishes the task, which resumes
 * those waiting for it.
 */
#include "engine/scene/Task.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/TaskState.h"
#include "engine/scene/World.h"

namespace engine {

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle finished) noexcept {
    // The root task has no continuation, so control returns to whoever resumed the step.
    std::coroutine_handle<> next = finished.promise().continuation;
    return next ? next : std::noop_coroutine();
}

std::coroutine_handle<> Task::await_suspend(Handle parent) noexcept {
    // A nested task shares the state of the started one, so its waits and its stopping concern the
    // whole task.
    m_handle.promise().state = parent.promise().state;
    m_handle.promise().continuation = parent;
    return m_handle;
}

void Task::await_resume() const {
    // Rethrows inside the awaiting step, so an error climbs one nesting level at a time until it
    // is caught or reaches the root.
    if (m_handle && m_handle.promise().error) std::rethrow_exception(m_handle.promise().error);
}

bool TaskHandle::running() const {
    auto state = m_state.lock();
    return state && !state->ended();
}

void TaskHandle::stop() {
    if (auto state = m_state.lock()) state->stop();
}

void TaskHandle::await_suspend(Task::Handle waiter) const {
    auto target = m_state.lock();
    auto self = waiter.promise().state;
    if (!target || target->ended()) {  // Ended between await_ready and now: go on next frame.
        if (self) self->world->scheduleWait(self, waiter, nextFrame());
        return;
    }
    target->waiters.emplace_back(self, waiter);
}

bool Wait::await_ready() const noexcept {
    return false;
}

void Wait::await_suspend(Task::Handle waiter) {
    auto state = waiter.promise().state;
    if (state) state->world->scheduleWait(state, waiter, *this);
}

Task waitThen(Wait wait, std::function<void()> then) {
    co_await std::move(wait);
    if (then) then();
}

namespace detail {

std::string TaskState::where() const {
    Component* component = owner.get();
    if (!component) return "task";
    return "task of " + component->typeName() + " on " + component->object().path();
}

void TaskState::resume(std::coroutine_handle<> step) {
    if (ended()) return;
    // The step may stop the task and drop the owner's reference, so this one keeps the state alive
    // until the end.
    auto keep = shared_from_this();
    ++running;
    ++world->m_callDepth;
    step.resume();
    --world->m_callDepth;
    --running;
    Task::Handle handle = rootHandle();
    // Only the root's end finishes the task; a nested coroutine that ends just continues its
    // parent.
    if (handle && handle.done()) {
        if (std::exception_ptr error = handle.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                base::log::exception(e, where());
            } catch (...) {
                base::log::write(base::LogType::Exception, where() + ": unknown exception");
            }
        }
        finish();
    } else if (stopped && running == 0) {
        // The step stopped its own task: the coroutine can be destroyed only now that it is no
        // longer executing.
        root = Task();
    }
}

void TaskState::detachFromOwner() {
    auto self = shared_from_this();
    if (ownedByWorld) {
        world->dropWorldTask(*this);
    } else if (Component* component = owner.get()) {
        std::erase_if(component->m_tasks, [this](const auto& state) { return state.get() == this; });
    }
}

void TaskState::finish() {
    auto keep = shared_from_this();
    finished = true;
    root = Task();
    detachFromOwner();
    // Moved out first, so that the resumed steps cannot disturb the list being walked.
    auto woken = std::move(waiters);
    waiters.clear();
    for (auto& [waiter, step] : woken) {
        if (auto state = waiter.lock()) state->resume(step);
    }
}

void TaskState::stop() {
    if (ended()) return;
    auto keep = shared_from_this();
    stopped = true;
    // With a step on the stack, destruction is left to `resume`.
    if (running == 0) root = Task();
    detachFromOwner();
    // Tasks waiting for this one go on in the next task pass.
    auto woken = std::move(waiters);
    waiters.clear();
    for (auto& [waiter, step] : woken) {
        if (auto state = waiter.lock()) world->scheduleWait(state, step, nextFrame(), true);
    }
}

}  // namespace detail
}  // namespace engine

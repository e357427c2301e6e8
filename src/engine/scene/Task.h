#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
class World;

namespace detail {
struct TaskState;
}

/// A cooperative task: a coroutine that runs on the engine thread in steps, between which it waits for a frame, the
/// frame's end, some seconds, a condition, another task or a nested task. Start one with `Component::startTask`; its
/// first step runs inside that call. A task that nobody starts or awaits never runs.
///
///     engine::Task Blink() {
///         for (int i = 0; i < 3; ++i) { m_icon->setActive(i % 2 == 0); co_await engine::seconds(0.2f); }
///     }
///
/// A task ends when it returns, when it is stopped by its handle, or when its owner is deactivated or destroyed. An
/// exception ends the whole task (nested steps included) and is logged.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::shared_ptr<detail::TaskState> state;  // The started task this step belongs to.
        std::coroutine_handle<> continuation;      // The awaiting step, when nested.
        std::exception_ptr error;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task() = default;
    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ~Task() { reset(); }

    bool valid() const { return static_cast<bool>(m_handle); }
    bool done() const { return !m_handle || m_handle.done(); }

    // Awaiting a task runs it as a nested step of the awaiting one; its first step runs at once.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const;

private:
    friend struct detail::TaskState;
    explicit Task(Handle handle) : m_handle(handle) {}
    void reset() {
        if (m_handle) std::exchange(m_handle, {}).destroy();
    }
    Handle m_handle;
};

/// A handle to a started task: ask whether it runs, stop it, or `co_await` it from another task to wait for its end.
/// It does not keep the task alive.
class TaskHandle {
public:
    TaskHandle() = default;
    bool running() const;
    /// Ends the task; a task that stops itself ends at its next wait.
    void stop();

    bool await_ready() const noexcept { return !running(); }
    void await_suspend(Task::Handle waiter) const;
    void await_resume() const noexcept {}

    friend bool operator==(const TaskHandle& a, const TaskHandle& b) {
        return !a.m_state.owner_before(b.m_state) && !b.m_state.owner_before(a.m_state);
    }

private:
    friend class World;
    friend class Component;
    explicit TaskHandle(std::weak_ptr<detail::TaskState> state) : m_state(std::move(state)) {}
    std::weak_ptr<detail::TaskState> m_state;
};

enum class WaitKind { NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until };

/// What a task can wait for (inside a `Task` coroutine only).
struct Wait {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const noexcept;
    void await_suspend(Task::Handle waiter);
    void await_resume() const noexcept {}
};

/// Resumes in the next frame, after Update.
inline Wait nextFrame() {
    return {WaitKind::NextFrame};
}
/// Resumes at the end of this frame, after drawing.
inline Wait endOfFrame() {
    return {WaitKind::EndOfFrame};
}
/// Resumes once this much game time (scaled) has passed; zero or less waits one frame.
inline Wait seconds(float duration) {
    return {WaitKind::GameSeconds, double(duration)};
}
/// Resumes once this much real time has passed, whatever the time scale.
inline Wait realSeconds(float duration) {
    return {WaitKind::RealSeconds, double(duration)};
}
/// Resumes in the first frame (from the next one) in which `condition` holds.
inline Wait until(std::function<bool()> condition) {
    return {WaitKind::Until, 0, std::move(condition)};
}

/// The one-line delay of a component: `startTask(engine::waitThen(engine::seconds(0.5f), [self] { ... }))` waits,
/// then calls `then`. Like every task it ends uncalled when its owner is deactivated or destroyed.
Task waitThen(Wait wait, std::function<void()> then);

}  // namespace engine

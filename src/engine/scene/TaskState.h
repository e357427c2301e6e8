#pragma once
// The scheduler's record of one started task. Private to the scene core.
#include <coroutine>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"

namespace engine {
class Component;
class World;

namespace detail {

struct TaskState : std::enable_shared_from_this<TaskState> {
    World* world = nullptr;
    Ref<Component> owner;  // None for the world's own tasks.
    bool ownedByWorld = false;
    Task root;
    bool finished = false;
    bool stopped = false;
    int running = 0;  // Steps on the stack: a task that stops itself is torn down when its step returns.
    std::vector<std::pair<std::weak_ptr<TaskState>, std::coroutine_handle<>>> waiters;

    Task::Handle rootHandle() const { return root.m_handle; }
    void resume(std::coroutine_handle<> step);
    void stop();
    bool ended() const { return finished || stopped; }

private:
    void finish();
    void detachFromOwner();
    std::string where() const;
};

}  // namespace detail
}  // namespace engine

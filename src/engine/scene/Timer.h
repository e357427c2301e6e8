#pragma once
#include <cstdint>
#include <memory>

namespace engine {

class World;

/// A handle to a delayed or repeating call. Cancelling twice, or after a single call ran, does nothing.
class TimerHandle {
public:
    TimerHandle() = default;
    bool pending() const;
    void cancel();
    friend bool operator==(const TimerHandle& a, const TimerHandle& b) {
        return a.m_world == b.m_world && a.m_id == b.m_id;
    }

private:
    friend class World;
    TimerHandle(World* world, std::weak_ptr<const void> alive, uint64_t id)
        : m_world(world), m_alive(std::move(alive)), m_id(id) {}
    World* live() const { return m_alive.expired() ? nullptr : m_world; }
    World* m_world = nullptr;
    std::weak_ptr<const void> m_alive;  // The world's lifetime: a handle may outlive its world.
    uint64_t m_id = 0;
};

}  // namespace engine

#pragma once
#include <cstdint>

namespace engine {

class World;

/// A handle to a delayed or repeating call. Cancelling twice, or after a single call ran, does nothing.
class TimerHandle {
public:
    TimerHandle() = default;
    bool pending() const;
    void cancel();
    friend bool operator==(const TimerHandle&, const TimerHandle&) = default;

private:
    friend class World;
    TimerHandle(World* world, uint64_t id) : m_world(world), m_id(id) {}
    World* m_world = nullptr;
    uint64_t m_id = 0;
};

}  // namespace engine

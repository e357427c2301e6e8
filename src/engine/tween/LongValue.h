#pragma once
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

/// A 64-bit amount run from a start to an end value and kept after it completes, so that the next run reuses it:
/// the start, the end, the duration and the ease may change before each `restart`. A float tween loses whole units
/// once amounts reach tens of millions; here the eased fraction is applied in 64 bits, and the end is reached exactly.
class LongValue {
public:
    LongValue(TweenOwner owner, int64_t start, int64_t end, float seconds, std::function<void(int64_t)> update);
    LongValue(const LongValue&) = delete;
    LongValue& operator=(const LongValue&) = delete;
    ~LongValue();

    void setStart(int64_t value) { m_start = value; }
    void setEnd(int64_t value) { m_end = value; }
    int64_t start() const { return m_start; }
    int64_t end() const { return m_end; }
    /// Takes effect at the next `restart`.
    void setDuration(float seconds);
    void setEase(Ease ease);
    /// `loops` passes, −1 for ever; a yoyo runs back on every second pass.
    void setLoops(int loops, LoopType type = LoopType::Restart);

    void restart();
    void pause();
    void play();
    void kill();
    bool playing() const;
    /// The amount at an eased fraction of the way.
    int64_t at(float fraction) const;

private:
    void make();

    TweenOwner m_owner;
    int64_t m_start, m_end;
    float m_seconds;
    Ease m_ease = Ease::Linear;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    std::function<void(int64_t)> m_update;
    Tween m_tween;
    bool m_remake = false;
};

}  // namespace engine::tween

#pragma once
#include <cstdint>
#include <string>

#include "base/Event.h"

namespace core {

/// A countdown in whole seconds on the real-time clock, so it runs on while the game is paused and needs no frames.
class CCountdownSec {
public:
    CCountdownSec() = default;
    explicit CCountdownSec(uint32_t seconds);

    /// The seconds left: the start value during the first whole second, 0 from the start value on.
    uint32_t _iCountdownSec() const;
    /// Sets a new start value from now and raises the set event.
    void _iCountdownSec(uint32_t seconds);

    bool isCountdownEnd() const { return _iCountdownSec() == 0; }
    /// True once for each change of the seconds left since it was last asked.
    bool isChangeTime();
    /// "dd:hh:mm:ss", each at least two digits.
    std::string getSecToStrHMS() const;
    /// "hh:mm:ss" with the hours counting whole days (one day and an hour is 25).
    std::string getSecToStrHMS_2() const;

    /// Subscribes to the set event, once.
    void AddEventMoidfyTime(base::Callback<> callback) { m_eventModifyTimer.add(std::move(callback)); }

private:
    float m_fStartTimer = 0;
    uint32_t m_iCountdownSec = 0;
    uint32_t m_iOldTime = 4294967295u;
    base::Event<> m_eventModifyTimer;
};

}  // namespace core

/*
 * Derives the seconds left from the start value and the clock whenever they are asked for, so
 * nothing has to tick. The text forms, the end test and the change test all go through that one
 * getter.
 */
#include "core/timers/CCountdownSec.h"

#include <fmt/format.h>

#include "base/DateFormat.h"
#include "core/timers/RealTime.h"

namespace core {

namespace {
constexpr uint32_t kSecondsPerHour = 3600;
constexpr uint32_t kSecondsPerMinute = 60;
}  // namespace

CCountdownSec::CCountdownSec(uint32_t seconds) {
    _iCountdownSec(seconds);
}

uint32_t CCountdownSec::_iCountdownSec() const {
    const float elapsed = RealTime::now() - m_fStartTimer;
    // Returning here also keeps the unsigned subtraction below from wrapping.
    if (elapsed >= static_cast<float>(m_iCountdownSec)) return 0;
    // The fraction is cut off: 2.7 seconds into a countdown of 10 leaves 8. A clock that went back
    // counts as 0 elapsed.
    return m_iCountdownSec - static_cast<uint32_t>(elapsed < 0 ? 0 : elapsed);
}

void CCountdownSec::_iCountdownSec(uint32_t seconds) {
    m_iCountdownSec = seconds;
    m_fStartTimer = RealTime::now();
    m_iOldTime = seconds;
    m_eventModifyTimer.raise();
}

bool CCountdownSec::isChangeTime() {
    const uint32_t left = _iCountdownSec();
    if (left == m_iOldTime) return false;
    m_iOldTime = left;
    return true;
}

std::string CCountdownSec::getSecToStrHMS() const {
    return base::formatDuration(_iCountdownSec(), "dd\\:hh\\:mm\\:ss");
}

std::string CCountdownSec::getSecToStrHMS_2() const {
    // 90061 seconds give "25:01:01".
    const uint32_t left = _iCountdownSec();
    return fmt::format("{:02}:{:02}:{:02}", left / kSecondsPerHour, left % kSecondsPerHour / kSecondsPerMinute,
                       left % kSecondsPerMinute);
}

}  // namespace core

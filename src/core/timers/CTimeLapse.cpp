/*
 * Measures elapsed seconds as the difference between two readings of the shared real-time clock,
 * without any frame updates.
 */
#include "core/timers/CTimeLapse.h"

#include "core/timers/RealTime.h"

namespace core {

CTimeLapse::CTimeLapse() : m_fStartTimer(RealTime::now()) {}

float CTimeLapse::getTimeLapse() const {
    return RealTime::now() - m_fStartTimer;
}

void CTimeLapse::refeshStartTime() {
    m_fStartTimer = RealTime::now();
}

}  // namespace core

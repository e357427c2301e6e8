#pragma once

namespace core {

/// A stopwatch on the real-time clock.
class CTimeLapse {
public:
    CTimeLapse();
    /// Seconds since the start.
    float getTimeLapse() const;
    /// Whether at least `fLapse` seconds have passed.
    bool isTimeLapse(float fLapse) const { return fLapse <= getTimeLapse(); }
    void refeshStartTime();

private:
    float m_fStartTimer = 0;
};

}  // namespace core

#pragma once

namespace core {

/// Per-frame waits and interpolations that advance by the frame time on each call (the current world's, unless the
/// caller gives it).
class CUpdataImplementationRules {
public:
    /// Adds the frame time to `runningTime`; once it would reach `waitTime`, resets it to 0 and answers true.
    static bool getWaitTimeRules(float waitTime, float& runningTime);
    static bool getWaitTimeRules(float waitTime, float& runningTime, float frameTime);

    /// The value from `start` to `end` at `fraction` (clamped), then moves the fraction on by frame time /
    /// `waitTime`. On reaching 1 it sets `ended`, resets the fraction and gives `end`.
    static float getUnidirectionalRules(float waitTime, float start, float end, float& fraction, bool& ended);
    static float getUnidirectionalRules(float waitTime, float start, float end, float& fraction, bool& ended,
                                        float frameTime);

    /// The same, but on reaching 1 it swaps `start` and `end`, so the value swings back and forth.
    static float getCycleRules(float waitTime, float& start, float& end, float& fraction);
    static float getCycleRules(float waitTime, float& start, float& end, float& fraction, float frameTime);

private:
    static float frameTime();
};

}  // namespace core

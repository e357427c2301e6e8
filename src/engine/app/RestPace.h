#pragma once
#include <cstdint>

namespace engine {

/// How often a game left alone draws. While the player touches nothing for `kQuietSeconds` and nothing asks for
/// full pace, only every `kRestEvery`-th frame is drawn and presented; the world still steps every frame, so idle
/// animations keep their timing, only fewer of their pictures are shown. Any input, or anything that holds the pace
/// (a spin while its reels turn and its wins show), draws every frame again at once. Only the real-time clock rests:
/// stepped runs draw what they are asked to. Engine thread.
class RestPace {
public:
    static constexpr double kQuietSeconds = 3.0;
    static constexpr int kRestEvery = 3;

    /// Something on screen moves fast enough that every frame matters, for this frame and the next.
    static void holdFullPace();

    /// Called once a frame after the world's input phase: whether this frame's input held any activity.
    void noteInput(bool active, double now);
    /// Whether the frame now stepping is drawn; advances the frame count. The first frame counts as input.
    bool drawFrame(double now);
    bool resting(double now) const;

private:
    double m_lastActive = 0;
    uint64_t m_frame = 0;
    uint64_t m_heldUntil = 0;
};

}  // namespace engine

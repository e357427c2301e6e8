#pragma once
#include <cstdint>

namespace engine {

/// How often a game left alone draws. While the player touches nothing for `kQuietSeconds` and nothing asks for
/// full pace, at most every `kRestEvery`-th frame is drawn and presented, and fewer where pictures cost much: the
/// process's CPU time (all its threads, the software renderer's among them) above `kRestCores` of the wall time is
/// a debt, and a frame is drawn only once the pictures before it are paid for, or at the latest every
/// `kRestLongest`-th frame whatever they cost. The debt never grows past what that longest wait pays, and frames
/// under a loading overlay add none (their CPU is the loading's): work that is not drawing (a screen loading,
/// pictures decoded ahead) holds the pictures after it back half a second at most. The world still steps every
/// frame, so idle animations keep their timing, only fewer of their pictures are shown. Any input, or anything that
/// holds the pace (a spin while its reels turn and its wins show), draws every frame again at once. Only the
/// real-time clock rests: stepped runs draw what they are asked to. Engine thread.
class RestPace {
public:
    static constexpr double kQuietSeconds = 3.0;
    static constexpr int kRestEvery = 3;
    static constexpr int kRestLongest = 15;  // two pictures a second at 30 frames a second
    static constexpr double kRestCores = 0.35;

    /// Something on screen moves fast enough that every frame matters, for this frame and the next.
    static void holdFullPace();

    /// Called once a frame after the world's input phase: whether this frame's input held any activity.
    void noteInput(bool active, double now);
    /// Whether the frame now stepping is drawn, given the wall time and the process's CPU time (both in seconds)
    /// before its work, and whether a loading overlay covers the screen; advances the frame count. The first frame
    /// counts as input.
    bool drawFrame(double now, double cpuSeconds, bool loading = false);
    bool resting(double now) const;

private:
    double m_lastActive = 0;
    uint64_t m_frame = 0;
    uint64_t m_heldUntil = 0;
    uint64_t m_drawnFrame = 0;
    // The wall and CPU time at the frame before, and the CPU seconds spent at rest beyond the share.
    double m_lastAt = 0;
    double m_lastCpu = 0;
    double m_debt = 0;
};

}  // namespace engine

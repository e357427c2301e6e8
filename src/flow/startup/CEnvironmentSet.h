#pragma once

namespace engine {
class World;
}

namespace flow {

/// What the game asks of the device: screen orientation, sleep, touch, frame rate and quality.
struct DeviceState {
    bool autoRotate = false;
    bool landscapeLeft = true;
    bool landscapeRight = true;
    bool portrait = true;
    bool portraitUpsideDown = true;
    int sleepTimeout = 0;  // seconds before the screen dims; -1 never
    bool multiTouch = true;
    bool runInBackground = false;
    int vSyncCount = 1;
    int targetFrameRate = 0;  // 0: the platform's own
    int qualityLevel = 0;
};

/// The device and screen settings of the game, applied once at start-up. The desktop has no orientation lock, sleep
/// time-out or touch screen: those settings are kept here as the state the game asks of the device (`device()`),
/// and the frame rate, the log output and the cameras act on the engine itself.
class CEnvironmentSet {
public:
    static constexpr int kSleepNever = -1;
    static constexpr int kFramesPerSecond = 30;
    static constexpr int kQualityLevel = 2;
    static constexpr float _fTargetScreenRation = 16.0f / 9.0f;
    static constexpr float kOrthographicSizeDefault = 5.0f;

    /// Log output off, landscape only, the screen never sleeps, one touch, the frame rate, every camera widened on a
    /// screen narrower than 16:9, quality level 2.
    static void initEnvironmentSetting();
    /// The frame-rate settings, applied once per process.
    static void setGameFrameRate();
    /// On a screen narrower than 16:9 every camera of the current world gets the orthographic size that keeps the
    /// designed width in view; at 16:9 and wider nothing changes. The login scene and the game framework call it too.
    static void setAllCameraOrthographicCompensation();
    static void setAllCameraOrthographicCompensation(engine::World& world, float aspect);

    static const DeviceState& device();
    static bool m_bSetFrameRate() { return s_frameRateSet; }
    /// Back to the state before start-up (tests).
    static void reset();

private:
    static DeviceState& state();
    static inline bool s_frameRateSet = false;
};

}  // namespace flow

#pragma once
#include <functional>

namespace GameCommon {

/// A cell's timed animation, stepped by its owner each frame: the play function is called with on in the first
/// step, and with off, then the end callback, in the first step at which the length has run.
class TimedCellEffect {
public:
    using Play = std::function<void(bool on)>;

    /// Starts (or restarts) the animation; a running one is dropped without its end.
    void start(float seconds, Play play, std::function<void()> done) {
        m_fTime = seconds;
        m_fAniTimer = 0;
        m_AniPlay = std::move(play);
        m_CallBack = std::move(done);
        m_bAni = true;
        m_bStarted = false;
    }

    void tick(float deltaTime) {
        if (!m_bAni) return;
        if (!m_bStarted) {
            m_bStarted = true;
            if (m_AniPlay) m_AniPlay(true);
        }
        m_fAniTimer += deltaTime;
        if (m_fAniTimer < m_fTime) return;
        m_bAni = false;
        m_fAniTimer = 0;
        if (m_AniPlay) m_AniPlay(false);
        if (auto done = std::move(m_CallBack)) done();
    }

    bool running() const { return m_bAni; }

private:
    bool m_bAni = false;
    bool m_bStarted = false;
    float m_fTime = 0;
    float m_fAniTimer = 0;
    Play m_AniPlay;
    std::function<void()> m_CallBack;
};

}  // namespace GameCommon

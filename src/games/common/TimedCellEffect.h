#pragma once
#include <functional>
#include <utility>

#include "engine/scene/Ref.h"
#include "slot/show/IFXAnis.h"

namespace GameCommon {

/// A cell's timed effect, stepped by its owner each frame: a cell effect (`slot::IFXAnis`) played at a position in
/// the first step, and stopped, then the end callback, in the first step at which the length has run.
class TimedCellEffect {
public:
    /// What the running animation switches: on at its start, off at its end.
    using Play = std::function<void(bool on)>;

    /// Starts (or restarts) `fx` at `position` for `symbol`; a running animation is dropped without its end. The
    /// effect is a component (the cell's own or one beside it); once it has gone, nothing is switched. With
    /// `keepElapsed`, a restart of a running animation keeps the time it has run: the new one is switched on at the
    /// next tick (the old one off now) and ends `seconds` after the first one began.
    void start(float seconds, slot::IFXAnis& fx, int position, int symbol, std::function<void()> done,
               bool keepElapsed = false) {
        if (m_bAni && m_bStarted && keepElapsed && m_AniPlay) m_AniPlay(false);
        if (!m_bAni || !keepElapsed) m_fAniTimer = 0;
        m_fTime = seconds;
        m_AniPlay = [target = engine::Ref<slot::IFXAnis>(&fx), position, symbol](bool on) {
            slot::IFXAnis* effect = target.get();
            if (!effect) return;
            if (on)
                effect->playFX(position, symbol);
            else
                effect->stopFX(position);
        };
        m_CallBack = std::move(done);
        m_bAni = true;
        m_bStarted = false;
    }

    void tick(float deltaTime) {
        if (!m_bAni) return;
        if (!m_bStarted) {
            m_bStarted = true;
            m_AniPlay(true);
        }
        m_fAniTimer += deltaTime;
        if (m_fAniTimer < m_fTime) return;
        m_bAni = false;
        m_fAniTimer = 0;
        m_AniPlay(false);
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

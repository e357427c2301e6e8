#pragma once
#include <functional>
#include <utility>

#include "ui/tween/CAcTweenCore.h"

namespace AcTween {

/// A delay timer on the tween core: the callback runs on the first step after the delay has passed. The owner
/// keeps stepping it.
class CVirtualTween : public CAcTweenCore {
public:
    CVirtualTween() : CAcTweenCore(1, 0, 1) {}

    /// With more than 0 seconds the callback waits that long; otherwise it runs at once.
    void delayToCallback(float seconds, std::function<void()> callback) {
        if (seconds <= 0) {
            if (callback) callback();
            return;
        }
        m_endCallback = std::move(callback);
        m_fDuration = seconds;
        m_fPlayingTime = 0;
        playTween(true);
    }
};

/// The delay timer with a payload handed to its callback.
template <class T>
class CVirtualTweenOf : public CAcTweenCore {
public:
    CVirtualTweenOf() : CAcTweenCore(1, 0, 1) {}

    void delayToCallback(float seconds, std::function<void(T)> callback, T payload) {
        if (seconds <= 0) {
            if (callback) callback(std::move(payload));
            return;
        }
        m_fDuration = seconds;
        m_DelayCallback = std::move(callback);
        m_callBackData = std::move(payload);
        m_endCallback = [this] {
            if (m_DelayCallback) m_DelayCallback(m_callBackData);
        };
        reStartPlayTween(true);
    }

private:
    T m_callBackData{};
    std::function<void(T)> m_DelayCallback;
};

}  // namespace AcTween

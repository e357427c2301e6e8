#pragma once
#include <functional>

#include "base/Callback.h"
#include "base/Lifetime.h"

namespace core {

/// Drives a progress from 0 to 1 over a duration on the frame clock, once or in a loop. The progress callback sees 0
/// on the first frame and values below 1 after it; at 1 the driver ends (end callback) or, looping, reports exactly 1
/// and starts again from 0. With `bAddDelegate` it steps itself on the task runner, otherwise its owner calls
/// `runUpdate` every frame.
class CDelatTimeUpdate {
public:
    using runUpdateMagnigicationNowTime = std::function<void(float)>;
    using runUpdateEnd = std::function<void()>;

    CDelatTimeUpdate(float fDelatTime, runUpdateMagnigicationNowTime progress, runUpdateEnd end, bool bAllowEnd,
                     bool bAddDelegate);
    ~CDelatTimeUpdate();
    CDelatTimeUpdate(const CDelatTimeUpdate&) = delete;
    CDelatTimeUpdate& operator=(const CDelatTimeUpdate&) = delete;

    /// Starts from 0; a running driver just starts over.
    void startUpdate();
    /// One frame of the current world's frame time.
    void runUpdate();
    /// One frame of `deltaTime` seconds.
    void runUpdate(float deltaTime);
    /// Takes the driver off the task runner; the running flag stays as it was.
    void doDestroy();

    bool _bAllowEnd() const { return m_bAllowEnd; }
    void _bAllowEnd(bool allow) { m_bAllowEnd = allow; }
    bool _bRunStatus() const { return m_bRunStatus; }
    float progress() const { return m_fMagnigicationNowTime; }
    /// Owns the driver's callback on the task runner.
    const base::Lifetime& lifetime() const { return m_lifetime; }

private:
    base::Callback<> stepCallback();
    void step();

    bool m_bAllowEnd;
    bool m_bAddDelegate;
    bool m_bRunStatus = false;
    float m_fMagnigicationNowTime = 0;
    float m_fMagnigication;
    runUpdateMagnigicationNowTime m_runUpdateNowTimeCallback;
    runUpdateEnd m_runUpdateEndCallback;
    base::Lifetime m_lifetime;
};

}  // namespace core

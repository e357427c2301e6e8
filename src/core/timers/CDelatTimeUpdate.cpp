/*
 * Turns frame times into a progress value and reports it through callbacks. startUpdate must come
 * first, since frames are ignored while the run flag is off. The frames then arrive either from
 * the task runner through step or from the owner, and both end in the same runUpdate overload.
 */
#include "core/timers/CDelatTimeUpdate.h"

#include "core/timers/CTaskRunner.h"
#include "engine/scene/World.h"

namespace core {

// The duration is kept as its reciprocal: 0.5 seconds give 2, so a frame of 0.1 seconds adds 0.2.
CDelatTimeUpdate::CDelatTimeUpdate(float fDelatTime, runUpdateMagnigicationNowTime progress, runUpdateEnd end,
                                   bool bAllowEnd, bool bAddDelegate)
    : m_bAllowEnd(bAllowEnd),
      m_bAddDelegate(bAddDelegate),
      m_fMagnigication(1.0f / fDelatTime),
      m_runUpdateNowTimeCallback(std::move(progress)),
      m_runUpdateEndCallback(std::move(end)) {}

CDelatTimeUpdate::~CDelatTimeUpdate() = default;  // the lifetime's end drops the runner's callback

base::Callback<> CDelatTimeUpdate::stepCallback() {
    return base::Callback<>::member(this, &CDelatTimeUpdate::step);
}

void CDelatTimeUpdate::step() {
    runUpdate();
}

void CDelatTimeUpdate::startUpdate() {
    // Reset before the running test, so a running driver restarts without registering again.
    m_fMagnigicationNowTime = 0;
    if (m_bRunStatus) return;
    m_bRunStatus = true;
    if (m_bAddDelegate) CTaskRunner::getInstance().addUpdateDelegate(stepCallback());
}

void CDelatTimeUpdate::runUpdate() {
    const engine::World* world = engine::World::current();
    runUpdate(world ? world->clock().deltaTime() : 0.0f);
}

void CDelatTimeUpdate::runUpdate(float deltaTime) {
    if (!m_bRunStatus) return;
    if (m_fMagnigicationNowTime < 1.0f) {
        // Reported before the frame is added, so an overshoot is not passed on: one second at 0.4
        // a frame reports 0, 0.4 and 0.8, and the fourth frame ends or loops.
        if (m_runUpdateNowTimeCallback) m_runUpdateNowTimeCallback(m_fMagnigicationNowTime);
        m_fMagnigicationNowTime += deltaTime * m_fMagnigication;
        return;
    }
    if (m_bAllowEnd) {
        if (m_runUpdateEndCallback) m_runUpdateEndCallback();
        m_bRunStatus = false;
        doDestroy();
        return;
    }
    if (m_runUpdateNowTimeCallback) m_runUpdateNowTimeCallback(1.0f);
    m_fMagnigicationNowTime = 0;
}

void CDelatTimeUpdate::doDestroy() {
    if (!m_bAddDelegate) return;
    // Without a world getInstance would throw.
    if (engine::World::current()) CTaskRunner::getInstance().removeUpdateDelegate(stepCallback());
}

}  // namespace core

#include "bonus/common/IdleAutoPlay.h"

#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace Bonus {

void IdleAutoPlay::describe(engine::Type<IdleAutoPlay>&) {}

void IdleAutoPlay::start(base::Callback<> onIdle, float seconds) {
    m_onIdle = std::move(onIdle);
    m_fSeconds = seconds;
    m_fElapsed = 0;
    m_bPending = true;
    m_bPaused = false;
    m_bReCount = false;
}

void IdleAutoPlay::cancel() {
    m_bPending = false;
    m_bReCount = false;
}

void IdleAutoPlay::restart() {
    m_fElapsed = 0;
    m_bPending = true;
    m_bPaused = false;
}

void IdleAutoPlay::suspendForHelp() {
    if (!m_bPending) return;
    m_bPending = false;
    m_bReCount = true;
}

bool IdleAutoPlay::resumeAfterHelp() {
    if (!m_bReCount) return false;
    m_bReCount = false;
    // A full idle wait, whatever was left of the old one (also one of the quicker automatic waits).
    m_fSeconds = BonusMgr::BONUS_WAIT_FOR_AUTO_TIME;
    restart();
    return true;
}

void IdleAutoPlay::Update() {
    if (!m_bPending || m_bPaused) return;
    m_fElapsed += world().clock().deltaTime();
    if (m_fElapsed + 1e-4f < m_fSeconds) return;
    m_bPending = false;  // Free before the callback, which may arm the next wait.
    base::Callback<> onIdle = m_onIdle;
    onIdle();
}

}  // namespace Bonus

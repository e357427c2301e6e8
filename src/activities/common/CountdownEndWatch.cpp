/*
 * Sums frame time, redraws on second boundaries and holds the end order until the lobby map.
 */
#include "activities/common/CountdownEndWatch.h"

#include "ui/dialog/DialogMgr.h"

namespace activities {

bool CountdownEndWatch::step(core::CCountdownSec& countdown, float deltaTime, const std::function<void()>& redraw) {
    // Tested before this frame's time is added, so a sum reaching 1.0 redraws on the next step.
    if (m_fDeltaTime >= kSecond) {
        m_fDeltaTime -= kSecond;
        if (redraw) redraw();
        if (countdown.isCountdownEnd() && countdown.isChangeTime()) m_bPending = true;
    }
    m_fDeltaTime += deltaTime;
    if (!m_bPending || ui::DialogMgr::_eCurrentScene() != ui::EExcutedScene::LOBBYMAP) return false;
    m_bPending = false;
    return true;
}

}  // namespace activities

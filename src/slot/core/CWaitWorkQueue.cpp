/*
 * Plays waiting work one item at a time from a list shared by all queue objects. runNext takes the
 * front item and shows it, and when its dialog or box closes the callback calls processEnd, which
 * runs the next item or, with the list empty, resets the core. Exits leave the machine instead of
 * continuing that chain. An animation that cannot be shown arms a timer, which counts down only
 * while tick is called.
 */
#include "slot/core/CWaitWorkQueue.h"

#include <functional>

#include "engine/scene/Ref.h"
#include "slot/core/CGameControlResources.h"
#include "slot/core/CGameControlStructure.h"
#include "slot/mission/CGameControlMission.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/msgbox/UIMsgBox.h"

namespace slot {

// Exits go to the back and everything else to the front: adding A, B, then exit X, then C gives C,
// B, A, X.
void CWaitWorkQueue::add(WaitWork work) {
    if (work.m_eProcessType == EProcessType::EXIT) {
        m_waitworkListData.push_back(std::move(work));
    } else {
        m_waitworkListData.insert(m_waitworkListData.begin(), std::move(work));
    }
}

void CWaitWorkQueue::runNext() {
    if (m_waitworkListData.empty()) return;
    // Taken off before it shows, so that a display that answers at once runs the next item, not this one.
    WaitWork work = std::move(m_waitworkListData.front());
    m_waitworkListData.erase(m_waitworkListData.begin());
    switch (work.m_eDisplayType) {
        case EDisplayType::BUNDLE:
            showAnimation(work);
            break;
        case EDisplayType::MASSAGE:
            showUIMassage(work);
            break;
        case EDisplayType::IDLE:
            // This branch hands over no closing callback, so it does not continue the queue
            // itself.
            if (auto* mission = m_core.controlMission()) mission->setRunSpinEnd();
            break;
    }
}

void CWaitWorkQueue::processEnd(EProcessType type) {
    if (type == EProcessType::EXIT) {
        CGameControlStructure::onExit();
        return;
    }
    // A MissionPass stops here: items still in the list stay there until runNext is called again.
    if (type != EProcessType::NOT_EXIT) return;
    // The last item has played out: the spin it held open ends here (the home button stays locked until then).
    if (m_waitworkListData.empty()) {
        if (m_core._stateGameState() == CGameControlStructure::GameState::PLAYING) m_core.setControlStateInit();
        return;
    }
    runNext();
}

void CWaitWorkQueue::tick(float delta) {
    if (!m_bNoAnimationDelay) return;
    m_fNoAnimationDelayTime += delta;
    // The flag is cleared before leaving, so one arming gives one exit. With steps of 0.5 s, the
    // sixth tick reaches 3.0 and leaves.
    if (m_fNoAnimationDelayTime >= kNoAnimationExitSeconds) {
        m_bNoAnimationDelay = false;
        m_fNoAnimationDelayTime = 0;
        CGameControlStructure::onExit();
    }
}

bool CWaitWorkQueue::exitWaiting() {
    return core::CBlackBoardMode::getObjectStatus(core::ERecordObject::WAIT_GAME_END_GOBACK_LOBBY) ==
           core::ERecordStatus::WAITING;
}

void CWaitWorkQueue::DelegateStatusUpdate(core::BoardKey key) {
    // In any other state the request is not acted on here; it stays on the board, where
    // exitWaiting can still read it.
    if (m_core._stateGameState() != CGameControlStructure::GameState::NO_ACTION) return;
    if (key != core::BoardKey(core::ERecordObject::WAIT_GAME_END_GOBACK_LOBBY)) return;
    if (exitWaiting()) CGameControlStructure::onExit();
}

void CWaitWorkQueue::showAnimation(const WaitWork& work) {
    // Without a bundle, or with one the host lacks (its dialog would never close), the delayed exit stands in.
    if (work.m_sValue.empty() || !CGameControlResources::bundleListed(work.m_sValue)) {
        // The process type plays no part on this path: even a NOT_EXIT item leaves the machine
        // once the delay has run.
        m_bNoAnimationDelay = true;
        m_fNoAnimationDelayTime = 0;
        return;
    }
    // The dialog can outlive both the core and the work item, so the callback holds a checked
    // reference and its own copy of the type.
    engine::Ref<CGameControlStructure> core(&m_core);
    const EProcessType type = work.m_eProcessType;
    std::function<void()> closing;
    // A MissionPass gets an empty closing callback, so closing its dialog does not come back to
    // processEnd.
    if (type != EProcessType::MissionPass) {
        closing = [core, type] {
            if (core) core->waitWorkQueue().processEnd(type);
        };
    }
    ui::DialogViewSetUp::openGameControlAnimation(work.m_sValue, work.m_onendbundleload, closing, {});
}

void CWaitWorkQueue::showUIMassage(const WaitWork& work) {
    engine::Ref<CGameControlStructure> core(&m_core);
    const EProcessType type = work.m_eProcessType;
    ui::UIMsgBox::Show(work.m_sValue, {}, [core, type] {
        // The exit is tested before the core, because leaving is a static call and must work even
        // when the core has gone.
        if (type == EProcessType::EXIT) {
            CGameControlStructure::onExit();
        } else if (core) {
            core->waitWorkQueue().processEnd(type);
        }
    });
}

}  // namespace slot

/*
 * Holds one record for the whole program: the cameras to freeze, their callbacks and the current
 * state. SetMapState turns a change of state into a lock or unlock on GaussBlurMgr, using what
 * Register stored. When the work is done, the capture view reports back through FinishBluring and
 * FinishResume, which call whichever callbacks are set at that moment.
 */
#include "ui/blur/DlgMgr.h"

#include "ui/Hooks.h"
#include "ui/blur/GaussBlurMgr.h"

namespace LobbyMap {

namespace {

constexpr float kSpreadInGame = 2.0f;
constexpr float kSpreadInLobby = 3.0f;

struct State {
    CameraList TargetCamera;
    base::Callback<> PauseEvent, ResumeEvent;
    eLobbyMapCanvasViewState m_eState = eLobbyMapCanvasViewState::WORK;
    // Cleared by a Register without cameras; from then on a lock reports itself finished at once
    // and an unlock does nothing.
    bool bNoraml = true;
    DlgMgr::delegateFinishBluring m_FinishBluring, m_FinishResume;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void DlgMgr::reset() {
    state() = State{};
}

void DlgMgr::Register(CameraList cameras, base::Callback<> pause, base::Callback<> resume) {
    State& s = state();
    s.TargetCamera = std::move(cameras);
    s.PauseEvent = std::move(pause);
    s.ResumeEvent = std::move(resume);
    s.bNoraml = !s.TargetCamera.empty();
    if (GaussBlurMgr* mgr = GaussBlurMgr::_Instance()) mgr->Clear();
}

int DlgMgr::CanUseBlur() {
    if (state().TargetCamera.empty()) return -1;
    return ui::hooks().slotGamePlaying() ? 1 : 0;
}

void DlgMgr::SetMapState(eLobbyMapCanvasViewState st, bool bHide) {
    (void)bHide;  // a plain lock does not hide
    // BLUR also takes the plain lock here, and PAUSE_AND_SHOW only changes the stored state.
    switch (st) {
        case eLobbyMapCanvasViewState::WORK:
            UnLockScreen();
            break;
        case eLobbyMapCanvasViewState::BLUR:
        case eLobbyMapCanvasViewState::PAUSE:
        case eLobbyMapCanvasViewState::TAKE_A_PICTURE:
            LockScreen();
            break;
        case eLobbyMapCanvasViewState::PAUSE_AND_SHOW:
            break;
    }
    // Stored last, so a callback that runs inside the lock or unlock still reads the previous
    // state from GetState.
    state().m_eState = st;
}

eLobbyMapCanvasViewState DlgMgr::GetState() {
    return state().m_eState;
}

void DlgMgr::LockScreen() {
    State& s = state();
    if (!s.bNoraml) {
        // There is nothing to freeze, but whoever waits for the notification must still get it.
        // The registered PauseEvent is not run.
        FinishBluring();
        return;
    }
    if (GaussBlurMgr* mgr = GaussBlurMgr::_Instance()) mgr->LockBackground(s.TargetCamera, s.PauseEvent);
}

void DlgMgr::UnLockScreen() {
    State& s = state();
    // Unlike a lock, an unlock without cameras ends silently: neither ResumeEvent nor the resume
    // notification runs.
    if (!s.bNoraml || CanUseBlur() == -1) return;
    if (GaussBlurMgr* mgr = GaussBlurMgr::_Instance()) mgr->ResumeBlur(s.ResumeEvent);
}

void DlgMgr::LockAndBlurScreen(bool bHide) {
    State& s = state();
    if (!s.bNoraml) {
        FinishBluring();
        return;
    }
    const int use = CanUseBlur();
    if (use == -1) {
        FinishBluring();
        return;
    }
    // The result 1, a slot game playing, gives the narrower spread of 2; 0 gives 3. The −1 case
    // has already returned.
    const float spread = use == 1 ? kSpreadInGame : kSpreadInLobby;
    if (GaussBlurMgr* mgr = GaussBlurMgr::_Instance())
        mgr->BlurBackground(s.TargetCamera, s.PauseEvent, bHide, 1, 1, spread);
}

void DlgMgr::BlurScreen(bool bHide) {
    LockAndBlurScreen(bHide);
}

void DlgMgr::PauseAndAlsoShow() {
    if (state().PauseEvent) state().PauseEvent();
    FinishBluring();
}

void DlgMgr::FinishBluring() {
    if (state().m_FinishBluring) state().m_FinishBluring();
}

void DlgMgr::FinishResume() {
    if (state().m_FinishResume) state().m_FinishResume();
}

void DlgMgr::setFinishBluring(delegateFinishBluring callback) {
    state().m_FinishBluring = std::move(callback);
}
void DlgMgr::setFinishResume(delegateFinishBluring callback) {
    state().m_FinishResume = std::move(callback);
}

}  // namespace LobbyMap

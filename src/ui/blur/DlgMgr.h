#pragma once
#include "base/Callback.h"
#include "ui/blur/BlurData.h"

namespace LobbyMap {

/// The lobby map's screen lock: freezes the map behind a still picture (plain or blurred) through the blur manager
/// and gives it back. It acts only for cameras registered with it; its two finish notifications call whoever set them.
class DlgMgr {
public:
    using delegateFinishBluring = base::Callback<>;

    static void Register(CameraList cameras, base::Callback<> pause, base::Callback<> resume);
    /// `WORK` unlocks; `BLUR`, `PAUSE` and `TAKE_A_PICTURE` lock; every value is stored.
    static void SetMapState(eLobbyMapCanvasViewState state, bool bHide);
    static eLobbyMapCanvasViewState GetState();
    static void FinishBluring();
    static void FinishResume();

    static void setFinishBluring(delegateFinishBluring callback);
    static void setFinishResume(delegateFinishBluring callback);
    /// −1 without registered cameras, 1 while a slot game plays, else 0.
    static int CanUseBlur();
    /// Forgets everything (tests, a new login).
    static void reset();

private:
    static void LockScreen();
    static void UnLockScreen();
    static void LockAndBlurScreen(bool bHide);
    static void BlurScreen(bool bHide);
    static void PauseAndAlsoShow();
};

}  // namespace LobbyMap

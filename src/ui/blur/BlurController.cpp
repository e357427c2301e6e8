/*
 * Carries out the queued requests by switching cameras, blur effect and raw image. A resume or
 * pause-and-show finishes inside serve, while a blur first goes through preparePause and comes
 * back by pausePrepared; both ways end in BlurProcess, which reports the result to DlgMgr.
 * GaussBlur's m_bBlur and ChangeValue3 are static, so they are shared by all its instances.
 */
#include "ui/blur/BlurController.h"

#include "core/board/EBlur.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/RawImage.h"
#include "ui/blur/DlgMgr.h"

namespace LobbyMap {

using State = eLobbyMapCanvasViewState;

void BlurController::describe(engine::Type<BlurController>& type) {
    describeCanvas(type);
}

void BlurController::Awake() {
    // Creates the m_startPause delegate that preparePause later registers.
    ABlurCanvas::Awake();
    m_Queue.clear();
}

void BlurController::Start() {
    core::CBlackBoardMode::setObjectStatus(core::BoardKey(EBlur::BLUR_CONTROLLER), core::ERecordStatus::COMPLETED);
    SetWorking(m_bWork);
    ensureRenderTexture();
    if (SelfCamera) SelfCamera->setTargetTexture(m_RenderTexture);
    if (SelfCanvas) SelfCanvas->setActive(true);
}

void BlurController::SetWorking(bool work) {
    ABlurCanvas::SetWorking(work);
    // The base version makes the texture only when switching on; here it is also made and shown
    // when switching off, taking the place of a still picture.
    showCaptureTexture();
}

void BlurController::serve(BlurData request) {
    switch (request.iType) {
        case State::WORK:
            m_ResumeEvent = request._event;
            GaussBlur::m_bBlur = true;
            showCaptureTexture();
            BlurProcess(State::WORK, request.bHidden);
            break;
        case State::BLUR:
            preparePause(request);
            break;
        case State::PAUSE_AND_SHOW:
            m_ResumeEvent = request._event;
            BlurProcess(State::PAUSE_AND_SHOW, request.bHidden);
            break;
        case State::PAUSE:
        case State::TAKE_A_PICTURE:
            break;
    }
}

void BlurController::pausePrepared() {
    // The settings go in first because a hidden blur captures at once inside BlurProcess.
    if (m_GaussBlur)
        m_GaussBlur->SetParemeters(CurrentBlurData.iDownSample, CurrentBlurData.iNumIterations,
                                   CurrentBlurData.fBlurSpreadSize);
    BlurProcess(CurrentBlurData.iType, CurrentBlurData.bHidden);
}

void BlurController::BlurProcess(State kind, bool hidden) {
    switch (kind) {
        case State::WORK:
            // The resume's own callback is not run here: only the dialog side hears of it.
            GaussBlur::ChangeValue3 = 0;
            SetWorking(false);
            DlgMgr::FinishResume();
            break;
        case State::BLUR:
            GaussBlur::m_bBlur = true;
            setBlurEffect(true);
            if (hidden) {
                // The effect has to be on while the capture is drawn, so that the still holds the
                // blur, and is switched off once the picture is taken. A live blur skips this and
                // leaves the effect on.
                Capture();
                setBlurEffect(false);
            }
            DlgMgr::FinishBluring();
            break;
        case State::PAUSE:
            GaussBlur::m_bBlur = false;
            setBlurEffect(true);
            Capture();
            setBlurEffect(false);
            if (m_PauseEvent) m_PauseEvent();
            DlgMgr::FinishBluring();
            break;
        case State::PAUSE_AND_SHOW:
            GaussBlur::ChangeValue3 = 0;
            // Gives the cameras back but, through the override above, keeps the capture texture on
            // the raw image.
            SetWorking(false);
            setBlurEffect(false);
            if (m_ResumeEvent) m_ResumeEvent();
            DlgMgr::FinishResume();
            break;
        case State::TAKE_A_PICTURE:
            break;
    }
}

}  // namespace LobbyMap

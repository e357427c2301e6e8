/*
 * Carries out capture requests as tasks spread over several frames. A request comes in through
 * enqueue, serve sorts it by type, and Process does the work: it redirects the cameras, turns the
 * blur effect on, takes the still picture if one is wanted, and then runs the callbacks.
 * m_bWorking is set for the whole length of Process. The blur switches it writes are static
 * members of GaussBlur, so they act on every camera that carries the effect.
 */
#include "ui/blur/CShaderViewCanvas.h"

#include "core/board/EBlur.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "ui/blur/DlgMgr.h"

namespace LobbyMap {

using State = eLobbyMapCanvasViewState;

void CShaderViewCanvas::describe(engine::Type<CShaderViewCanvas>& type) {
    describeCanvas(type);
}

void CShaderViewCanvas::Start() {
    // GaussBlurMgr holds back requests made while there is no view and passes them on only when
    // the board shows COMPLETED for this key.
    core::CBlackBoardMode::setObjectStatus(core::BoardKey(EBlur::BLUR_CONTROLLER), core::ERecordStatus::COMPLETED);
    SetWorking(m_bWork);
}

void CShaderViewCanvas::SetWorking(bool work) {
    ABlurCanvas::SetWorking(work);
    if (SelfCanvas) SelfCanvas->setActive(work);
}

void CShaderViewCanvas::enqueue(BlurData request) {
    startTask(QueueLater(std::move(request)));
}

engine::Task CShaderViewCanvas::QueueLater(BlurData request) {
    // A request without cameras skips the wait, so the queue order can differ from the order of
    // the calls.
    if (!request.otherCamera.empty()) co_await engine::nextFrame();
    m_Queue.push_back(std::move(request));
}

void CShaderViewCanvas::serve(BlurData request) {
    switch (request.iType) {
        case State::WORK:
            m_ResumeEvent = request._event;
            setBlurEffect(true);
            showCaptureTexture();
            startTask(Process(State::WORK, request.bHidden));
            break;
        case State::BLUR:
        case State::PAUSE:
            preparePause(request);
            break;
        case State::PAUSE_AND_SHOW:
            m_ResumeEvent = request._event;
            startTask(Process(State::PAUSE_AND_SHOW, request.bHidden));
            break;
        case State::TAKE_A_PICTURE:
            break;
    }
}

void CShaderViewCanvas::pausePrepared() {
    SetWorking(true);
    if (m_GaussBlur)
        m_GaussBlur->SetParemeters(CurrentBlurData.iDownSample, CurrentBlurData.iNumIterations,
                                   CurrentBlurData.fBlurSpreadSize);
    if (m_RawImage) m_RawImage->setMaterial(nullptr);
    startTask(Process(CurrentBlurData.iType, CurrentBlurData.bHidden));
}

void CShaderViewCanvas::finishBluring() {
    // The request's own callback runs before the one shared through DlgMgr.
    if (m_PauseEvent) m_PauseEvent();
    DlgMgr::FinishBluring();
}

void CShaderViewCanvas::finishResume() {
    if (m_ResumeEvent) m_ResumeEvent();
    DlgMgr::FinishResume();
}

engine::Task CShaderViewCanvas::Process(State kind, bool hidden) {
    m_bWorking = true;
    switch (kind) {
        case State::WORK:
        case State::PAUSE_AND_SHOW:
            // Each effect picks up the zero at its next Update and keeps it until SetParemeters
            // sets a new count for the next freeze.
            GaussBlur::ChangeValue3 = 0;
            // WORK gives the cameras back to the screen; PAUSE_AND_SHOW leaves them drawing into
            // the capture.
            SetWorking(kind == State::PAUSE_AND_SHOW);
            setBlurEffect(false);
            finishResume();
            co_await engine::nextFrame();
            break;
        case State::BLUR:
            co_await engine::nextFrame();
            GaussBlur::m_bBlur = true;
            setBlurEffect(true);
            // A hidden blur needs the effect only until the picture is taken. Otherwise it stays
            // on, and the live view goes on being blurred.
            if (hidden) {
                co_await engine::nextFrame();
                co_await TakePicture();
                setBlurEffect(false);
            }
            finishBluring();
            // The callbacks have run by now, but m_bWorking stays set for one more frame.
            co_await engine::nextFrame();
            break;
        case State::PAUSE:
            // With the switch off the effect makes a plain copy, so the same capture steps give a
            // sharp still.
            GaussBlur::m_bBlur = false;
            setBlurEffect(true);
            co_await engine::nextFrame();
            co_await TakePicture();
            setBlurEffect(false);
            finishBluring();
            co_await engine::nextFrame();
            break;
        case State::TAKE_A_PICTURE:
            co_await engine::nextFrame();
            break;
    }
    m_bWorking = false;
}

engine::Task CShaderViewCanvas::TakePicture() {
    Capture();
    // The caller turns the effect off right after this, so the wait keeps it on for the frame of
    // the capture.
    co_await engine::nextFrame();
}

}  // namespace LobbyMap

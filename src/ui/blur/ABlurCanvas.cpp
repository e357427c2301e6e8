/*
 * Queues view requests and turns them, one at a time, into a frozen or blurred picture of the
 * scene. serveQueue passes the front request to serve; a pause or blur can go through
 * preparePause, whose status change on the board brings StartPause and then pausePrepared.
 * SetWorking points the controlled cameras at the capture texture or away from it, and Capture
 * reads that texture back into a still picture. The two pictures take turns on the same raw image.
 */
#include "ui/blur/ABlurCanvas.h"

#include <algorithm>

#include "core/board/EBlur.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/ScreenMapping.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"

namespace LobbyMap {

using core::CBlackBoardMode;
using core::ERecordStatus;

void ABlurCanvas::Awake() {
    m_startPause = base::Callback<core::BoardKey>::member(this, &ABlurCanvas::StartPause);
}

// The listener may still be registered if the component goes between preparePause and StartPause;
// left there, the board would keep a callback to a destroyed component.
void ABlurCanvas::OnDestroy() {
    CBlackBoardMode::removeDelegate(m_startPause);
}

engine::Canvas* ABlurCanvas::_Canvas() const {
    return m_Canvas ? m_Canvas.get() : nullptr;
}

void ABlurCanvas::PauseAndBlur(CameraList cameras, base::Callback<> done, bool bHidden, int iInterations,
                               int iDownSamples, float fSpreadSize) {
    BlurData request;
    request.iType = eLobbyMapCanvasViewState::BLUR;
    request.otherCamera = std::move(cameras);
    request._event = std::move(done);
    request.bHidden = bHidden;
    request.iNumIterations = iInterations;
    request.iDownSample = iDownSamples;
    request.fBlurSpreadSize = fSpreadSize;
    enqueue(std::move(request));
}

void ABlurCanvas::Pause(CameraList cameras, base::Callback<> done) {
    BlurData request;
    request.iType = eLobbyMapCanvasViewState::PAUSE;
    request.otherCamera = std::move(cameras);
    request._event = std::move(done);
    enqueue(std::move(request));
}

void ABlurCanvas::PauseAndShow(CameraList cameras, base::Callback<> done) {
    BlurData request;
    request.iType = eLobbyMapCanvasViewState::PAUSE_AND_SHOW;
    request.otherCamera = std::move(cameras);
    request._event = std::move(done);
    enqueue(std::move(request));
}

void ABlurCanvas::Resume(base::Callback<> done) {
    BlurData request;
    request.iType = eLobbyMapCanvasViewState::WORK;
    request._event = std::move(done);
    // Goes straight into the queue, so a subclass that overrides enqueue does not see resume
    // requests.
    m_Queue.push_back(std::move(request));
}

void ABlurCanvas::SetWorking(bool work) {
    m_bWork = work;
    // The texture has to exist before the cameras are pointed at it, or they would be given null,
    // the same as switching off.
    if (work) ensureRenderTexture();
    for (const auto& camera : m_ControlledCameras) {
        if (camera) camera->setTargetTexture(work ? m_RenderTexture : nullptr);
    }
}

void ABlurCanvas::Clear() {
    // Has to come before the slots are emptied: afterwards the cameras could no longer be reached
    // and would keep the capture texture as their target.
    SetWorking(false);
    m_ControlledCameras = {};
    m_Queue.clear();
}

void ABlurCanvas::serveQueue() {
    if (m_bWorking || m_Queue.empty()) return;
    BlurData request = std::move(m_Queue.front());
    // Taken off before serving, so that serve may add to the queue or clear it without touching
    // the request in hand.
    m_Queue.pop_front();
    serve(std::move(request));
}

void ABlurCanvas::preparePause(const BlurData& request) {
    // The order matters: StartPause reads CurrentBlurData during the change to COMPLETED, and
    // pausePrepared may capture, which does nothing without the texture.
    CurrentBlurData.Clone(request);
    const core::BoardKey key(EBlur::BLUR_BUFFER_GENERATION);
    CBlackBoardMode::setObjectStatus(key, ERecordStatus::WAITING);
    CBlackBoardMode::addDelegate(m_startPause);
    ensureRenderTexture();
    CBlackBoardMode::setObjectStatus(key, ERecordStatus::COMPLETED);
}

void ABlurCanvas::StartPause(core::BoardKey key) {
    if (!(key == core::BoardKey(EBlur::BLUR_BUFFER_GENERATION))) return;
    if (CBlackBoardMode::getObjectStatus(key) != ERecordStatus::COMPLETED) return;
    // One preparation brings one call; preparePause registers the listener again for the next
    // request.
    CBlackBoardMode::removeDelegate(m_startPause);
    m_PauseEvent = CurrentBlurData._event;
    // Cameras beyond the ten slots are left out; a request without cameras keeps the earlier ones.
    const size_t n = std::min(CurrentBlurData.otherCamera.size(), kCameraSlots);
    for (size_t i = 0; i < n; ++i) m_ControlledCameras[i] = CurrentBlurData.otherCamera[i];
    pausePrepared();
}

void ABlurCanvas::ensureRenderTexture() {
    // A minimised window can have a size of 0, and a texture needs at least one pixel each way.
    const glm::ivec2 size = glm::max(engine::gfx::screen::current().pixelSize(), glm::ivec2(1));
    if (m_RenderTexture && m_RenderTexture->size() == size) return;
    m_RenderTexture = engine::gfx::RenderTexture::create(size, true, "Capture Texture");
    // Made, it is what the raw image shows (a still picture later takes its place).
    if (m_RawImage) m_RawImage->setTexture(m_RenderTexture);
}

void ABlurCanvas::showCaptureTexture() {
    ensureRenderTexture();
    // Needed although ensureRenderTexture sets the texture too: with the size unchanged that
    // returns early, and a still picture would stay on the image.
    if (m_RawImage) m_RawImage->setTexture(m_RenderTexture);
}

void ABlurCanvas::setBlurEffect(bool enabled) {
    if (m_GaussBlur) m_GaussBlur->setEnabled(enabled);
}

void ABlurCanvas::Capture() {
    if (!m_RenderTexture) return;
    engine::gfx::Renderer* renderer = engine::gfx::Renderer::current();
    if (SelfCamera && renderer) {
        // The redirected cameras draw the moment first: a frame that is not shown has drawn nothing into the texture.
        for (const auto& camera : m_ControlledCameras)
            if (camera && camera->targetTexture() == m_RenderTexture) camera->render();
        SelfCamera->setTargetTexture(m_RenderTexture);
        SelfCamera->render();
        SelfCamera->setTargetTexture(nullptr);
        engine::gfx::Image picture = renderer->readPixels(m_RenderTexture.get());
        // An equal size lets the existing texture be refilled; otherwise, as after a resize, a new
        // one is made.
        if (m_ScreenTexture && m_ScreenTexture->size() == picture.size())
            m_ScreenTexture->update({0, 0}, picture);
        else
            m_ScreenTexture = engine::gfx::Texture::create(std::move(picture), "Screen Texture");
    }
    if (m_RawImage && m_ScreenTexture && m_material && m_material->hasProperty("_MainTex"))
        m_RawImage->setTexture(m_ScreenTexture);
}

}  // namespace LobbyMap

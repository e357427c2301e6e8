#pragma once
#include <array>
#include <deque>
#include <memory>

#include "core/board/CBlackBoardMode.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "ui/blur/BlurData.h"
#include "ui/blur/GaussBlur.h"

namespace engine::gfx {
class RenderTexture;
class Texture;
}  // namespace engine::gfx

namespace LobbyMap {

/// What the two capture canvases share: a queue of pause, blur and resume requests, up to ten cameras redirected
/// into a screen-sized capture texture, the preparation of a capture buffer on the status board, and the still
/// picture. Each canvas serves its queue its own way (`serve`), on the engine thread.
class ABlurCanvas : public engine::Component {
public:
    static constexpr size_t kCameraSlots = 10;

    template <class T>
    static void describeCanvas(engine::Type<T>& type) {
        type.field("m_material", own<T>(&ABlurCanvas::m_material))
            .field("m_GaussBlur", own<T>(&ABlurCanvas::m_GaussBlur))
            .field("SelfCanvas", own<T>(&ABlurCanvas::SelfCanvas))
            .field("SelfCamera", own<T>(&ABlurCanvas::SelfCamera))
            .field("m_Canvas", own<T>(&ABlurCanvas::m_Canvas))
            .field("m_RawImage", own<T>(&ABlurCanvas::m_RawImage))
            .field("m_bWork", own<T>(&ABlurCanvas::m_bWork));
    }

    /// Queues a blurred freeze (`bHidden`) or a live blur with these settings.
    void PauseAndBlur(CameraList cameras, base::Callback<> done, bool bHidden, int iInterations, int iDownSamples,
                      float fSpreadSize);
    /// Queues a freeze without blur.
    void Pause(CameraList cameras, base::Callback<> done);
    /// Queues a request that keeps the capture shown and then runs `done`.
    void PauseAndShow(CameraList cameras, base::Callback<> done);
    /// Queues a return to the live view.
    void Resume(base::Callback<> done);
    /// Switches the capture on (the cameras draw into the capture texture) or off, at once.
    virtual void SetWorking(bool work);
    /// Capture off, every camera slot emptied, the queue dropped without calling anything.
    void Clear();
    /// The status board's listener of a capture buffer being prepared.
    void StartPause(core::BoardKey key);

    bool _Working() const { return m_bWork; }
    bool busy() const { return m_bWorking; }
    size_t queued() const { return m_Queue.size(); }
    const std::array<engine::Ref<engine::Camera>, kCameraSlots>& ControlledCameras() const {
        return m_ControlledCameras;
    }
    const std::shared_ptr<engine::gfx::RenderTexture>& captureTexture() const { return m_RenderTexture; }
    const std::shared_ptr<engine::gfx::Texture>& stillPicture() const { return m_ScreenTexture; }
    engine::Canvas* _Canvas() const;

    engine::AssetRef<engine::gfx::Material> m_material;  // the still picture is shown only if it has "_MainTex"
    engine::Ref<GaussBlur> m_GaussBlur;
    engine::Ref<engine::Object> SelfCanvas;
    engine::Ref<engine::Camera> SelfCamera;
    engine::Ref<engine::Canvas> m_Canvas;
    engine::Ref<engine::RawImage> m_RawImage;
    bool m_bWork = false;

protected:
    void Awake() override;
    void OnDestroy() override;
    /// A request under way ends with its tasks.
    void OnDisable() override { m_bWorking = false; }

    /// Adds a pause, blur or pause-and-show request to the queue.
    virtual void enqueue(BlurData request) { m_Queue.push_back(std::move(request)); }
    /// Takes the front request, when the canvas is free, and hands it to `serve`.
    void serveQueue();
    virtual void serve(BlurData request) = 0;
    /// The capture buffer of a pause or blur is ready: `CurrentBlurData` holds the request.
    virtual void pausePrepared() = 0;

    /// Copies the request, marks the buffer waiting and then ready on the board, which runs `StartPause`.
    void preparePause(const BlurData& request);
    void ensureRenderTexture();
    /// The capture texture on the raw image.
    void showCaptureTexture();
    /// The capture camera draws once into the capture texture, which is read into the still picture.
    void Capture();
    void setBlurEffect(bool enabled);

    std::deque<BlurData> m_Queue;
    BlurData CurrentBlurData;
    std::shared_ptr<engine::gfx::Texture> m_ScreenTexture;
    std::shared_ptr<engine::gfx::RenderTexture> m_RenderTexture;
    std::array<engine::Ref<engine::Camera>, kCameraSlots> m_ControlledCameras;
    base::Callback<> m_PauseEvent, m_ResumeEvent;
    bool m_bWorking = false;

private:
    template <class T, class M>
    static M T::* own(M ABlurCanvas::* member) {
        return member;
    }

    core::CBlackBoardMode::DelegateStatusUpdate m_startPause;
};

}  // namespace LobbyMap

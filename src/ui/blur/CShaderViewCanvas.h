#pragma once
#include "engine/scene/Task.h"
#include "ui/blur/ABlurCanvas.h"

namespace LobbyMap {

/// The lobby map's capture view, loaded from the bundle "preShaderView": it freezes the map cameras into a still
/// picture (blurred or plain) or blurs them live, and gives the live view back. One request is carried out at a time,
/// in cooperative tasks; the queue is looked at in each fixed step.
class CShaderViewCanvas : public ABlurCanvas {
public:
    static void describe(engine::Type<CShaderViewCanvas>& type);

    /// On: the cameras draw into the capture texture and the capture canvas shows; off: back to the screen.
    void SetWorking(bool work) override;

protected:
    void Start() override;
    void FixedUpdate() override { serveQueue(); }

    /// A pause or blur waits one frame for its cameras before it joins the queue.
    void enqueue(BlurData request) override;
    void serve(BlurData request) override;
    void pausePrepared() override;

private:
    engine::Task QueueLater(BlurData request);
    engine::Task Process(eLobbyMapCanvasViewState kind, bool hidden);
    engine::Task TakePicture();
    void finishBluring();
    void finishResume();
};

}  // namespace LobbyMap

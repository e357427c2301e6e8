#pragma once
#include "ui/blur/ABlurCanvas.h"

namespace LobbyMap {

/// A second capture canvas with the same request queue, placed by a template of its own. Its queue is served on the
/// engine thread in each frame's update, and each request is carried out at once. Unlike the lobby's capture view,
/// it takes pause and picture requests off the queue without acting on them, and it ends a pause-and-show with its
/// capture off.
class BlurController : public ABlurCanvas {
public:
    static void describe(engine::Type<BlurController>& type);

    /// The controlled cameras draw into the capture texture (on) or to the screen (off); the raw image shows the
    /// capture texture either way.
    void SetWorking(bool work) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override { serveQueue(); }

    void serve(BlurData request) override;
    void pausePrepared() override;

private:
    void BlurProcess(eLobbyMapCanvasViewState kind, bool hidden);
};

}  // namespace LobbyMap

#pragma once
#include <cstdint>
#include <vector>

#include "base/Callback.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace LobbyMap {

/// What a capture request asks for, and the states of the screen-lock facade.
enum class eLobbyMapCanvasViewState {
    WORK = 0,            // back to the live view
    BLUR = 1,            // capture and blur
    PAUSE = 2,           // freeze without blur
    TAKE_A_PICTURE = 3,  // not handled
    PAUSE_AND_SHOW = 4,  // keep the capture shown, then run the completion
};

using CameraList = std::vector<engine::Ref<engine::Camera>>;

/// One request to a capture canvas.
struct BlurData {
    eLobbyMapCanvasViewState iType = eLobbyMapCanvasViewState::WORK;
    CameraList otherCamera;                  // the cameras to redirect into the capture
    base::Callback<> _event;                 // run when the request is done
    engine::Ref<engine::Object> selfObject;  // carried along, not read
    int32_t iNumIterations = 3;
    int32_t iDownSample = 2;  // the working copy is 1/2^n of the screen
    float fBlurSpreadSize = 3.0f;
    bool bHidden = true;  // freeze a still picture (true) or keep blurring the live view (false)

    /// Copies every field of `source`; its cameras only when it has any (otherwise this record keeps its own).
    void Clone(const BlurData& source) {
        iType = source.iType;
        if (!source.otherCamera.empty()) otherCamera = source.otherCamera;
        _event = source._event;
        selfObject = source.selfObject;
        iNumIterations = source.iNumIterations;
        iDownSample = source.iDownSample;
        fBlurSpreadSize = source.fBlurSpreadSize;
        bHidden = source.bHidden;
    }
};

}  // namespace LobbyMap

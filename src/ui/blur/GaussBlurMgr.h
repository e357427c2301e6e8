#pragma once
#include <cstdint>

#include "core/board/CBlackBoardMode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "ui/blur/BlurData.h"

namespace LobbyMap {

class CShaderViewCanvas;

/// The lobby's entry to the capture view: asks it for a freeze, a blurred freeze or the live view back, and loads
/// it from the bundle "preShaderView" on the first freeze. Requests made before the view has started wait on the
/// status board for it.
class GaussBlurMgr : public engine::Component {
public:
    static void describe(engine::Type<GaussBlurMgr>& type);
    static constexpr const char* kShaderView = "preShaderView";
    static constexpr const char* kWorldOnline = "World Online";

    /// The manager, or the one on the scene object "preShaderView"; null when there is none.
    static GaussBlurMgr* _Instance();

    void BlurBackground(CameraList cameras, base::Callback<> done, bool hidden, int iterations, int downSamples,
                        float spread);
    void LockBackground(CameraList cameras, base::Callback<> done);
    void LockAndShow(CameraList cameras, base::Callback<> done);
    /// Back to the live view; without a view it waits for one that another request loads.
    void ResumeBlur(base::Callback<> done);
    /// The capture stops at once.
    void ImmedatelyPause();
    void Clear();

    CShaderViewCanvas* canvas();
    /// The view's object, once loaded (also for tests, which place one themselves).
    void setShaderView(engine::Object* view);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Waiting { StateUpdate, PauseMapOnly, PauseAndShow, BlurResume, Count };
    void wait(Waiting kind);
    void onBoard(Waiting kind, core::BoardKey key);
    void pass(Waiting kind);
    /// Releases the requests that wait, once the view has started.
    void release();
    void LoadShaderView();

    engine::Ref<engine::Object> m_goShaderViewCanvas;
    engine::Ref<CShaderViewCanvas> m_ShaderViewCanvas;
    CameraList aryBlurCameras;
    base::Callback<> BlurEvent;
    bool bBlurHidden = true;
    int32_t iBlurInterations = 3;
    int32_t iBlurDownSamples = 2;
    float fBlurSpreadSize = 3.0f;
    core::CBlackBoardMode::DelegateStatusUpdate m_handlers[static_cast<int>(Waiting::Count)];
    bool m_waiting[static_cast<int>(Waiting::Count)] = {};
    bool m_bLoading = false;
};

}  // namespace LobbyMap

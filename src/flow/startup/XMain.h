#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "net/StepThread.h"

namespace flow {

/// A text resource of the start-up scene: the built-in system messages, in the message library's line format.
class BuiltInText : public engine::DataAsset {
public:
    static void describe(engine::Type<BuiltInText>& type);
    std::string text;
};

/// The component of the start-up scene, alive for the whole run. It applies the device settings, fills the message
/// library from the built-in text, registers the shared interface resources, starts the network thread and the
/// 0.1 s engine tick, and drives the start-up: version list, requisite data files, the login scene, and after each
/// login the optional patch download and the lobby. Each frame it shows a pending end-of-connection message (on the
/// login scene only) and steps the dialog manager. It is the parent of the loading overlay and the message boxes and
/// carries the scene-change component.
class XMain : public engine::Component {
public:
    static constexpr int kMessageConnectionLost = 2003;
    static constexpr int kMessageUnreachable = 2023;  // "The game server cannot be reached. ..."
    static constexpr const char* kConnectionError = "ConnectionError";
    static constexpr const char* kSharedResourcesKey = "UITOOL_BAR";
    static constexpr float kTickSeconds = 0.1f;  // the engine-thread tick of the protocol controller

    static void describe(engine::Type<XMain>& type);

    /// The first start-up component of the process; none before start-up.
    static XMain* m_instance() { return s_instance.get(); }

    /// The pending end-of-connection message, written by the protocol side and shown here on the login scene.
    static const std::string& _sTerminatedAckMsg() { return s_terminatedAckMsg; }
    static void _sTerminatedAckMsg(std::string message) { s_terminatedAckMsg = std::move(message); }

    /// Starts the version check; its completion reads the requisite files and loads the login scene.
    void StartDownloadVerFile();
    /// The novice course is not finished: on to the lobby at once (the course runs there).
    void RunNoviceGuide();
    /// Asks about and runs the patch download, then goes on to the lobby.
    void RunHotFixUpdate();
    /// Stores auto-login on and loads the lobby scene.
    void LoadLobbyScene();

    /// The body of one step of the network thread: steps the current protocol controller, if any.
    static void onRun();
    /// The engine tick: the current protocol controller's tick, if any.
    static void GraphicUpdate();

    /// The first step of each frame: shows a pending end-of-connection message once the dialog manager's current
    /// scene is the login scene, then forgets it.
    void checkTerminatedAck();

    bool testMode() const { return m_bTestMode; }
    engine::Camera* mainCamera() const { return m_mainCamera.get(); }
    const engine::AssetRef<engine::gfx::Sprite>& blackSprite() const { return m_blackSprite; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartConnection();
    void InitLocalReadFiles();
    void RunLoginProcess();
    void registerSharedResources();

    static inline engine::Ref<XMain> s_instance;
    static inline std::string s_terminatedAckMsg;
    static inline std::weak_ptr<std::function<void()>> s_terminatedOk;  // the OK of the end's box on screen

    engine::AssetRef<engine::Template> m_prefLoading;
    engine::AssetRef<engine::Template> m_preUIMsgBox;
    engine::AssetRef<engine::Template> m_templatePublicUseResource;
    engine::AssetRef<BuiltInText> m_textAssetSystem;
    engine::AssetRef<engine::DataAsset> m_dravikSettings;  // the account service's settings, when shipped
    engine::AssetRef<engine::gfx::Sprite> m_blackSprite;
    engine::Ref<engine::Camera> m_mainCamera;
    bool m_bTestMode = false;
    std::unique_ptr<net::StepThread> m_thread;
    engine::TimerHandle m_tick;
};

}  // namespace flow

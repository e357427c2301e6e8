#pragma once
#include <cstdint>
#include <vector>

#include "assets/jobs/CAssetBundleData.h"
#include "core/board/CBlackBoardMode.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "lobby/root/LobbyMapController.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace Lobby {

/// The lobby root: the one object that holds the lobby together across slot-game scenes. It owns the lobby canvas
/// (the toolbar goes under it), the lobby camera and the map bridge, and meets the start-up gates on the status
/// board: toolbar and map bundle loaded, then the player data asked once; map page set and player data received,
/// then the lobby is ready.
class Lobby : public engine::Component {
public:
    static void describe(engine::Type<Lobby>& type);

    static constexpr const char* kToolbarBundle = "preLobbyToolbar";
    static constexpr const char* kTestListBundle = "lobbyTestGameEntrance";

    static Lobby* m_lobby() { return s_lobby.get(); }
    static bool _bEnterGame() { return s_lobby && s_lobby->m_bEnterGame; }
    static void set_bEnterGame(bool on) {
        if (s_lobby) s_lobby->m_bEnterGame = on;
    }
    static bool _bDailyMission() { return s_lobby && s_lobby->m_bDailyMission; }
    static void set_bDailyMission(bool on) {
        if (s_lobby) s_lobby->m_bDailyMission = on;
    }
    static bool isLobbyReady() { return true; }
    static void DoDestory();

    void showOnlyInLobbyScene(bool bShow);
    void onClickEnterGameStandAlone(int32_t gameNo);
    void setShowGameUnit(bool bShow, int32_t gameService);
    void onGuiderEndLoad(engine::Object* guider);

    engine::Component* camera() const;
    LobbyMapController* mapBridge() const { return m_LobbyMapController.get(); }
    bool bundleReady() const { return m_bBundleReady; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DelegateBundleCompleted(core::BoardKey key);
    void initBundleOkAndRequestLoginInfo();
    void DelegateMapSetAndRevLoginInfoCompleted(core::BoardKey key);
    void onToolbar(const assets::CAssetBundleData::Data& reply);
    void onTestList(const assets::CAssetBundleData::Data& reply);
    void load(const char* bundle, void (Lobby::*arrival)(const assets::CAssetBundleData::Data&));
    void signIn();

    static inline engine::Ref<Lobby> s_lobby;
    bool m_bEnterGame = false;
    bool m_bDailyMission = false;
    bool m_bBundleReady = false;
    int32_t m_iDirectGame = 0;  // a machine to enter once the lobby is first ready (the settings' start-game)
    engine::Ref<engine::Component> m_lobyCamera;
    engine::Ref<engine::Canvas> m_lobbyCanvas;
    engine::Ref<LobbyMapController> m_LobbyMapController;
    engine::Ref<engine::Object> m_testGameEnterence;
    engine::Ref<engine::Object> m_goGuider;
    engine::Ref<engine::Object> m_transEffect;  // the effect layer of full-screen animations
    std::vector<core::BoardKey> m_eRecordBundleObjectArr;
    std::vector<core::BoardKey> m_eRecordMapSetAndRevLoginInfo;
};

/// The lobby scene's entry: makes the lobby root the first time the scene loads after a login, and shows the root
/// that already exists on every later load (the return from a slot game).
class CLobbyScene : public engine::Component {
public:
    static void describe(engine::Type<CLobbyScene>& type);

protected:
    void Awake() override;

private:
    engine::AssetRef<engine::Template> m_prbLobby;
};

}  // namespace Lobby

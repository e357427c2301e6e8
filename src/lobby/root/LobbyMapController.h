#pragma once
#include <cstdint>

#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "lobbymap/levels/LevelEnums.h"

namespace LobbyMap {
class MapInfoMgr;
class MapMgr;
}  // namespace LobbyMap

namespace Lobby {

/// The lobby's map bridge: makes the map-info object (kept across scenes) and forwards between the lobby, the
/// server's messages and the map manager on its own object.
class LobbyMapController : public engine::Component {
public:
    static void describe(engine::Type<LobbyMapController>& type);

    static LobbyMapController* _Instance() { return m_Instance.get(); }

    /// The map progression, made from the template and initialised on first use.
    LobbyMap::MapInfoMgr* _MapInfoMgr();
    LobbyMap::MapMgr* _MapMgr();
    void Init();
    void DontDestroyMapInfoMgr();
    void MapResume();
    void MapPause() {}
    void SetCurrentMaxGameStage(int32_t maxLevel, int32_t mapStars);
    void Requrie_GetMapNumberOfStars(int32_t mapIndex);
    void DriectlyEnterGameRequirement(int32_t level);
    void onEnterGame(int32_t level, int32_t mapIndex, int32_t localLevel, LobbyMap::eGameLevelStatus status,
                     LobbyMap::ELevelType type);
    void AllowedToEnterGameRoom();
    void StartupGameRoomByServiceID(bool bShow, int32_t gameService);
    void SetLobbyMapWorking();
    void showOnlyInLobbyScene(bool bShow);
    void DoDestroy();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<LobbyMapController> m_Instance;
    engine::AssetRef<engine::Template> m_templateMapInfoMgr;
    engine::Ref<engine::Object> m_goMapInfoMgr;
    engine::Ref<LobbyMap::MapInfoMgr> m_MapInfoMgr;
    engine::Ref<LobbyMap::MapMgr> m_MapMgr;
};

}  // namespace Lobby

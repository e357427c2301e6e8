#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "engine/scene/TypeFwd.h"
#include "lobbymap/levels/GameUnit.h"
#include "lobbymap/levels/LevelEnums.h"

namespace engine {
class Canvas;
}

namespace LobbyMap {

class BuildingManager;
class CMapData;
class MapInfoMgr;
class Sky;
class SectorController;
class SectorMap;

/// The root of the map object: holds its parts, registers the map's pause, restart and rolling test with the dialog
/// manager, decides whether a level press may go on, makes a level current and lets the wheel turn to its page.
class GM : public engine::Component {
public:
    static void describe(engine::Type<GM>& type);
    using delegateStartUpGame = std::function<void(int32_t, int32_t, int32_t, eGameLevelStatus, ELevelType)>;

    static constexpr float kWheelDrop = -35.0f;  // the wheel's root lies this far below mid-screen
    static constexpr float kBuildingScale = 1.78f;

    /// Canvas units by which the ground stands lower on a screen taller than 16:9 (4:3 makes the canvas 960 high):
    /// the wheel, the emblem ring, the haze and the landmarks keep to the screen's lower edge, and the sky takes the
    /// extra height. 0 at 16:9 and wider.
    static float tallScreenDrop();

    static GM* _Instance();
    void StronglyBeDestroyed();

    void SetOnClickGame(delegateStartUpGame callback) { m_delegateStartUpGame = std::move(callback); }
    void PressLevelBtn(int32_t level);
    bool CheckLimitedFactorsForEnteringLevel(int32_t level, eGameLevelStatus& status, ELevelType& type);
    void AssignCurrentLevelIndex(int32_t level);
    void CB_FinishAutoScrollMap(int32_t mapIndex);
    void AppearGuildMark();
    void UpdateLevels(int32_t max);
    void ShowAllGameRoomsByServiceNo(const std::vector<GameUnitPtr>& units);
    GameUnitPtr GetCurrentGameUnit();
    GameUnitPtr GetCurrentGameUnit(int32_t level);
    GameUnitPtr GetCurrentGameUnitByGameNo(int32_t gameNo);
    int32_t GetStartStageIndexByMapIndex(int32_t mapIndex);
    void RefreshLevelStars(int32_t level, int32_t stars);
    void Pause();
    void PauseAlsoShown() { Pause(); }
    void Restart();
    /// The dialog manager's map-rolling test: whether the wheel turns.
    void IsMapRolling(bool& rolling);
    void Resume();
    void SetPlayMode(bool play);
    std::shared_ptr<engine::gfx::Sprite> GetGameLogoSpriteByRoomIndex(int32_t gameNo) const;
    static engine::Object& CreateEmptyObjectInCanvas(const std::string& name, engine::Object& parent, int order);

    SectorController* _SectorMapController();
    SectorMap* oSectorMap();
    CMapData* _MapData();
    MapInfoMgr* mapInfo();
    Sky* sky() const;
    BuildingManager* oBuildingsManager();
    bool paused() const { return m_bPuase; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task wakeTask();
    /// Stands the ground on the screen's lower edge (see `tallScreenDrop`); again whenever the window changes size.
    void fitToScreen(bool replaceLogos);

    engine::Ref<engine::Component> m_SceneViewCamera;
    engine::Ref<engine::Canvas> m_LobbyMapCanvas;
    engine::Ref<engine::Object> GuildVector;
    engine::Ref<Sky> m_Sky;
    engine::Ref<BuildingManager> m_oBuildingsManager;
    engine::Ref<SectorController> m_SectorMapController;
    engine::Ref<SectorMap> m_oSectorMap;
    engine::Ref<CMapData> m_MapData;
    engine::Ref<MapInfoMgr> m_MapInfoMgr;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_spriteArrGameRoom;  // by game number - 1
    delegateStartUpGame m_delegateStartUpGame;
    bool m_bPuase = false;
    float m_fBuildingsUpperBound = 0.0f;  // the landmarks' authored standing height, before the screen's drop
    float m_fHazeY = 0.0f;
    bool m_bFitted = false;
    static inline engine::Ref<GM> m_Instance;
};

}  // namespace LobbyMap

#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/PointerEvents.h"
#include "lobbymap/buildings/IBuildingManager.h"

namespace LobbyMap {

class CMapData;
class GM;
class MapInfoMgr;
class MapObject;
class MountObjectMgr;
class SectorMap;
class UserControllSensor;

enum class ERoateDirection { Clockwise = 0, CountClockwise = 1, STOP = 2 };

/// The decorations of one map page, in the order of its decoration records.
struct SceneObjects {
    std::vector<engine::Ref<MapObject>> m_listObjects;
    static void describe(engine::Type<SceneObjects>& type);
};

/// Turns the map wheel: follows the drag, rolls on after release until a page turn is complete or the wheel is back
/// where it started, recycles blocks from one end of the arc to the other, keeps the page on show, drives buildings,
/// sky and page music, and tells the lobby whether the map rolls. `Clockwise` is the forward turn (towards higher
/// pages, the blocks moving left), which is anticlockwise on screen.
class SectorController : public engine::Component {
public:
    static void describe(engine::Type<SectorController>& type);
    using CallBack_FinishAutoScrollMap = std::function<void(int32_t)>;

    static constexpr float kDragHandOver = 25.0f;  // degrees of applied turn after which the roll takes over
    static constexpr float kRestCheckSeconds = 20.0f;
    static constexpr int32_t kRightEndAtRest = 7;

    static SectorController* _Instance();

    void InitPage(int32_t page, CallBack_FinishAutoScrollMap callback);
    void PlayRollNextMap() { m_bMapRoll = true; }
    /// Turning, or held by the player: the toolbar and the back key wait. Behind a dialog the map stands still.
    bool IsRolling() const { return m_bLock && !m_bPause; }
    bool CanPressBtn();
    void Pause();
    void Restart();
    void Resume();
    void switchMapMusic();
    void RefreshMap();
    void RecordStatus();
    void UpdateStars();
    void RepaintAllLevelBtns();
    void GetFrontStarsFromServer();
    bool CheckRolling();
    void AutoRollingMap();

    // The gesture, from the drag sensor.
    void BeginPressMouseKey(glm::vec2 position);
    void OnDraggingMap(float dx, float dy);
    void MouseButtonUp();
    void PressProecess(glm::vec2 position);

    int32_t _iCurrentMapIndex() const { return m_iCurrentMapIndex; }
    void set_iCurrentMapIndex(int32_t page) { m_iCurrentMapIndex = page; }
    engine::Transform* _SceneObjects();
    std::vector<SceneObjects>& _arrLevelObjects() { return m_listLevelObjects; }
    CMapData* _MapData();
    MountObjectMgr* _MountObjectMgr();
    SectorMap* _SectorMap();
    GM* oGM();
    IBuildingManager* _ToolBuildingsManager();
    void setBuildingManager(IBuildingManager* buildings) { m_BuildingsManager = buildings; }

    float _deltaSpeed() const { return deltaSpeed; }
    void set_deltaSpeed(float value);
    bool _bCanPressBtn() const { return bCanBePressed; }
    void set_bRolling(bool rolling) { bCanBePressed = !rolling; }
    bool _isAutoRolling() const { return bAutoRolling; }
    void set_isAutoRolling(bool on) { bAutoRolling = on; }
    float currentRotatedAngle() const { return m_fCurrentRotatedAngle; }
    float rotatedAngle() const { return m_RotatedAnagle; }
    float pageAngle() const { return m_fNextStageAngle; }
    int32_t rightSideIndex() const { return m_iRightSideIndex; }
    ERoateDirection direction() const { return m_eCurrentRoateDirection; }

    // Tools of the map's authoring: the wheel's constants, and a step of the page on show (with the builder's
    // preview of it).
    void SetSectorParameters(float radius, float blockAngle, float overlapAngle, float height, float interval,
                             int32_t blocks, int32_t blocksPerMap, float offset, int32_t mapsPerTexture,
                             int32_t textures, glm::vec2 grid);
    void StepPage(bool forward);

    /// Drag sensor input outside pointer events (tests, the drive tool).
    UserControllSensor* sensor() const { return m_UserControllSensor.get(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitData();
    void ComputeTheNextMapData();
    void MoveToNextBlock(ERoateDirection direction);
    int32_t MoveBlockToOtherSide(int32_t moved, int32_t neighbour, bool forward);
    void AutoScrolling(float angle);
    void AutoScrollNext(float v);
    void AutoScrollBack(float v);
    void DlagProcess(float dx);
    void dragLimits();
    void CheckScrolledLimited(bool backward);
    void RollNextMap();
    void BuildingsMove(float a);
    void ArrangeMap(bool forward);
    void RefreshMapPer20s();
    void SetSkyStatus(int32_t m);
    engine::Task pageTask(int32_t page);
    engine::Task initPageTask(int32_t page);
    bool isColorful(int32_t m);
    int32_t openedPages();
    float frameTime() const;
    float now() const;

    engine::Ref<UserControllSensor> m_UserControllSensor;
    IBuildingManager* m_BuildingsManager = nullptr;
    bool m_bBuildingsLooked = false;
    glm::vec2 m_v2NnumBlockOfMapTexture{2.0f, 4.0f};
    float m_fABlockTotalEularAnagle = 5.0f;
    float m_fABlockHalfEularAnagle = 2.5f;
    std::vector<SceneObjects> m_listLevelObjects;
    engine::Ref<engine::Transform> m_SceneObjects;
    int32_t m_iRightSideIndex = 7;
    int32_t m_iNumOfCurrentMoving = 0;
    int32_t MovThreshold = 70;
    int32_t m_iCurrentMapIndex = 0;
    int32_t iDragRange = 640;
    int32_t iLeftSideIndex = 0;
    int32_t iDragLimitAngle = 10;
    float m_fRecordRotatedAnagle = 0.0f;
    float CenterRot = 0.0f;
    float speed = 0.0f;
    float m_fOldTime = 0.0f;
    float m_RotatedAnagle = 0.0f;
    float deltaSpeed = 0.0f;
    float m_fScrollLimitedAngle = 3.0f;
    float m_fAutoScrollSpeed = 50.0f;
    float m_fMaxScrollSpeed = 50.0f;
    float m_fNextStageAngle = 30.0f;
    float limitedAngle = 0.01f;
    float UpperBound = 680.0f;
    glm::vec2 LeftLowerBound{0.0f, 100.0f};
    float m_fCurrentRotatedAngle = 0.0f;
    float m_fCheckTime = 0.0f;
    bool m_bLock = false;
    bool m_bOldAutoRolling = false;
    bool m_bSettling = false;
    bool m_bPause = false;
    bool bDrag = false;
    bool bPress = false;
    bool bAutoRolling = false;
    bool bCanBePressed = true;
    glm::vec2 PressPos{0.0f};
    glm::vec3 m_vecStartMousePosition{0.0f};
    ERoateDirection m_eCurrentRoateDirection = ERoateDirection::STOP;
    CallBack_FinishAutoScrollMap m_delegateFinishMapAutoScrolling;
    bool m_bMapRoll = false;
    float fLastDeltaSpeed = 0.0f;
    bool bRolling = false;
    int32_t m_iUVDataIndex = -1;
    static inline engine::Ref<SectorController> m_Instance;
};

/// The map's drag surface: hands the accumulated drag to the controller while it keeps growing in one direction.
class UserControllSensor : public engine::Component,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
public:
    static void describe(engine::Type<UserControllSensor>& type);

    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;
    void NoticeToEndDrag() { m_bDrag = false; }

    // The same steps without pointer events.
    void beginDrag(glm::vec2 position);
    void drag(glm::vec2 delta);
    void endDrag();

private:
    engine::Ref<SectorController> m_SectorController;
    glm::vec2 m_vDragDelta{0.0f};
    bool m_bDrag = false;
    float m_fMovement = 0.0f;
};

}  // namespace LobbyMap

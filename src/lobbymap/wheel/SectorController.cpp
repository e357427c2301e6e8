/*
 * Turns pointer drags into wheel rotation and page changes. The sensor at the end passes
 * accumulated drag to the controller, which converts it into a step in degrees, deltaSpeed,
 * positive towards higher pages. Each unpaused Update applies that step to the wheel, recycles
 * blocks at the ends of the arc, then lets the automatic roll choose the next step. Two angles are
 * shared by these paths: m_RotatedAnagle sums the steps asked for by a gesture or roll, and
 * m_fCurrentRotatedAngle sums what the wheel has really turned. A gesture sets m_bLock, and Update
 * frees it the frame after the roll ends.
 */
#include "lobbymap/wheel/SectorController.h"

#include <cmath>

#include "core/board/CBlackBoardMode.h"
#include "core/board/EBlur.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/gfx/ScreenMapping.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "lobbymap/Hooks.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/GM.h"
#include "lobbymap/map/MapMgr.h"
#include "lobbymap/mount/MapObject.h"
#include "lobbymap/mount/MountObjectMgr.h"
#include "lobbymap/sky/SkyManager.h"
#include "lobbymap/wheel/CMapData.h"
#include "lobbymap/wheel/SectorMap.h"
#include "lobbymap/wheel/SectorMapCreator.h"
#include "ui/sound/MusicPlayer.h"

namespace LobbyMap {

namespace {

constexpr float kMaxStep = 2.0f;           // degrees a frame: recycling (every block angle) stays once a frame
// With the default 5-degree blocks, 6 recycles equal the 30-degree page angle, so the count and
// the angle test in AutoScrollNext describe the same distance.
constexpr int32_t kBlocksPerPageTurn = 6;  // recycles that complete a page turn

}  // namespace

void SceneObjects::describe(engine::Type<SceneObjects>& type) {
    type.field("m_listObjects", &SceneObjects::m_listObjects);
}

void SectorController::describe(engine::Type<SectorController>& type) {
    type.field("m_UserControllSensor", &SectorController::m_UserControllSensor)
        .field("MovThreshold", &SectorController::MovThreshold)
        .field("iDragLimitAngle", &SectorController::iDragLimitAngle)
        .field("m_fAutoScrollSpeed", &SectorController::m_fAutoScrollSpeed)
        .field("m_fMaxScrollSpeed", &SectorController::m_fMaxScrollSpeed)
        .field("limitedAngle", &SectorController::limitedAngle)
        .field("m_SceneObjects", &SectorController::m_SceneObjects);
}

// Falls back to a search by object name while no controller has registered itself, so callers can
// ask before Start has run. The result is null if there is no current world or no such object.
SectorController* SectorController::_Instance() {
    if (m_Instance) return m_Instance.get();
    if (engine::World* world = engine::World::current())
        if (engine::Object* found = world->find("ScrolledMap")) m_Instance = found->getComponent<SectorController>();
    return m_Instance.get();
}

void SectorController::Start() {
    m_Instance = this;
    InitData();
}

void SectorController::OnDestroy() {
    m_delegateFinishMapAutoScrolling = nullptr;
    // Clears the shared reference just when it still points here, so destroying an old controller
    // does not unregister one that has started since.
    if (m_Instance.get() == this) m_Instance = {};
}

// Puts the counters at rest and derives angles and pixel limits, falling back to 8 blocks of 5
// degrees and 6 blocks a page when the object has no CMapData. The page index, deltaSpeed and
// m_RotatedAnagle are left as they are.
void SectorController::InitData() {
    CMapData* data = _MapData();
    const int32_t blocks = data ? data->iNumAllBlocks : 8;
    CenterRot = 0.0f;
    m_fCurrentRotatedAngle = 0.0f;
    m_iRightSideIndex = blocks - 1;
    m_iNumOfCurrentMoving = 0;
    m_fABlockTotalEularAnagle = data ? data->fEularAngle : 5.0f;
    m_fABlockHalfEularAnagle = m_fABlockTotalEularAnagle * 0.5f;
    m_fNextStageAngle = m_fABlockTotalEularAnagle * static_cast<float>(data ? data->iNumBlocksPerMap : 6);
    const glm::vec2 screen(engine::gfx::screen::current().pixelSize());
    // Pixel limits are scaled from a 1280 by 720 layout: on a 1920 by 1080 screen UpperBound
    // becomes 960, LeftLowerBound (300, 150) and iDragRange 960.
    UpperBound = screen.y / 720.0f * 640.0f;
    iDragRange = static_cast<int32_t>(screen.x * 0.5f);
    LeftLowerBound = {screen.x / 1280.0f * 200.0f, screen.y / 720.0f * 100.0f};
    m_fScrollLimitedAngle = 3.0f;
}

float SectorController::frameTime() const {
    return engine::World::current()->clock().deltaTime();
}

float SectorController::now() const {
    return engine::World::current()->clock().time();
}

CMapData* SectorController::_MapData() {
    return object().getComponent<CMapData>();
}

SectorMap* SectorController::_SectorMap() {
    return object().getComponent<SectorMap>();
}

MountObjectMgr* SectorController::_MountObjectMgr() {
    return object().getComponent<MountObjectMgr>();
}

GM* SectorController::oGM() {
    return GM::_Instance();
}

engine::Transform* SectorController::_SceneObjects() {
    if (!m_SceneObjects) {
        if (engine::Object* found = engine::World::current()->find("Canvas/SceneObjects"))
            m_SceneObjects = &found->transform();
    }
    return m_SceneObjects.get();
}

// The scan runs at most once, even if it finds nothing, because this is called on every drag and
// roll step. After a failed scan the result stays null until setBuildingManager supplies one, so
// callers test for null. If several components match, the last one is kept.
IBuildingManager* SectorController::_ToolBuildingsManager() {
    if (!m_BuildingsManager && !m_bBuildingsLooked) {
        m_bBuildingsLooked = true;
        if (engine::Object* building = engine::World::current()->find("Building"))
            for (const auto& c : building->components())
                if (auto* manager = dynamic_cast<IBuildingManager*>(c.get())) m_BuildingsManager = manager;
    }
    return m_BuildingsManager;
}

// This is the highest page index the wheel may reach, not a count to stay below: forward turns are
// allowed while the current index is smaller, so the page equal to it can still be shown.
int32_t SectorController::openedPages() {
    CMapData* data = _MapData();
    return data ? data->m_iNumOfOpenedMapPages : CMapData::kDefaultPages;
}

// Caps the step so that a slow frame cannot skip a block: 50 degrees a second over a 0.1 s frame
// would be 5 degrees, but 2 are applied. Calls are ignored while AutoScrollNext settles a page,
// which keeps the step at zero if its callback tries to set one.
void SectorController::set_deltaSpeed(float value) {
    if (m_bSettling) return;
    deltaSpeed = std::clamp(value, -kMaxStep, kMaxStep);
}

// Not a pure query: buttons disabled by a gesture become pressable again here, once the pointer is
// released and the turn's lock is gone.
bool SectorController::CanPressBtn() {
    if (!bCanBePressed && engine::Input::pointerUp() && !m_bLock) bCanBePressed = true;
    return bCanBePressed;
}

// Drops the gesture and the roll but keeps m_bLock and deltaSpeed; Restart decides what to do with
// them.
void SectorController::Pause() {
    m_bPause = true;
    bDrag = bPress = bAutoRolling = false;
}

void SectorController::Restart() {
    m_bPause = false;
    m_Instance = this;
    InitData();
    // A turn that a dialog broke off (the map held or dragged as it opened) has nothing left to roll: it ends here,
    // or its lock would keep the toolbar waiting for a map at rest until the next turn.
    if (m_bLock && !bAutoRolling) {
        // Update frees the lock on a change of bAutoRolling from true to false, and Pause has
        // already cleared that flag, so the change would not be seen. If the pointer was released
        // during the pause, MouseButtonUp has set the flag again and the normal path applies.
        m_bLock = false;
        deltaSpeed = 0.0f;
    }
}

// Unlike Restart, this does not call InitData, so the right-end index and the applied angle
// m_fCurrentRotatedAngle survive.
void SectorController::Resume() {
    CenterRot = 0.0f;
    m_bPause = bDrag = bPress = bAutoRolling = false;
    deltaSpeed = 0.0f;
    m_RotatedAnagle = 0.0f;
}

void SectorController::switchMapMusic() {
    // Music values lie one above the area index, so area 0 plays the track with value 1.
    ui::MusicPlayer::Play(
        static_cast<ui::MusicPlayer::MUSIC>(core::CGameDataMgr::getMapAreaIndex(m_iCurrentMapIndex) + 1));
}

void SectorController::UpdateStars() {
    if (MountObjectMgr* mounter = _MountObjectMgr()) mounter->UpdateStars();
}

void SectorController::RepaintAllLevelBtns() {
    if (MountObjectMgr* mounter = _MountObjectMgr()) mounter->Refresh();
}

// Makes no request itself: it reports the current page to the registered callback and enables the
// buttons.
void SectorController::GetFrontStarsFromServer() {
    if (m_delegateFinishMapAutoScrolling) m_delegateFinishMapAutoScrolling(m_iCurrentMapIndex);
    bCanBePressed = true;
}

// Has a side effect when the map is not rolling: it marks the automatic scroll as completed on the
// blackboard.
bool SectorController::CheckRolling() {
    if (bAutoRolling) return true;
    core::CBlackBoardMode::setObjectStatus(EBlur::MAP_AUTO_SCROLLING, core::ERecordStatus::COMPLETED);
    return false;
}

// An applied angle of exactly zero is the end signal. AutoScrollNext and RefreshMap both write
// 0.0f to it, so the exact comparison holds, and a release that never turned the wheel ends here
// too.
void SectorController::AutoRollingMap() {
    if (!bAutoRolling) return;
    if (m_fCurrentRotatedAngle != 0.0f)
        AutoScrolling(m_fCurrentRotatedAngle);
    else
        bAutoRolling = false;
}

// Counts a turn as a page change once at least one block has been recycled, taking the direction
// from the sign of the gesture angle.
void SectorController::RecordStatus() {
    m_fRecordRotatedAnagle = m_RotatedAnagle;
    if (std::abs(m_iNumOfCurrentMoving) < 1) return;
    bAutoRolling = false;
    m_iCurrentMapIndex += m_fRecordRotatedAnagle > 0 ? 1 : m_fRecordRotatedAnagle < 0 ? -1 : 0;
}

// ---- the frame ------------------------------------------------------------------------------------------------

void SectorController::Update() {
    if (m_bPause) return;
    if (m_bMapRoll) RollNextMap();
    if (m_bLock) {
        // Compares with the flag stored on the previous frame, so the lock opens one frame after
        // AutoRollingMap has ended the roll. The rest timer restarts from that moment.
        if (!bAutoRolling && m_bOldAutoRolling) {
            m_bLock = false;
            m_fCheckTime = 0.0f;
        }
    } else if (!engine::Input::pointerHeld()) {
        RefreshMapPer20s();
    }
    m_bOldAutoRolling = bAutoRolling;
    SectorMap* wheel = _SectorMap();
    // While a map is loading the wheel neither turns nor rolls on; the pending step and angles
    // wait unchanged.
    if (wheel && wheel->_MapLoading()) return;
    ComputeTheNextMapData();
    AutoRollingMap();
}

// Applies the step chosen by the last gesture event or by the previous frame's roll. It runs
// before AutoRollingMap, so a step chosen there reaches the wheel on the next frame.
void SectorController::ComputeTheNextMapData() {
    if (deltaSpeed == 0.0f) {
        // Rest is announced after two still frames in a row with no drag or roll, so a single zero
        // step inside a gesture does not signal STATIC or restart the music.
        if (bRolling && !bAutoRolling && !bDrag && fLastDeltaSpeed == 0.0f) {
            MapMgr::Notice(eMapRollingStatus::STATIC);
            bRolling = false;
            switchMapMusic();
        }
        fLastDeltaSpeed = deltaSpeed;
        return;
    }
    CenterRot += deltaSpeed;
    // CenterRot is the offset from the centre of the current block, kept within half a block. With
    // 5-degree blocks, 2.6 passes the 2.5 limit, one block is recycled and the offset becomes
    // -2.4.
    if (CenterRot < -m_fABlockHalfEularAnagle) {
        m_eCurrentRoateDirection = ERoateDirection::CountClockwise;
        MoveToNextBlock(ERoateDirection::CountClockwise);
        if (deltaSpeed > 0.0f) set_deltaSpeed(-std::abs(deltaSpeed));
    }
    if (CenterRot > m_fABlockHalfEularAnagle) {
        m_eCurrentRoateDirection = ERoateDirection::Clockwise;
        MoveToNextBlock(ERoateDirection::Clockwise);
        if (deltaSpeed < 0.0f) set_deltaSpeed(std::abs(deltaSpeed));
    }
    m_fCurrentRotatedAngle += deltaSpeed;
    // Trims the step so the wheel stops exactly on the page angle. At 29.5 degrees a step of 0.8
    // gives 30.3; the excess of 0.3 is removed, the angle is set to 30 and the wheel turns by 0.5.
    const float excess = std::abs(m_fCurrentRotatedAngle) - m_fNextStageAngle;
    if (excess > 0.0f) {
        const bool negative = m_fCurrentRotatedAngle < 0.0f;
        m_fCurrentRotatedAngle = negative ? -m_fNextStageAngle : m_fNextStageAngle;
        deltaSpeed = negative ? deltaSpeed + excess : deltaSpeed - excess;
    }
    // Second hand-over to the roll, measured on the applied turn; dragLimits makes the first one
    // on the gesture angle.
    if (!bAutoRolling && std::abs(m_fCurrentRotatedAngle) > kDragHandOver) {
        BuildingsMove(m_RotatedAnagle);
        bDrag = bPress = false;
        bAutoRolling = true;
    }
    if (SectorMap* wheel = _SectorMap()) wheel->Rotate(deltaSpeed);
    fLastDeltaSpeed = deltaSpeed;
}

// The blocks form a ring of indices, so the left end is the one after the right end. With 8 blocks
// and right end 7, a forward turn moves block 0 beside block 7 and makes 0 the right end; a
// backward turn moves block 7 beside block 0 and makes 6 the right end.
void SectorController::MoveToNextBlock(ERoateDirection direction) {
    const int32_t n = static_cast<int32_t>(_SectorMap() ? _SectorMap()->m_aBlocks.size() : 8);
    const int32_t r = m_iRightSideIndex;
    const bool forward = direction == ERoateDirection::Clockwise;
    if (forward) {
        const int32_t l = r + 1 >= n ? 0 : r + 1;
        m_iRightSideIndex = l;
        iLeftSideIndex = r;
        MoveBlockToOtherSide(l, r, true);
    } else {
        iLeftSideIndex = r + 1 >= n ? 0 : r + 1;
        MoveBlockToOtherSide(r, iLeftSideIndex, false);
        m_iRightSideIndex = r - 1 < 0 ? n - 1 : r - 1;
    }
    const int32_t s = forward ? 1 : -1;
    CenterRot -= m_fABlockTotalEularAnagle * static_cast<float>(s);
    m_iNumOfCurrentMoving += s;
}

// The moved block takes the cell next to its new neighbour's, one higher going forward and one
// lower going back. Its old buttons are hidden before it takes the new cell. Before the first cell
// the index is negative and no buttons are placed. Returns that index, or -1 without a wheel.
int32_t SectorController::MoveBlockToOtherSide(int32_t moved, int32_t neighbour, bool forward) {
    SectorMap* wheel = _SectorMap();
    if (!wheel) return -1;
    const int32_t e = wheel->GetMapBlockTextureIndex(neighbour) + (forward ? 1 : -1);
    MountObjectMgr* mounter = _MountObjectMgr();
    if (mounter)
        if (engine::Transform* block = wheel->GetMapBlockTransformByIndex(moved))
            mounter->HideBtnsOnOneBlock(*block, 0);
    wheel->SetupBlockUVByExistedMaterial(moved, neighbour, e, forward);
    m_iUVDataIndex = e;
    if (e >= 0 && mounter) mounter->ShowLevelBtnsAndDecorations(e, moved);
    return e;
}

// ---- the automatic roll -----------------------------------------------------------------------------------------

void SectorController::AutoScrolling(float angle) {
    if (angle > 0.0f) {
        if (m_RotatedAnagle > m_fScrollLimitedAngle && m_iCurrentMapIndex < openedPages())
            AutoScrollNext(m_fAutoScrollSpeed);
        else
            AutoScrollBack(-m_fAutoScrollSpeed);
    } else if (angle < 0.0f) {
        if (m_RotatedAnagle < -m_fScrollLimitedAngle && m_iCurrentMapIndex > 0)
            AutoScrollNext(-m_fAutoScrollSpeed);
        else
            AutoScrollBack(m_fAutoScrollSpeed);
    } else {
        return;
    }
    if (IBuildingManager* buildings = _ToolBuildingsManager()) buildings->Moving();
}

// Only the sign of v is used. The page is complete when either the page angle or the recycle count
// is reached.
void SectorController::AutoScrollNext(float v) {
    const int32_t s = v < 0.0f ? -1 : 1;
    set_deltaSpeed(m_fAutoScrollSpeed * static_cast<float>(s) * frameTime());
    m_RotatedAnagle += deltaSpeed;
    if (std::abs(m_fCurrentRotatedAngle) < std::abs(m_fNextStageAngle) &&
        std::abs(m_iNumOfCurrentMoving) < kBlocksPerPageTurn)
        return;
    set_deltaSpeed(0.0f);
    // From here to the end of the method set_deltaSpeed does nothing, so the callback cannot start
    // the wheel moving while blocks and page are being rearranged. bAutoRolling stays true;
    // AutoRollingMap clears it on the next frame that finds the applied angle at zero.
    m_bSettling = true;
    m_RotatedAnagle = 0.0f;
    m_iNumOfCurrentMoving = 0;
    m_fCurrentRotatedAngle = 0.0f;
    // The index must change before the calls below, since the callback, the sky and ArrangeMap all
    // work from the new page.
    m_iCurrentMapIndex += s;
    startTask(pageTask(m_iCurrentMapIndex));
    if (m_delegateFinishMapAutoScrolling) {
        m_delegateFinishMapAutoScrolling(m_iCurrentMapIndex);
        bCanBePressed = true;
    }
    SetSkyStatus(m_iCurrentMapIndex);
    ArrangeMap(s > 0);
    m_bSettling = false;
}

engine::Task SectorController::pageTask(int32_t page) {
    SectorMap* wheel = _SectorMap();
    if (!wheel) co_return;
    engine::TaskHandle texture = wheel->ShowCurrentMap(page, kRightEndAtRest);
    co_await texture;
}

void SectorController::AutoScrollBack(float v) {
    set_deltaSpeed(frameTime() * v);
    m_RotatedAnagle += deltaSpeed;
    // Ends once the gesture angle has crossed zero. From 2 degrees at 50 degrees a second and 60
    // frames a second it goes 1.17, 0.33, -0.5, and the third step is dropped because RefreshMap
    // zeroes deltaSpeed and realigns the wheel.
    if ((v > 0.0f ? 1.0f : -1.0f) * m_RotatedAnagle <= 0.0f) return;
    RefreshMap();
    bAutoRolling = false;
    bCanBePressed = true;
}

// ---- the gesture ------------------------------------------------------------------------------------------------

void SectorController::BeginPressMouseKey(glm::vec2 position) {
    // A running roll cannot be grabbed; the press is ignored until it ends.
    if (bAutoRolling) return;
    m_RotatedAnagle = 0.0f;
    m_vecStartMousePosition = glm::vec3(engine::Input::pointerPosition(), 0.0f);
    PressPos = position;
    bCanBePressed = false;
    bDrag = true;
    bPress = false;
    MapMgr::Notice(eMapRollingStatus::ROLLING);
    bRolling = true;
    m_bLock = true;
}

void SectorController::OnDraggingMap(float dx, float dy) {
    // A drag longer than half the screen width counts as a release. bDrag is cleared first, so
    // MouseButtonUp keeps the recorded direction and recycle count and enables the buttons.
    if (glm::length(glm::vec2(dx, dy)) > static_cast<float>(iDragRange)) {
        bDrag = bPress = false;
        bAutoRolling = true;
        MouseButtonUp();
        return;
    }
    DlagProcess(dx);
}

// Dragging left gives a positive, forward speed. Up to MovThreshold pixels the speed is zero. A
// total drag of -100 pixels with 0.016 s since the last call gives 6250, which is clamped to 50
// and becomes a step of 0.8 degrees. If no time has passed, the distance itself serves as the
// speed, avoiding a division by zero.
void SectorController::DlagProcess(float dx) {
    const float elapsed = now() - m_fOldTime;
    float v = 0.0f;
    if (std::abs(dx) > static_cast<float>(MovThreshold)) v = elapsed > 0.0f ? -dx / elapsed : -dx;
    speed = std::clamp(v, -m_fMaxScrollSpeed, m_fMaxScrollSpeed);
    m_fOldTime = now();
    set_deltaSpeed(speed * frameTime());
    dragLimits();
}

// At the first and last page the outward drag is held to limitedAngle; elsewhere the step is added
// freely. Buildings receive the progress as a share of the page angle, 10 of 30 degrees being a
// third. Past iDragLimitAngle the roll takes over without waiting for the release.
void SectorController::dragLimits() {
    if (m_iCurrentMapIndex <= 0 && deltaSpeed < 0.0f) {
        m_eCurrentRoateDirection = ERoateDirection::CountClockwise;
        CheckScrolledLimited(true);
    } else if (m_iCurrentMapIndex == openedPages() && deltaSpeed > 0.0f) {
        m_eCurrentRoateDirection = ERoateDirection::Clockwise;
        CheckScrolledLimited(false);
    } else {
        m_RotatedAnagle += deltaSpeed;
    }
    if (IBuildingManager* buildings = _ToolBuildingsManager())
        buildings->SetCurrentPos(m_RotatedAnagle / m_fNextStageAngle, m_iCurrentMapIndex);
    if (std::abs(m_RotatedAnagle) > static_cast<float>(iDragLimitAngle)) {
        BuildingsMove(m_RotatedAnagle);
        bDrag = bPress = false;
        bAutoRolling = true;
    }
}

void SectorController::CheckScrolledLimited(bool backward) {
    const float c = backward ? -limitedAngle : limitedAngle;
    const float b = m_RotatedAnagle + deltaSpeed;
    if (backward ? b < c : b > c) {
        // Cuts the step to what is left before the limit. From 0 with a step of -0.8 and a limit
        // of -0.01, the step becomes -0.01; on the next call it becomes 0.
        set_deltaSpeed(deltaSpeed - (b - c));
        m_RotatedAnagle = c;
    } else if (m_RotatedAnagle == c) {
        set_deltaSpeed(0.0f);
    } else {
        m_RotatedAnagle = b;
    }
}

void SectorController::MouseButtonUp() {
    BuildingsMove(m_RotatedAnagle);
    if (bDrag) {
        m_eCurrentRoateDirection = engine::Input::pointerPosition().x >= m_vecStartMousePosition.x
                                       ? ERoateDirection::CountClockwise
                                       : ERoateDirection::Clockwise;
        m_iNumOfCurrentMoving = 0;
    } else {
        bCanBePressed = true;
    }
    bDrag = bPress = false;
    // Set for every release, even one without movement: AutoRollingMap then finishes the page,
    // rolls back or ends at once, and that end is what lets Update free the lock.
    bAutoRolling = true;
    if (m_UserControllSensor) m_UserControllSensor->NoticeToEndDrag();
}

// Starts a gesture from a press that has moved more than MovThreshold pixels from PressPos, inside
// the vertical band between LeftLowerBound.y and UpperBound.
void SectorController::PressProecess(glm::vec2 position) {
    if (position.y > UpperBound || position.y < LeftLowerBound.y) return;
    if (glm::length(position - PressPos) <= static_cast<float>(MovThreshold)) return;
    bCanBePressed = false;
    bDrag = true;
    bPress = false;
    MapMgr::Notice(eMapRollingStatus::ROLLING);
    bRolling = true;
    m_bLock = true;
}

// Imitates a forward drag at full speed, called by Update each frame while m_bMapRoll is set.
// After iDragLimitAngle degrees, about a dozen frames at 60 a second, dragLimits has started the
// roll and the imitation stops.
void SectorController::RollNextMap() {
    m_vecStartMousePosition = glm::vec3(engine::Input::pointerPosition(), 0.0f);
    bCanBePressed = false;
    bDrag = true;
    bPress = false;
    MapMgr::Notice(eMapRollingStatus::ROLLING);
    bRolling = m_bLock = true;
    speed = m_fMaxScrollSpeed;
    m_fOldTime = now();
    set_deltaSpeed(speed * frameTime());
    dragLimits();
    if (std::abs(m_RotatedAnagle) > static_cast<float>(iDragLimitAngle)) m_bMapRoll = false;
}

// ---- pages ------------------------------------------------------------------------------------------------------

void SectorController::BuildingsMove(float a) {
    IBuildingManager* buildings = _ToolBuildingsManager();
    if (a == 0.0f) return;
    if (a > 0.0f && m_RotatedAnagle > m_fScrollLimitedAngle && m_iCurrentMapIndex < openedPages()) {
        if (buildings) buildings->MoveDown(isColorful(m_iCurrentMapIndex + 1));
        m_eCurrentRoateDirection = ERoateDirection::Clockwise;
        return;
    }
    if (a < 0.0f && m_RotatedAnagle < -m_fScrollLimitedAngle && m_iCurrentMapIndex > 0) {
        m_eCurrentRoateDirection = ERoateDirection::CountClockwise;
        if (buildings) buildings->MoveDown(isColorful(m_iCurrentMapIndex - 1));
        return;
    }
    if (buildings) buildings->MoveUp();
}

bool SectorController::isColorful(int32_t m) {
    MapInfoMgr* progress = MapInfoMgr::Instance();
    // Pages up to one past the highest map count: with iMaxMap at 3, page 4 is included and page 5
    // is not.
    return progress && progress->iMaxMap() + 1 >= m;
}

// The index is set first because switchMapMusic reads it. An empty callback leaves the earlier one
// in place.
void SectorController::InitPage(int32_t page, CallBack_FinishAutoScrollMap callback) {
    m_iCurrentMapIndex = page;
    switchMapMusic();
    if (callback) m_delegateFinishMapAutoScrolling = std::move(callback);
    startTask(initPageTask(page));
}

engine::Task SectorController::initPageTask(int32_t page) {
    if (IBuildingManager* buildings = _ToolBuildingsManager()) buildings->InitCurrentLogo(page);
    hooks().showPageLogo(page);
    if (SectorMap* wheel = _SectorMap()) {
        wheel->SetMapPageEnable(openedPages(), false);
        engine::TaskHandle texture = wheel->ShowCurrentMap(page, kRightEndAtRest);
        co_await texture;
    }
    // The turn state is reset after the wait, so anything that changed it while the texture was
    // loading is discarded before the page's objects are placed.
    bAutoRolling = false;
    m_RotatedAnagle = 0.0f;
    m_iNumOfCurrentMoving = 0;
    m_fCurrentRotatedAngle = 0.0f;
    if (MountObjectMgr* mounter = _MountObjectMgr()) mounter->ArrangeObjectsInMap(page);
    CMapData* data = _MapData();
    m_iRightSideIndex = (data ? data->iNumAllBlocks : 8) - 1;
    MapInfoMgr* progress = MapInfoMgr::Instance();
    if (progress && progress->m_bOpenNewMapAnimation && progress->iCurrentMap() != progress->iMaxMap())
        if (GM* root = GM::_Instance()) root->AppearGuildMark();
    SetSkyStatus(page);
    // Posted last, after the page, its objects and the sky have been handled, so whoever waits for
    // this status finds the map set up.
    core::CBlackBoardMode::setObjectStatus(core::ERecordObject::LOBBY_MAP_SET, core::ERecordStatus::COMPLETED);
}

void SectorController::ArrangeMap(bool forward) {
    CMapData* data = _MapData();
    const int32_t blocks = data ? data->iNumAllBlocks : 8;
    if (IBuildingManager* buildings = _ToolBuildingsManager()) buildings->SwapLogo(m_iCurrentMapIndex);
    hooks().showPageLogo(m_iCurrentMapIndex);
    if (SectorMap* wheel = _SectorMap()) wheel->ReArrangeMap(m_iCurrentMapIndex, forward ? blocks - 1 : 0);
    MountObjectMgr* mounter = _MountObjectMgr();
    if (mounter) mounter->ArrangeObjectsInMap(m_iCurrentMapIndex);
    m_iRightSideIndex = blocks - 1;
    // The roll to a new map has arrived: the new level's button may now open its flag.
    MapInfoMgr* progress = MapInfoMgr::Instance();
    if (progress && progress->m_bOpenNewMapAnimation) {
        progress->m_bOpenNewMapAnimation = false;
        if (mounter) mounter->Refresh();
    }
}

// Snaps the wheel back to the current page at rest. deltaSpeed is written directly, so the reset
// works even while set_deltaSpeed is blocked.
void SectorController::RefreshMap() {
    m_RotatedAnagle = 0.0f;
    m_iNumOfCurrentMoving = 0;
    m_fCurrentRotatedAngle = 0.0f;
    deltaSpeed = 0.0f;
    m_iRightSideIndex = kRightEndAtRest;
    if (SectorMap* wheel = _SectorMap()) wheel->ReArrangeMap(m_iCurrentMapIndex, -1);
    if (MountObjectMgr* mounter = _MountObjectMgr()) mounter->ArrangeObjectsInMap(m_iCurrentMapIndex);
    SetSkyStatus(m_iCurrentMapIndex);
}

// Runs while the map is unlocked and no pointer is held. The wheel is realigned just when its
// angle has drifted from a suitable one, so a wheel in place is not rebuilt.
void SectorController::RefreshMapPer20s() {
    m_fCheckTime += frameTime();
    if (m_fCheckTime <= kRestCheckSeconds) return;
    m_fCheckTime = 0.0f;
    SectorMap* wheel = _SectorMap();
    if (wheel && !wheel->IsSuitableEularAngle()) RefreshMap();
}

// With iMaxMap at 3, pages up to 3 are day, page 4 is dusk and later ones are night. The status
// reaches the sky when the page is also the player's current map; for other pages nothing changes.
void SectorController::SetSkyStatus(int32_t m) {
    MapInfoMgr* progress = MapInfoMgr::Instance();
    if (!progress) return;
    const eSkyStatus status = m <= progress->iMaxMap()       ? eSkyStatus::DAY
                              : m == progress->iMaxMap() + 1 ? eSkyStatus::DUSK
                                                             : eSkyStatus::NIGHT;
    GM* root = oGM();
    if (Sky* sky = root ? root->sky() : nullptr; sky && m == progress->iCurrentMap()) sky->SetStatus(status);
}

// ---- authoring tools --------------------------------------------------------------------------------------------

void SectorController::SetSectorParameters(float radius, float blockAngle, float overlapAngle, float height,
                                           float /*interval*/, int32_t blocks, int32_t blocksPerMap, float /*offset*/,
                                           int32_t mapsPerTexture, int32_t textures, glm::vec2 grid) {
    if (CMapData* data = _MapData()) {
        data->fRadius = radius;
        data->fEularAngle = blockAngle;
        data->fOverlapEularAngle = overlapAngle;
        data->fHeight = height;
        data->iNumAllBlocks = blocks;
        data->iNumBlocksPerMap = blocksPerMap;
        data->iNumAllMapsPerTexture = mapsPerTexture;
        data->iNumMapTextures = textures;
        data->NumBlockofTexture = grid;
    }
    m_v2NnumBlockOfMapTexture = grid;
    // Must follow the writes above, because InitData derives the block and page angles from them.
    InitData();
}

// Jumps without a roll and stops at page 0 and at the last opened page.
void SectorController::StepPage(bool forward) {
    m_iCurrentMapIndex =
        forward ? std::min(m_iCurrentMapIndex + 1, openedPages()) : std::max(m_iCurrentMapIndex - 1, 0);
    if (IBuildingManager* buildings = _ToolBuildingsManager()) buildings->InitBuildingLogoPosition(m_iCurrentMapIndex);
    if (SectorMap* wheel = _SectorMap()) SectorMapCreator::_Instance().MovePage(*wheel, m_iCurrentMapIndex);
}

// ---- the drag sensor --------------------------------------------------------------------------------------------

void UserControllSensor::describe(engine::Type<UserControllSensor>& type) {
    type.field("m_SectorController", &UserControllSensor::m_SectorController);
}

void UserControllSensor::OnBeginDrag(engine::PointerEventData& event) {
    beginDrag(event.position);
}

void UserControllSensor::OnDrag(engine::PointerEventData& event) {
    drag(event.delta);
}

void UserControllSensor::OnEndDrag(engine::PointerEventData&) {
    endDrag();
}

void UserControllSensor::beginDrag(glm::vec2 position) {
    m_bDrag = true;
    m_vDragDelta = glm::vec2(0.0f);
    m_fMovement = 0.0f;
    if (m_SectorController) m_SectorController->BeginPressMouseKey(position);
}

// Passes on the total drag while its horizontal part keeps growing. Totals of -40 and then -90 are
// forwarded; falling back to -80 ends the drag, as does a roll in progress or a purely vertical
// move. Later moves are then just summed until the next beginDrag.
void UserControllSensor::drag(glm::vec2 delta) {
    m_vDragDelta += delta;
    if (!m_bDrag) {
        m_fMovement = m_vDragDelta.x;
        return;
    }
    const float x = m_vDragDelta.x;
    const bool grows = (x > 0.0f && x > m_fMovement) || (x < 0.0f && x < m_fMovement);
    if (m_SectorController && !m_SectorController->_isAutoRolling() && grows) {
        m_SectorController->OnDraggingMap(m_vDragDelta.x, m_vDragDelta.y);
        m_fMovement = x;
        return;
    }
    m_bDrag = false;
    m_vDragDelta = glm::vec2(0.0f);
    m_fMovement = 0.0f;
}

void UserControllSensor::endDrag() {
    // Reported even if drag() has already stopped forwarding, since the release is what starts the
    // roll for a gesture that stayed below the hand-over angles.
    if (m_SectorController) m_SectorController->MouseButtonUp();
    m_bDrag = false;
    m_vDragDelta = glm::vec2(0.0f);
}

}  // namespace LobbyMap

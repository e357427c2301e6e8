/*
 * Runs the novice guide from loading to finish around a static lesson index and course index.
 * checkGuideTeaching requests the bundle, onGuideLoaded turns the saved progress into a start
 * position, and GoToLesson and DoNextStep hand a course to the overlay, which calls back through
 * the delegates set in Start. When a lesson has no course left, DoNextCourse picks what follows
 * and Update holds it until its scene is current. There are two lesson lists, and line() chooses
 * between them by m_bGameRoomLine, so that flag must be settled before an index is checked or
 * used.
 */
#include "guide/run/GuideMgr.h"

#include <fmt/format.h>

#include "assets/jobs/CAssetBundleData.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "core/player/CPlayerMgr.h"
#include "core/stats/AttributionMgr.h"
#include "core/stats/AttributionTokens.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "flow/dispatch/MainService.h"
#include "guide/lesson/PromptDB.h"
#include "guide/run/CatchFoucsObject.h"
#include "guide/run/FocusObjectPrompt.h"
#include "guide/run/GuideProcess.h"
#include "guide/run/GuiderObject.h"
#include "guide/run/SearchFcousObject.h"
#include "lobby/root/Lobby.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/protocol/LobbyMapMessageCenter.h"
#include "slot/core/CGameControlStructure.h"
#include "social/chat/ChatRoomMgr.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"

namespace Guide {

namespace {

using ui::EExcutedScene;
// Not a distance: DoNextStep takes this value as the order to destroy the guide. GuideProcess
// hands the same number to its finish callback when the login scene comes up.
constexpr int32_t kDestroyGuide = 100;
constexpr int32_t kLevelMission = 1;
constexpr int32_t kFirstLevel = 1;
constexpr int32_t kNotBegun = 1;

void errorReport(const std::string& message) {
    flow::MainService::sendScoreErrorToGoogle(message, "SetupLessionData");
}

// Without a map instance the answer is 0, which makes IsPlayingGame false because it asks for
// exactly 1.
int32_t mapMaxLevel() {
    LobbyMap::MapInfoMgr* map = LobbyMap::MapInfoMgr::Instance();
    return map ? map->iMaxLevel() : 0;
}

}  // namespace

void GuideMgr::describe(engine::Type<GuideMgr>& type) {
    type.field("m_AllGuideLessions", &GuideMgr::m_AllGuideLessions)
        .field("m_JumpToGameRoom", &GuideMgr::m_JumpToGameRoom)
        .field("m_eExcutedScene", &GuideMgr::m_eExcutedScene)
        .field("m_GuiderObject", &GuideMgr::m_GuiderObject);
}

// Awake fills s_instance; until then the root is looked up by name. The result is null while there
// is no world or no root carrying this component.
GuideMgr* GuideMgr::_Instance() {
    if (!s_instance) {
        if (engine::World* world = engine::World::current()) {
            if (engine::Object* root = world->find(kRootName)) s_instance = root->getComponent<GuideMgr>();
        }
    }
    return s_instance.get();
}

bool GuideMgr::checkGuideTeaching() {
    if (ui::DialogMgr::DoesFinishCourse()) return false;
    Social::ChatRoomMgr::_instance().HideEntrance();
    // A root already in the world means the guide has been created, so a second request does not
    // load another. The chat entrance is hidden by then, although the answer is false.
    if (engine::World* world = engine::World::current(); world && world->find(kRootName)) return false;
    // Stays up until onGuideLoaded cancels it, which is why the early returns there cancel it too.
    ui::UILoading::Show(0);
    auto job = assets::CAssetBundleData::create(
        kRootName, assets::CAssetBundleData::EDownloadCompleteType::TEMPLATE,
        assets::CAssetBundleData::replyResult(
            [](const assets::CAssetBundleData::Data& reply) { onGuideLoaded(reply.m_result.instance.get()); }),
        false, true);
    assets::CExcutionStatusManager::_Instance().addData(job, assets::CExcutionStatusManager::ESceneType::OTHER);
    return true;
}

void GuideMgr::onGuideLoaded(engine::Object* root) {
    Lobby::Lobby* lobby = Lobby::Lobby::m_lobby();
    if (!root) {
        ui::UILoading::Cancel();
        return;
    }
    if (lobby)
        lobby->onGuiderEndLoad(root);
    else
        root->world().keepAcrossLoads(*root);
    GuideMgr* manager = root->getComponent<GuideMgr>();
    if (!manager) {
        ui::UILoading::Cancel();
        return;
    }
    // The saved value is unsigned on the client; the lesson digit is worked out signed, so a saved 0 finishes.
    const int32_t p = int32_t(core::CPlayerMgr::instance().m_iNoviceGuideLevel);
    // A saved 1 starts lesson 0 at its first course. A saved 210 becomes 110, which is lesson 1,
    // course 1, and 0 becomes -100, whose lesson index -1 fails the range check in GoToLesson.
    manager->StartGuiderLession(p == kNotBegun ? 0 : p - 100);
    if (IsPlayingGame(p / 100))
        ui::UILoading::Show(0);
    else
        ui::UILoading::Cancel();
}

// PlayInGame / 100 is 3, so progress from 300 to 399 passes while the highest map level is 1.
// onGuideLoaded then shows the loading screen instead of cancelling it.
bool GuideMgr::IsPlayingGame(int32_t lessonDigit) {
    return lessonDigit == PlayInGame / 100 && mapMaxLevel() == 1;
}

void GuideMgr::SaveGuideLevel(int32_t lesson, int32_t course, int32_t focus) {
    // Lesson 2, course 1, focus 3 gives 213. A result outside 1 to 500 is sent as 500, the
    // finished value, and such a result, like 500 itself, also runs the exit call below.
    const int32_t v = 100 * lesson + 10 * course + focus;
    const int32_t sent = v > 0 && v <= EndGameGuide ? v : EndGameGuide;
    LobbyMap::LobbyMapMessageCenter::_Instance().SendToServer(LobbyMap::LobbyMapMessageCenter::GUIDE, sent, -1);
    if (v <= 0 || v >= EndGameGuide) slot::CGameControlStructure::onExit();
}

void GuideMgr::doDestroy() {
    s_instance = {};
    s_iLessionIndex = 0;
    s_iStageIndex = 0;
    if (CatchFoucsObject::live()) CatchFoucsObject::doDestroy();
    if (FocusObjectPrompt::_Instance()) FocusObjectPrompt::doDestroy();
    GuideProcess::doDestroy();
    GuiderObject::doDestroy();
    if (SearchFcousObject::live()) SearchFcousObject::doDestroy();
}

void GuideMgr::Awake() {
    s_instance = this;
    m_bGameRoomLine = false;
}

void GuideMgr::Start() {
    SetupLessionData();
    if (GuiderObject* overlay = m_GuiderObject ? m_GuiderObject.get() : GuiderObject::_Instance()) {
        // The overlay keeps these callbacks, so they capture a ref and test it on each call; a
        // bare this would dangle if the manager were destroyed first.
        engine::Ref<GuideMgr> self = this;
        overlay->m_delegateMoveToNextStep = [self](int32_t n) {
            if (self) self->DoNextStep(n);
        };
        overlay->m_delegateJumpToAssignedStep = [self](int32_t course, int32_t focus) {
            if (self) self->JumpToAssignedStep(course, focus);
        };
    }
}

void GuideMgr::OnDestroy() {
    // Marks the guide finished in the local player data however the manager goes away; this method
    // sends nothing to the server.
    core::CPlayerMgr::instance().m_iNoviceGuideLevel = uint32_t(EndGameGuide);
    if (GuiderObject* overlay = GuiderObject::_Instance()) overlay->PutBackAllFocusObjects();
    // If another manager has registered itself in the meantime, the shared indices and helper
    // singletons are left to it.
    if (s_instance.get() == this || !s_instance) doDestroy();
}

EExcutedScene GuideMgr::sceneOf(int32_t lesson) const {
    if (lesson < 0 || lesson >= int32_t(m_eExcutedScene.size())) return EExcutedScene::All;
    return m_eExcutedScene[size_t(lesson)];
}

void GuideMgr::SetupLessionData() {
    m_PromptDB = nullptr;
    // A pending jump keeps the list GoToLesson chose; otherwise the normal lessons are used. This
    // comes first because lineLength() and line() below depend on the flag.
    if (!m_bCommandJumpStep) m_bGameRoomLine = false;
    if (s_iLessionIndex >= 0 && s_iLessionIndex < lineLength()) {
        m_PromptDB = line()[size_t(s_iLessionIndex)].get();
    } else {
        errorReport(fmt::format("教學 課程編號{}, 是否直接進入遊戲館{}", s_iLessionIndex,
                                m_bCommandJumpStep ? "True" : "False"));
    }
    if (m_PromptDB && !m_PromptDB->m_listTeachingCourse.empty())
        m_TeachingCourse = &m_PromptDB->m_listTeachingCourse.front();
    else if (!m_PromptDB)
        errorReport(fmt::format("教學 課程編號{}, 課程內容是空的", s_iLessionIndex));
}

void GuideMgr::StartGuiderLession(int32_t value) {
    s_iLessionIndex = value / 100;
    m_bCommandJumpStep = true;
    GoToLesson(value / 100, (value % 100) / 10, value % 10);
}

void GuideMgr::BackToLession(int32_t value) {
    if (GuiderObject* overlay = GuiderObject::_Instance()) overlay->PutBackAllFocusObjects();
    m_bGameRoomLine = false;
    StartGuiderLession(value);
}

void GuideMgr::GoToLesson(int32_t lesson, int32_t course, int32_t focus) {
    if (lesson < 0 || lesson >= lineLength()) {
        FinishAllCourses();
        return;
    }
    s_iLessionIndex = lesson;
    m_iAssignLessionIndex = lesson;
    m_iAssignStepIndex = course;
    m_iAssignFocusObjectIndex = focus;
    m_PromptDB = line()[size_t(lesson)].get();
    // Stored one lower because DoNextStep(1) at the end adds it back: course 2 is held as 1 and
    // started as 2.
    s_iStageIndex = course - 1;
    // A lesson played in the game is preceded by the first m_JumpToGameRoom lesson. The real
    // target stays in m_iAssignLessionIndex for DoNextCourse to return to, and the stage of -1
    // becomes course 0 in DoNextStep.
    if (sceneOf(lesson) == EExcutedScene::GAME && !m_JumpToGameRoom.empty()) {
        LobbyMap::LobbyMapMessageCenter::_Instance().SendToServer(kLevelMission, kFirstLevel, -1);
        m_bGameRoomLine = true;
        s_iLessionIndex = 0;
        m_PromptDB = m_JumpToGameRoom.front().get();
        s_iStageIndex = -1;
    }
    DoNextStep(1);
}

void GuideMgr::DoNextStep(int32_t n) {
    if (n == kDestroyGuide) {
        world().destroy(object());
        return;
    }
    s_iStageIndex += n;
    const int32_t courses = m_PromptDB ? int32_t(m_PromptDB->m_listTeachingCourse.size()) : 0;
    // With 3 courses, stage 1 plus 1 starts course 2, while stage 2 plus 1 gives 3, which is past
    // the last course and ends the lesson.
    if (s_iStageIndex < courses) {
        if (s_iStageIndex < 0) s_iStageIndex = 0;
        StartCourse(s_iStageIndex, 0, -1);
        return;
    }
    DoNextCourse();
}

// A course out of range is ignored and the current one stays. m_TeachingCourse points into the
// lesson's vector, so that vector must not be resized while the course is in use.
void GuideMgr::StartCourse(int32_t course, int32_t step, int32_t focus) {
    if (!m_PromptDB || course < 0 || course >= int32_t(m_PromptDB->m_listTeachingCourse.size())) return;
    m_TeachingCourse = &m_PromptDB->m_listTeachingCourse[size_t(course)];
    GuiderObject* overlay = m_GuiderObject ? m_GuiderObject.get() : GuiderObject::_Instance();
    if (overlay) overlay->Startup(m_TeachingCourse, step, focus);
}

void GuideMgr::DoNextCourse() {
    ++s_iLessionIndex;
    if (s_iLessionIndex < lineLength()) {
        m_bCommandJumpStep = false;
        SetupLessionData();
        m_eGuideBehavior = eGuideBehavior::WAIT_FOR_THE_SAME_SCENE;
        return;
    }
    // The game room list has run out; with one lesson in it, the index has just gone from 0 to 1.
    // The remembered lesson becomes current again, and the flag has to drop before lineLength()
    // and line() are read, or the index would be checked against the wrong list.
    if (m_bCommandJumpStep && m_bGameRoomLine) {
        m_bCommandJumpStep = false;
        s_iLessionIndex = m_iAssignLessionIndex;
        m_bGameRoomLine = false;
        if (s_iLessionIndex < lineLength()) {
            m_PromptDB = line()[size_t(s_iLessionIndex)].get();
            s_iStageIndex = m_iAssignStepIndex - 1;
            m_eGuideBehavior = eGuideBehavior::WAIT_FOR_THE_SAME_SCENE;
        }
        return;
    }
    FinishAllCourses();
}

// Takes effect once, since m_bFinished turns later calls away. SaveGuideLevel(5, 0, 0) yields 500,
// so the finished value is sent and its exit branch runs as well.
void GuideMgr::FinishAllCourses() {
    if (m_bFinished) return;
    m_bFinished = true;
    core::AttributionMgr::EndWatchEvent(core::AttributionTokens::EventTokens::GuideTeachingAutoSpinPush);
    SaveGuideLevel(EndGameGuide / 100, 0, 0);
    core::CPlayerMgr::instance().m_iNoviceGuideLevel = uint32_t(EndGameGuide);
    object().setActive(false);
    ui::DialogMgr::ScreenUnLock();
    ui::DialogMgr::RegisterLeaveGameRoom({});
    Social::ChatRoomMgr::_instance().UnHideEntrance();
    world().destroy(object());
}

void GuideMgr::startLesson() {
    const EExcutedScene scene = sceneOf(s_iLessionIndex);
    if (scene == EExcutedScene::LOBBYMAP) ui::DialogMgr::ScreenLock();
    // Has to run before the jump flag is cleared below, because SetupLessionData reads that flag
    // to decide which lesson list to keep.
    if (scene == EExcutedScene::GAME) SetupLessionData();
    int32_t course = 0, focus = 0;
    if (m_bCommandJumpStep) {
        m_bCommandJumpStep = false;
        course = m_iAssignStepIndex;
        focus = m_iAssignFocusObjectIndex;
    }
    s_iStageIndex = course;
    StartCourse(course, course, focus);
}

void GuideMgr::Update() {
    switch (m_eGuideBehavior) {
        case eGuideBehavior::NONE:
            break;
        case eGuideBehavior::WAIT_FOR_THE_SAME_SCENE:
            if (sceneOf(s_iLessionIndex) == ui::DialogMgr::_eCurrentScene())
                m_eGuideBehavior = eGuideBehavior::START_LESSION;
            break;
        case eGuideBehavior::START_LESSION:
            // Reset before startLesson so that a state set while the lesson starts is not
            // overwritten. The scene match and the start happen in separate Update calls.
            m_eGuideBehavior = eGuideBehavior::NONE;
            startLesson();
            break;
    }
}

// Starts a course at a given focus object, where DoNextStep passes -1. A negative course becomes
// 0, and one past the end starts nothing.
void GuideMgr::JumpToAssignedStep(int32_t course, int32_t focus) {
    s_iStageIndex = course;
    if (!m_PromptDB || course >= int32_t(m_PromptDB->m_listTeachingCourse.size())) return;
    if (s_iStageIndex < 0) s_iStageIndex = 0;
    StartCourse(s_iStageIndex, 0, focus);
}

}  // namespace Guide

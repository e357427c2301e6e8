/*
 * Carries a passed level through a step machine that tick polls. Server entries and the spin's end
 * only store data or raise flags, and tick moves on once the current step finds what it waits for,
 * so a reward may arrive before the spin has ended. After the reward box, challengeMission picks
 * one of three ways: the level effect and the next mission in this machine, a delayed exit, or the
 * unlock dialog. Callbacks that capture the mission are tied to m_lifetime or check it, because
 * boxes, loads and effects can finish later.
 */
#include "slot/mission/CGameControlMission.h"

#include "base/Log.h"
#include "core/messages/CMessageLibrary.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "flow/dispatch/CClientToServer.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/protocol/LobbyMapMessageCenter.h"
#include "slot/Hooks.h"
#include "slot/core/CGameControlResources.h"
#include "slot/core/CGameControlStructure.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/dialog/TemplateLoad.h"

namespace slot {

namespace {

constexpr std::string_view stepName(CGameControlMission::E_Step step) {
    using S = CGameControlMission::E_Step;
    switch (step) {
        case S::idle:
            return "idle";
        case S::waitSpinEnd:
            return "waitSpinEnd";
        case S::waitRewardReady:
            return "waitRewardReady";
        case S::waitRewardAnimation:
            return "waitRewardAnimation";
        case S::challengeMission:
            return "challengeMission";
        case S::waitNewMissionReady:
            return "waitNewMissionReady";
        case S::showNewMissionAnimation:
            return "showNewMissionAnimation";
        case S::startNewMission:
            return "startNewMission";
    }
    // Reached only by a value outside the enumerators, which is then logged with an empty name.
    return "";
}

const glm::vec3 kLevelEffectPosition{0, 60, 0};

/// The first child of the core's object that is a canvas of its own (the panel's effects layer), else the object.
engine::Object* firstChildCanvas(engine::Object& core) {
    // Looks at direct children only, skips null ones and takes the first match; canvases nested
    // deeper are not found.
    for (engine::Object* child : core.children())
        if (child && child->getComponent<engine::Canvas>()) return child;
    // The fallback is the core's own object, so the caller has a parent in either case.
    return &core;
}

}  // namespace

CGameControlMission::CGameControlMission(CGameControlStructure& gamecontrol) : m_gamecontrol(gamecontrol) {
    engine::SceneSingleton<CGameControlMission>::claim(*this);
}

CGameControlMission::~CGameControlMission() {
    engine::SceneSingleton<CGameControlMission>::release(*this);
}

void CGameControlMission::DoDestory() {
    // Gives up the registration without deleting the object, which stays with its owner.
    if (CGameControlMission* live = _controlMisson()) engine::SceneSingleton<CGameControlMission>::release(*live);
}

void CGameControlMission::setCurrentLevelStar(int32_t iLevel, int32_t iStar) {
    m_iCurrentLevel = iLevel;
    m_iCurrentStar = iStar;
}

// Entering waitSpinEnd clears the spin-end flag, so an end signalled before the pass does not
// count for it. Callers must therefore set this step before anything that may call setRunSpinEnd.
void CGameControlMission::setStep(E_Step step) {
    base::log::write(base::LogType::Log, "controlMission:" + std::string(stepName(step)));
    m_eStep = step;
    // A reward that came before the pass is kept: it belongs to this pass.
    if (step == E_Step::waitSpinEnd) m_bRunSpinEnd = false;
}

// Starts the course for the level kept by setCurrentLevelStar; the level and star in the arguments
// are not read.
void CGameControlMission::s2cPassLevelMission(int32_t, int32_t) {
    auto* mission = _controlMisson();
    if (!mission) {
        base::log::write(base::LogType::Warning, "s2cPassLevelMission null == _controlMisson");
        return;
    }
    flow::CClientToServer::sendToServer255();
    // Set before the work is queued: if that work signalled the spin end at once, a later setStep
    // would wipe the flag.
    mission->setStep(E_Step::waitSpinEnd);
    CGameControlEvent::AddMissonTaskCompeled();
    // The pointer is used again only if it is still the live mission after the call above.
    if (_controlMisson() != mission) return;
    // The top level has no successor to ask for. With a maximum of 50, level 49 asks for 50 and
    // level 50 sends nothing.
    if (mission->m_iCurrentLevel < core::CGameDataMgr::getMaxMapLevelCount()) {
        LobbyMap::LobbyMapMessageCenter::_Instance().SendToServer(1, mission->m_iCurrentLevel + 1, -1);
    }
}

void CGameControlMission::revMissionPassReward(std::vector<flow::SRewardItem> listRewardItem) {
    CGameControlMission* mission = _controlMisson();
    if (!mission) {
        base::log::write(base::LogType::Warning, "revMissionPassReward null == _controlMisson");
        return;
    }
    // The optional marks arrival, not content: an empty list still lets tick leave
    // waitRewardReady. A second list arriving before the first is taken replaces it.
    mission->m_listRewardItem = std::move(listRewardItem);
}

void CGameControlMission::setNewMissionReady() {
    auto* mission = _controlMisson();
    if (!mission) {
        base::log::write(base::LogType::Warning, "setNewMissionReady null == _controlMisson");
        return;
    }
    // Completion must be recorded before the level is raised. From level 7, level 7 is completed,
    // level 8 is entered with the same star, and m_iCurrentLevel then becomes 8.
    LobbyMap::CGameMissionInfo::_instance().missionmCompleted(mission->m_iCurrentLevel, mission->m_iCurrentStar);
    LobbyMap::CGameMissionInfo::_instance().enterLevelInfo(LobbyMap::CGameMissionInfo::_instance()._iCurrentGameNo(),
                                                           mission->m_iCurrentLevel + 1, mission->m_iCurrentStar);
    mission->m_iCurrentLevel += 1;
    // Only a flag, so the new mission is shown from tick, and only in step waitNewMissionReady.
    mission->m_bNewMissionReady = true;
}

void CGameControlMission::setRunSpinEnd() {
    m_bRunSpinEnd = true;
    // The mask stays up through the reward and the level effect; endShowNewMissionAni lowers it
    // when the course goes on in this machine.
    m_gamecontrol.ShowMask(true);
}

// Makes at most one transition per call from here. A step whose condition is not met returns and
// is tested again on the next call; steps without a case are left by callbacks instead.
void CGameControlMission::tick() {
    switch (m_eStep) {
        case E_Step::waitSpinEnd:
            if (!m_bRunSpinEnd) return;
            m_bRunSpinEnd = false;
            setStep(E_Step::waitRewardReady);
            return;
        case E_Step::waitRewardReady:
            if (!m_listRewardItem) return;
            setStep(E_Step::waitRewardAnimation);  // before the box, whose end may come at once
            hooks().checkGetNewHeadAndShow();
            openRewardBox();
            return;
        case E_Step::waitNewMissionReady:
            if (!m_bNewMissionReady) return;
            // Consumed here so that the same signal cannot start a later mission.
            m_bNewMissionReady = false;
            // The effect may be gone or may never have loaded, in which case there is nothing to
            // close.
            if (m_unlockLevelEffect) m_unlockLevelEffect->call("Close");
            setStep(E_Step::showNewMissionAnimation);
            m_gamecontrol.showNewMission();
            return;
        default:
            return;
    }
}

void CGameControlMission::openRewardBox() {
    // Requires a stored reward, which tick has checked. The list is moved out and the optional
    // reset, so hasReward is false while the box is open.
    auto rewards = std::move(*m_listRewardItem);
    m_listRewardItem.reset();
    // Captures this, hence the tie to m_lifetime: the box may be closed after the mission is gone.
    base::Callback<> next(m_lifetime, [this] { challengeMission(); });
    if (hooks().showRewardBox.empty()) {
        // No reward box in this build: the coins are already the server's; go on.
        next();
        return;
    }
    hooks().showRewardBox(std::move(rewards), next);
}

// Decides where the player goes after the reward, from the level just passed, the current star and
// the stage data of both levels.
void CGameControlMission::challengeMission() {
    // Drops a reward that arrived while the box was open, so it cannot be taken for that of the
    // next pass.
    m_listRewardItem.reset();
    setStep(E_Step::challengeMission);
    const int32_t next = m_iCurrentLevel + 1;
    const int32_t star = m_iCurrentStar;
    const bool last = m_iCurrentLevel >= core::CGameDataMgr::getMaxMapLevelCount();
    const auto* here = core::CGameDataMgr::getStageData(m_iCurrentLevel);
    // Past the top level there is no stage to look up; a null on either side makes sameMap false.
    const auto* there = last ? nullptr : core::CGameDataMgr::getStageData(next);
    // A map page may play several machines: the next level goes on in this machine only when it plays it too;
    // otherwise it is left for the map, as before a new map.
    const bool sameMap = here && there && here->_iMapNo() == there->_iMapNo() && here->_iGameNo() == there->_iGameNo();
    if (sameMap) {
        auto* map = LobbyMap::MapInfoMgr::Instance();
        // The next level must stand at the same star as the one just passed. With level 7 at star
        // 1, level 8 goes on here if it has 1 star, but with 2 the player leaves for the map. Star
        // 0 selects the unlock form of the effect.
        if (map && map->GetMission(next)._iNumStars() == star) {
            openLevelEffect(star == 0, next, star);
            return;
        }
    }
    // Takes the cases that cannot go on here: a star mismatch or absent map data in the same
    // machine, the top level, and a star above 0 in another machine. What remains is a first pass
    // leading to another map or machine, which gets the unlock dialog.
    if (sameMap || last || star != 0) {
        leaveLater();
        return;
    }
    if (!CGameControlResources::bundleListed(kUnlockMachineBundle)) {
        leaveLater();  // the dialog cannot show: its close would never come
        return;
    }
    // Handed over before the dialog opens, so the level is known by the time it shows.
    hooks().setUnlockMachineLevel(next);
    ui::DialogViewSetUp::openGameontrolUnlockMachine([] { CGameControlStructure::onExit(); });
}

void CGameControlMission::leaveLater() {
    // The exit call is static and captures nothing; m_lifetime still ties the delay to this
    // mission.
    engine::tween::delayedCall(m_lifetime, kLeaveDelaySeconds, [] { CGameControlStructure::onExit(); });
}

void CGameControlMission::openLevelEffect(bool newLevel, int32_t nextLevel, int32_t star) {
    m_gamecontrol.ShowMask(true);
    // The core is held by a checked reference because it may be gone when the load ends.
    engine::Ref<engine::Component> core(&m_gamecontrol);
    std::weak_ptr<const void> alive = m_lifetime.watch();
    ui::TemplateLoad::start(kLevelOpenBundle, ui::UILoading::ELoadType::NONE, [=, this](engine::Object* go) {
        // Must be tested before any member is touched, since this may dangle by now. The loaded
        // object has no other owner here and is destroyed.
        if (alive.expired()) {
            if (go) engine::World::current()->destroy(*go);
            return;
        }
        if (!go || !core) {
            // Without the effect the mission goes straight on.
            if (go) engine::World::current()->destroy(*go);
            challengeNextMission();
            return;
        }
        engine::Object* canvas = firstChildCanvas(core->object());
        engine::placeUnder(*go, canvas, kLevelEffectPosition);
        go->setSiblingIndex(0);
        // Looked up by its type name, so this code works with a plain component and drives it
        // through hooks.
        engine::Component* effect = go->getComponent("slot::CGameUnlockLevelEffect");
        // Kept so that tick can close the effect and RemoveUnlockLevelEffect can destroy it.
        m_unlockLevelEffect = effect;
        if (!effect || hooks().setLevelEffectEnd.empty()) {
            // No effect to wait for: the mission goes straight on.
            engine::World::current()->destroy(*go);
            m_unlockLevelEffect = nullptr;
            challengeNextMission();
            return;
        }
        // Registered before the effect is shown, so an effect that ends at once is still noticed.
        hooks().setLevelEffectEnd(effect, base::Callback<>(m_lifetime, [this] { challengeNextMission(); }));
        if (newLevel) {
            hooks().showUnlockLevel(effect, nextLevel);
        } else {
            hooks().showLevelMission(effect, nextLevel, star);
            base::log::write(base::LogType::Log,
                             "_nextLevel:" + std::to_string(nextLevel) + " currentStar:" + std::to_string(star));
        }
    });
}

void CGameControlMission::challengeNextMission() {
    m_gamecontrol.ShowMask(true);
    // Level and star are both sent one higher than stored: level 7 at star 0 asks for level 8 with
    // 1. The stored level itself rises only in setNewMissionReady.
    LobbyMap::LobbyMapMessageCenter::enterStageSendToServer(m_iCurrentLevel + 1, uint8_t(m_iCurrentStar + 1));
    m_bNewMissionReady = false;
    setStep(E_Step::waitNewMissionReady);
}

void CGameControlMission::endShowNewMissionAni() {
    // The mask raised for the course comes down before the new mission starts.
    m_gamecontrol.ShowMask(false);
    m_gamecontrol.startNewMission();
    setStep(E_Step::startNewMission);
}

void CGameControlMission::RemoveUnlockLevelEffect() {
    // The whole loaded object goes, not just its component; with no effect the call does nothing.
    if (m_unlockLevelEffect) engine::World::current()->destroy(m_unlockLevelEffect->object());
    m_unlockLevelEffect = nullptr;
}

// ---- Outcomes as after-spin work ----

void CGameControlEvent::AddMissonTaskCompeled() {
    // Queues the pass without text.
    CGameControlStructure::addWaitWork(EDisplayType::IDLE, EProcessType::MissionPass, {});
}

void CGameControlEvent::AddGameTaskStateMessage(int32_t _iCurrentLevel, ETaskStatus _eTaskStatus) {
    // The outcome picks both text and process. A failure at level 12 queues message 1212 filled
    // with "12" and then EXIT; a success uses message 1114 and goes on with MissionPass.
    const bool failed = _eTaskStatus == ETaskStatus::FAILURE;
    const std::string text = core::CMessageLibrary::GetSystemMsg(failed ? kFailureMessage : kSuccessMessage,
                                                                 std::to_string(_iCurrentLevel), false);
    if (failed) {
        CGameControlStructure::addWaitWork(EDisplayType::MASSAGE, EProcessType::EXIT, text);
    } else {
        CGameControlStructure::addWaitWork(EDisplayType::IDLE, EProcessType::MissionPass, text);
    }
}

void CGameControlEvent::AddGameTaskStateAnimation(int32_t, ETaskStatus, std::string_view sBundleName,
                                                  std::function<void(engine::Object&)> delegateOnEndBundleLoad) {
    // The name is copied into a string because the queued work can outlive the caller's view.
    CGameControlStructure::addWaitWork(EDisplayType::BUNDLE, EProcessType::MissionPass, std::string(sBundleName),
                                       std::move(delegateOnEndBundleLoad));
}

}  // namespace slot

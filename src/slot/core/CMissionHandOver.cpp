/*
 * Swaps the core's task panel for the next mission's in three steps: present, fade in, replace.
 * The target panel's end callback leads from the first step to the second, and the fade's
 * completion leads to the third, through the level mission if the core has one. Each step has a
 * shorter way when a panel, table row or canvas group is absent, so the chain still goes on.
 */
#include "slot/core/CMissionHandOver.h"

#include "core/tables/CGameDataMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "slot/core/CGameControlStructure.h"
#include "slot/mission/CGameControlMission.h"
#include "slot/mission/CMissionTarget.h"
#include "slot/mission/UITaskUnit.h"

namespace slot {

namespace {

const glm::vec3 kMissionTargetPosition{0, 301, 0};

}  // namespace

UITaskUnit* CMissionHandOver::uiNewTask() const {
    return m_uiNewTask.get();
}

CMissionTarget* CMissionHandOver::missionTarget() const {
    return m_missionTarget.get();
}

void CMissionHandOver::initTaskPanel(UITaskUnit& task) {
    // The callback tests this Ref when it runs, because the bars finish later and the core may be
    // gone by then.
    engine::Ref<CGameControlStructure> core(&m_core);
    task.init(
        [core] {
            if (core) core->checkWaitWorkListData();
        },
        LobbyMap::CGameMissionInfo::_instance()._getMission());
}

// Returns null when no object was made or it carries no UITaskUnit; callers must test the result.
UITaskUnit* CMissionHandOver::createTaskPanel() {
    engine::Object* made = m_core.createUnderBackground(m_core.m_instanceUiTaskUnit, m_core.m_v3UITask);
    auto* task = made ? made->getComponent<UITaskUnit>() : nullptr;
    if (task) initTaskPanel(*task);
    return task;
}

void CMissionHandOver::showNewMission() {
    auto* incoming = createTaskPanel();
    m_uiNewTask = incoming;
    if (incoming && incoming->canvasGroup()) incoming->canvasGroup()->setAlpha(0);
    engine::Object* made = m_core.createUnderBackground(m_core.m_instanceMissionTarget, kMissionTargetPosition);
    auto* target = made ? made->getComponent<CMissionTarget>() : nullptr;
    const auto& context = LobbyMap::CGameMissionInfo::_instance();
    const auto* row = core::CGameDataMgr::getMapMission(context._iCurrentLevel(), context._iNextStar());
    if (!target || !row) {
        // Nothing to present: the new panel takes over at once.
        if (made) engine::World::current()->destroy(*made);
        // m_missionTarget is not set on this path, so the fade starts with no target panel to wait
        // for.
        m_core.FadInNewMission();
        return;
    }
    m_missionTarget = target;
    engine::Ref<CGameControlStructure> core(&m_core);
    target->AddEventShowMissionEnd([core] {
        if (core) core->FadInNewMission();
    });
    // Taken now because startNewMission puts the new panel into m_uiTaskUnit; reading the member
    // later could close the wrong panel.
    engine::Ref<UITaskUnit> old = m_core.m_uiTaskUnit;
    target->SetMissionInfo(*row, incoming ? incoming->GetTaskBarTransform(0) : nullptr,
                           incoming ? incoming->GetTaskBarTransform(1) : nullptr, [old] {
                               if (old) old->CloseCompledtedAni();
                           });
    target->StartShowMissionTarget();
}

void CMissionHandOver::FadInNewMission() {
    engine::Ref<CGameControlStructure> core(&m_core);
    const auto done = [core] {
        if (!core) return;
        if (auto* mission = core->controlMission()) {
            mission->endShowNewMissionAni();
        } else {
            // Goes through the core's virtual method rather than this class's own, so a panel's
            // override runs too.
            core->startNewMission();
        }
    };
    // With no panel or no canvas group there is nothing to fade, and the end step runs at once.
    engine::CanvasGroup* group = m_uiNewTask ? m_uiNewTask->canvasGroup() : nullptr;
    if (!group) {
        done();
        return;
    }
    engine::Ref<engine::CanvasGroup> fading(group);
    const base::Lifetime& lifetime = m_core.lifetime();
    // Stops an earlier fade first, so two sequences can't drive the alpha or both complete.
    m_sequenceNewMissionAni.kill();
    m_sequenceNewMissionAni = engine::tween::sequence(lifetime);
    m_sequenceNewMissionAni
        .append(engine::tween::value(lifetime, 0.0f, 1.0f, kNewMissionFade,
                                     [fading](float a) {
                                         if (fading) fading->setAlpha(a);
                                     })
                    .setEase(engine::Ease::OutCubic))
        .onStart([fading] {
            if (fading) fading->setAlpha(0);
        })
        .onComplete(done);
}

void CMissionHandOver::startNewMission() {
    engine::World& world = m_core.world();
    // The old panel must go before m_uiTaskUnit is overwritten below, which would lose the
    // reference to it.
    if (m_core.m_uiTaskUnit) world.destroy(m_core.m_uiTaskUnit->object());
    if (m_missionTarget) world.destroy(m_missionTarget->object());
    m_missionTarget = nullptr;
    if (m_uiNewTask) {
        // Makes the panel fully visible even if the fade was cut short or did not run.
        if (auto* group = m_uiNewTask->canvasGroup()) group->setAlpha(1);
        m_core.m_uiTaskUnit = m_uiNewTask;
        m_core.SetTask(m_uiNewTask.get());
        m_uiNewTask->setShowBG(true);
    }
    m_uiNewTask = nullptr;
    m_core.setBet();
}

}  // namespace slot

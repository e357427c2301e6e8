#pragma once

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace slot {

class CGameControlStructure;
class CMissionTarget;
class UITaskUnit;

/// The hand-over from a finished level mission to the next: a new task panel waits, transparent, under the
/// mission-target panel that presents the next mission and sends its pieces to the new panel's bars; when the target
/// panel has ended the new panel fades in (1.5 s, out-cubic), and once the level mission has taken it, it replaces
/// the old one and the bet limits of the new level and star tier are read. The core makes the panels from its
/// templates under its background; this class runs the steps and keeps the panels in between.
class CMissionHandOver {
public:
    static constexpr float kNewMissionFade = 1.5f;

    explicit CMissionHandOver(CGameControlStructure& core) : m_core(core) {}
    CMissionHandOver(const CMissionHandOver&) = delete;
    CMissionHandOver& operator=(const CMissionHandOver&) = delete;

    /// Sets a task panel up as the core's: when its bars have run after a spin, the after-spin work follows.
    void initTaskPanel(UITaskUnit& task);
    /// Makes a task panel from the core's template at the task position, set up as the core's.
    UITaskUnit* createTaskPanel();
    /// The next mission is open: the new task panel, transparent, and the target panel that presents the mission.
    void showNewMission();
    /// The target panel has ended: the new task panel fades in, then the level mission takes over.
    void FadInNewMission();
    /// The base body of the core's `startNewMission`: the new task panel replaces the old one.
    void startNewMission();
    /// Stops the fade-in (its panel is going).
    void killFade() { m_sequenceNewMissionAni.kill(); }

    /// The incoming task panel, while the hand-over runs.
    UITaskUnit* uiNewTask() const;
    /// The panel that presents the next mission, while it shows.
    CMissionTarget* missionTarget() const;

private:
    CGameControlStructure& m_core;
    engine::Ref<UITaskUnit> m_uiNewTask;
    engine::Ref<CMissionTarget> m_missionTarget;
    engine::Sequence m_sequenceNewMissionAni;
};

}  // namespace slot

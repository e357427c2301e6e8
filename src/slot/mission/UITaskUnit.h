#pragma once
#include <array>
#include <cstdint>

#include <vector>
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "slot/core/CGameTask.h"
#include "slot/mission/UITaskBar.h"
#include "slot/mission/UITaskLimitTip.h"
#include "slot/mission/UITaskPrompt.h"
#include "slot/mission/UITaskTip.h"

namespace engine {
class Image;
class CanvasGroup;
class Transform;
}  // namespace engine

namespace slot {

class UITaskTip;
class UITaskBar;
class UITaskLimitTip;
class UITaskPrompt;

/// The level mission on the control panel: one or two goal bars with their tips, two limit places and the
/// smallest-bet prompt; in machine modes a machine-mode picture instead. After each spin it runs its bars to the
/// server's values and then calls the core back. A bar without a goal ends at once, and without a mission row the
/// panel shows no mission.
class UITaskUnit : public CGameTask {
public:
    static constexpr float kCompletedDelay = 2.0f;
    static constexpr float kBarSpacing = 46.0f;
    static void describe(engine::Type<UITaskUnit>& type);

    void init(Action _CompleteBarCallback, bool getMission) override;
    void startRunTaskBar() override;
    void startCountdown() override;
    void refreshMissionLimit() override;
    void StopTaskCountdown() override;
    bool getMission() const override { return m_bGetMission; }

    void setShowBG(bool bShow);
    engine::Transform* GetTaskBarTransform(int index) const;
    void showTaskPrompt(bool _bFlag);
    void CloseCompledtedAni();
    void onClickTaskBarCallback(engine::Object* bar);
    engine::CanvasGroup* canvasGroup() const { return m_canvasGruop.get(); }
    int32_t totalMission() const { return m_iTotalMission; }
    UITaskBar* bar(int index) const;
    UITaskTip* tip(int index) const;
    UITaskLimitTip* limit(int index) const;
    bool missionCompleted() const { return m_bMissionCompleted; }

private:
    void TaskBarRunEnd();
    void runBarEndCallback();

    std::vector<engine::Ref<UITaskTip>> m_aryMissionTip;
    std::vector<engine::Ref<UITaskBar>> m_aryTaskBar;
    std::vector<engine::Ref<UITaskLimitTip>> m_aryTaskLimit;
    engine::Ref<engine::Image> m_imageGameMachineMode;
    engine::Ref<engine::Image> m_imageBg;
    engine::Ref<engine::Object> m_animatorMissionCompeled;
    engine::Ref<UITaskPrompt> m_TaskPrompt;
    engine::Ref<engine::Image> m_imgMissionFrame;
    engine::Ref<engine::CanvasGroup> m_canvasGruop;
    bool m_bMissionCompleted = false;
    bool m_bGetMission = false;
    int32_t m_iTotalMission = 0;
    int32_t m_RunBarEndCallbackCount = 0;
    engine::TimerHandle m_delayedEnd;
};

}  // namespace slot

#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Lifetime.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"
#include "flow/messages/SRewardItem.h"

namespace engine {
class Component;
}

namespace slot {

class CGameControlStructure;

/// The level mission's course inside a machine once the server reports a pass: it waits for the end of the spin,
/// shows the reward, then opens the next level's mission in the same machine or takes the player back to the map.
/// One per control core; `_controlMisson()` is the live one. Engine thread.
class CGameControlMission : public engine::Handled {
public:
    enum class E_Step {
        idle = 0,
        waitSpinEnd = 1,
        waitRewardReady = 2,
        waitRewardAnimation = 3,
        challengeMission = 4,
        waitNewMissionReady = 5,
        showNewMissionAnimation = 6,
        startNewMission = 7,
    };
    /// Real seconds after the reward before a mission that cannot go on in this machine leaves it.
    static constexpr float kLeaveDelaySeconds = 2.0f;
    static constexpr const char* kLevelOpenBundle = "preMissionEffectLevelopen";
    static constexpr const char* kUnlockMachineBundle = "preUnlockMachine";

    explicit CGameControlMission(CGameControlStructure& gamecontrol);
    ~CGameControlMission();
    CGameControlMission(const CGameControlMission&) = delete;
    CGameControlMission& operator=(const CGameControlMission&) = delete;

    static CGameControlMission* _controlMisson() { return engine::SceneSingleton<CGameControlMission>::live(); }
    static void s2cPassLevelMission(int32_t iLevel, int32_t iStar);
    static void revMissionPassReward(std::vector<flow::SRewardItem> listRewardItem);
    static void setNewMissionReady();
    /// Forgets the live mission (its core is going).
    static void DoDestory();

    void setCurrentLevelStar(int32_t iLevel, int32_t iStar);
    int32_t _iCurrentLevel() const { return m_iCurrentLevel; }
    int32_t _iCurrentStar() const { return m_iCurrentStar; }
    E_Step step() const { return m_eStep; }
    bool hasReward() const { return m_listRewardItem.has_value(); }
    void setRunSpinEnd();
    void tick();
    void endShowNewMissionAni();
    void RemoveUnlockLevelEffect();
    /// The level-open effect has ended: enter the next level at the next tier.
    void challengeNextMission();

private:
    void setStep(E_Step step);
    void openRewardBox();
    void challengeMission();
    void openLevelEffect(bool newLevel, int32_t nextLevel, int32_t star);
    void leaveLater();

    E_Step m_eStep = E_Step::idle;
    int32_t m_iCurrentLevel = 0;
    int32_t m_iCurrentStar = 0;
    std::optional<std::vector<flow::SRewardItem>> m_listRewardItem;
    bool m_bNewMissionReady = false;
    bool m_bRunSpinEnd = false;
    CGameControlStructure& m_gamecontrol;
    engine::Ref<engine::Component> m_unlockLevelEffect;
    base::Lifetime m_lifetime;
};

/// The level mission's outcomes as after-spin work of the control core.
class CGameControlEvent {
public:
    enum class ETaskStatus { SUCCESS = 0, FAILURE = 1 };
    static constexpr int32_t kFailureMessage = 1212;
    static constexpr int32_t kSuccessMessage = 1114;

    static void AddMissonTaskCompeled();
    static void AddGameTaskStateMessage(int32_t _iCurrentLevel, ETaskStatus _eTaskStatus);
    static void AddGameTaskStateAnimation(int32_t _iCurrentLevel, ETaskStatus _eTaskStatus,
                                          std::string_view sBundleName,
                                          std::function<void(engine::Object&)> delegateOnEndBundleLoad);
};

}  // namespace slot

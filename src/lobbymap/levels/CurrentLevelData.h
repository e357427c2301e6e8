#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "lobbymap/levels/LevelEnums.h"

namespace LobbyMap {

/// The progress record of one map level: earned stars, the mission data the server last sent for it and the state
/// the progression last gave it. A value below its "given" bound leaves a field unchanged, so an empty record is
/// made with nothing given.
class CurrentLevelData {
public:
    static constexpr int32_t kNotGiven = -1;           // stars and works
    static constexpr int32_t kCountdownNotGiven = -2;  // count-downs (-1 is a value: not timed)

    explicit CurrentLevelData(int32_t level, int32_t stars = kNotGiven, int32_t totalCountdown = kCountdownNotGiven,
                              int32_t currentCountdown = kCountdownNotGiven, int64_t limitedTime = -1,
                              int32_t targetWorks = kNotGiven, int32_t currentWorks = kNotGiven,
                              bool haveMission = false);

    void SetLevelData(int32_t stars, int32_t totalCountdown, int32_t currentCountdown, int64_t limitedTime,
                      int32_t targetWorks, int32_t currentWorks, bool haveMission);
    void UpdateNumOfStars(int32_t stars);
    void StronglyChangeStatus(ELevelState state, int32_t stars);
    bool ChangeStatus_UnderNotClose(ELevelState state);
    void UpdateCurrentWorks(int32_t current, int32_t target) {
        m_iCurrentWorks = current;
        m_iTargetWorks = target;
    }
    void SetHaveMissionData(bool have) { m_bHaveMission = have; }
    /// Asks the stage protocol to open the enter dialog, which happens when a level press waits for it.
    void OpenMissionDialog() const;

    // The mission table of this level for the tab `stars` (0 to 2): star level stars + 1.
    std::vector<uint32_t> GetMissionMsgIdx(int32_t stars) const;
    std::vector<std::string> GetMissionMsgArg(int32_t stars) const;
    std::vector<std::string> GetMissionReward(int32_t stars) const;
    std::vector<std::string> GetMissionLimit(int32_t stars) const;

    int32_t _iLevelIndex() const { return m_iLevelIndex; }
    int32_t _iNumStars() const { return m_iNumStars; }
    int32_t _iTotalCountdown() const { return m_iTotalCountdown; }
    int32_t _iCurrentCountdown() const { return m_iCurrentCountdown; }
    int64_t _lLimitedTime() const { return m_lLimitedTime; }
    int32_t _iTargetWorks() const { return m_iTargetWorks; }
    int32_t _iCurrentWorks() const { return m_iCurrentWorks; }
    bool _bHaveMission() const { return m_bHaveMission; }
    ELevelState _eLevelState() const { return m_eLevelState; }
    void set_eLevelState(ELevelState state) { m_eLevelState = state; }
    bool _bCanReplay() const { return m_bCanReplay; }
    void set_bCanReplay(bool can) { m_bCanReplay = can; }

private:
    void take(int32_t stars, int32_t totalCountdown, int32_t currentCountdown, int64_t limitedTime, int32_t targetWorks,
              int32_t currentWorks);
    void finishWhenDone();

    int32_t m_iLevelIndex;
    int32_t m_iNumStars = 0;
    int32_t m_iTotalCountdown = -1;
    int32_t m_iCurrentCountdown = -1;
    int32_t m_iTargetWorks = 0;
    int32_t m_iCurrentWorks = 0;
    int64_t m_lLimitedTime = -1;  // local wall-clock time of the count-down's arrival, ticks of 100 ns
    bool m_bHaveMission = false;
    bool m_bCanReplay = true;
    ELevelState m_eLevelState = ELevelState::CLOSE;
};

}  // namespace LobbyMap

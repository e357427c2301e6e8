#pragma once
#include <array>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "bonus/BonusSoundMgr.h"
#include "bonus/IBonusPause.h"
#include "bonus/common/IdleAutoPlay.h"
#include "core/timers/DelayTimerList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace Bonus07 {

class Board;

/// One stage of the gallery: its boards (the stage object's children), the order in which its values appear, and
/// the shooting itself. The n-th shot always shows the n-th value, whichever board it hits. Left idle, the stage
/// hints with wobbling boards and after 6 s shoots by itself every 0.5 s until it ends.
class Round : public engine::Component, public Bonus::IBonusPause {
public:
    using AniBack = base::Callback<>;
    using ArrowBack = base::Callback<>;

    static constexpr float AUTO_PLAY_TIME = 6.0f;
    static constexpr float PROMPT_TIME_1 = 2.0f;
    static constexpr float PROMPT_TIME_2 = 4.0f;
    static constexpr float PROMPT_PER_TIME_1 = 0.5f;
    static constexpr float PROMPT_PER_TIME_2 = 0.25f;
    static constexpr float AUTO_SHOOT_TIME = 0.5f;
    /// From the opening of a stage to its idle wait: the boards' rise and a breath.
    static constexpr float kReadyDelay = 0.5f;

    static void describe(engine::Type<Round>& type);

    /// Takes the stage object's boards in child order and names each after its child index.
    void Initial(int _iRoundIndex);
    void Open(bool _bAutoMode);
    void ReadyAutoPlay();
    void ResetAutoPlay();
    void Prompt();
    void AutoPlay();
    void DoShoot();
    /// Turns every board not yet shot to the stage's next values; calls back once, also when none is left.
    void ShowAllIcon(AniBack _ShowIconBack);
    /// The boards of the stage's pair pulse their prizes.
    void DoWinAni();
    void SetResult(std::vector<int> _iAryTarget, std::array<int, 2> _iAryAniIndex);
    void StartCountTime();
    void StopCountTime();

    void pauseAnimation() override { StopCountTime(); }
    void unPauseAnimation() override { StartCountTime(); }

    const std::string& strCourse() const { return m_strCourse; }
    bool bAutoMode() const { return m_bAutoMode; }
    bool bTimerActive() const { return m_bIsTimerCount; }
    bool bRoundOver() const { return m_bRoundOver; }
    const std::vector<engine::Ref<Board>>& boards() const { return m_listBoard; }
    /// The boards not yet shot or turned.
    std::vector<Board*> freeBoards() const;

    // The stage's events, raised as its shots land.
    AniBack m_LevelUpEvent;  // the second arrow: on to the next stage
    AniBack m_WinEvent;      // a value repeated: the game is won
    AniBack m_ShowIconBack;
    AniBack m_StartAutoPlay;   // the stage began shooting by itself
    ArrowBack m_ArrowUpEvent;  // an arrow showed
    AniBack m_OutOfBoards;     // every board shot and nothing ended the stage

private:
    void onBoardShot(Board* board);
    void autoShoot();
    void afterShot();
    void dropDelays();
    void lockAll(bool enable);

    std::vector<engine::Ref<Board>> m_listBoard;
    std::vector<engine::Ref<Board>> m_ilistAniBoard;
    engine::Ref<Board> m_BeShootBoard;
    std::vector<int> m_iAryTarget;
    std::array<int, 2> m_iAryAniIndex{-1, -1};
    std::vector<int> m_iListRate;
    int m_iShootCount = 0;
    int m_iLevelUp = 0;
    bool m_bGetLevelUp = false;
    bool m_bEnd = false;
    bool m_bRoundOver = false;
    int m_iCallCount = 0;
    int m_iCallBackCount = 0;
    bool m_bLevel_1 = true;
    bool m_bAutoMode = false;
    bool m_bIsTimerCount = false;
    float m_fPromptTime = 0;
    engine::Ref<UTimer_Test::DelayTimer> m_DelayTimer;
    engine::Ref<Bonus::IdleAutoPlay> m_idleWait;
    std::string m_strCourse;
    int m_iRoundIndex = 0;
    engine::Ref<Bonus::BonusSoundMgr> m_SoundMgr;
};

}  // namespace Bonus07

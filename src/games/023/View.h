#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "assets/video/GameVideoMgr.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/023/Machine.h"
#include "games/023/SoundMgr.h"
#include "games/023/rules/Rules.h"
#include "games/common/MvcFrame.h"
#include "games/common/WaitForEnds.h"
#include "slot/show/IWinEffect.h"

namespace GameService023 {

using Videos = std::vector<std::shared_ptr<Video_Play::VideoSource>>;

/// The free games' turn and the bonus video over the machine, and the backdrop's animator with the states "ToFree",
/// "ToFree_2" and "BackToNormal" (whose end calls `DoCallBack`).
class FreeGameAni : public engine::Component {
public:
    static void describe(engine::Type<FreeGameAni>& type);

    void InitVideoUrl(const Videos& videos);
    /// Video 0 with transparency; from its frame 32 the backdrop turns. A video that cannot play ends at once, and
    /// the backdrop still turns.
    void TurnToFreeGame(std::function<void()> action);
    void BackToNormal(std::function<void()> action);
    /// Video 1 over everything.
    void PlayBonusVideo(std::function<void()> action);
    void DoCallBack();
    void aaa();

    engine::Ref<Video_Play::VideoPlay> m_VideoPlay;
    engine::Ref<engine::Animator> m_FreeAni;
    bool m_bEffect = true;

private:
    void Update() override;
    void Turn();
    void TurnVideoOver();

    std::function<void()> m_Callback, m_BonusCallback, m_turnDone;
    bool m_bChanege = false;
};

/// The win sequence of a spin: board 0's wins, the wheel bonus when won, then the free games one board after the
/// other, each with its lines and its count-up, and the turn back.
class VAniMgr {
public:
    void Initial(CBarMachine* bars, LineAni* lines, FreeGameAni* free) {
        m_Bar = bars;
        m_LineAni = lines;
        m_FreeGameAni = free;
    }
    void SetControlMgr(slot::CGameControlMgr* panel) { m_CGameControlMgr = panel; }
    void SetSoundMgr(SoundMgr* sound) { m_SoundMgr = sound; }
    void PlayAni(std::shared_ptr<AllWinData> wins, std::function<void()> done);
    void OnAddScoreEnd();
    void BonusBack();

    std::function<void(int32_t)> m_AddScore;
    std::function<void()> m_BonusCallBack;
    float m_fInterval = 0.2f;

    int nowPlate() const { return m_iNowPlate; }
    bool freeGames() const { return m_bFreeGameing; }

private:
    const SingleWinData* record() const;
    void mark(const std::vector<int>& cells);
    void DoWinAni();
    void AniBack();
    void FreeIntro();
    void Turn();
    void RunFreeSpin();
    void DoNextSpinOver();
    void PlayTurnNormalAni();
    void DoBonusAni();
    void BonusAniBack();
    void customCounter(bool on, int count);
    void end();

    engine::Ref<CBarMachine> m_Bar;
    engine::Ref<LineAni> m_LineAni;
    engine::Ref<FreeGameAni> m_FreeGameAni;
    engine::Ref<slot::CGameControlMgr> m_CGameControlMgr;
    engine::Ref<SoundMgr> m_SoundMgr;
    std::shared_ptr<AllWinData> m_AllWinData;
    std::function<void()> m_AniCallBack;
    std::array<bool, kCells> m_bUnitWin{};
    int m_iNowPlate = 0;
    int m_iFreeTime = 0;
    int m_iFreeNowCount = 0;
    bool m_bFreeGameing = false;
    /// The cell animations started and finished for the current step.
    GameCommon::WaitForEnds m_cellEnds;
};

/// Game 023's view: the reels with their giant symbols, the pay lines, the win sequence and the free games; the
/// wheel bonus is the controller's.
class GameServiceView : public GameCommon::MvcAniView<ResultData, AllWinData, VAniMgr> {
public:
    static void describe(engine::Type<GameServiceView>& type);

    void Initial(slot::CGameControlMgr* panel) override;
    void StartRun() override;
    void InitBarData(const ResultData& board) override;

    void SetSoundMgr(SoundMgr* sound);
    void InitVideoUrl(const Videos& videos);
    CBarMachine* bars() const { return m_Bar.get(); }
    const VAniMgr& sequence() const { return m_AniMgr; }

    engine::Ref<CBarMachine> m_Bar;
    engine::Ref<FreeGameAni> m_FreeGameAni;
    engine::Ref<LineAni> m_LineAni;
    engine::Ref<SpriteGroup> m_SpriteGroup;

private:
    void Update() override;
    /// Only a run the view started ends in the controller.
    void OnBarStop() override;
    bool stopReelsOn(const ResultData& result) override;
    void reelsStopped() override;
    void rollMusicOff() override;
    void bonusMusic() override;
    /// Each win's next step comes 0.1 s after its count-up.
    void afterCountUp(bool countedUp, base::Callback<> next) override;

    engine::Ref<SoundMgr> m_SoundMgr;
    bool m_bRunning = false;
};

}  // namespace GameService023

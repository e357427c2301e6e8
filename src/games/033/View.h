#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "core/timers/DelayTimerList.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/033/Effects.h"
#include "games/033/Machine.h"
#include "games/033/SoundMgr.h"
#include "games/033/rules/Rules.h"
#include "games/common/MvcFrame.h"
#include "games/common/WaitForEnds.h"
#include "slot/show/CGameControlWinEffect.h"

namespace GameService033 {

/// The sequence of a spin's wins, board by board: board 0's respin into a multiplying wild when it has one, each
/// winning board's cell animations and count-up, and for a full meter the free-game intro and one free spin per
/// further board, the fixed wild's multiplier growing from spin to spin and the panel counting the spins left.
class VAniMgr {
public:
    using AddScoreCallBack = std::function<void(int32_t)>;

    /// `owner` is the view holding the sequence: a call back that comes after it has gone does nothing.
    void Initial(engine::Component& owner, CBarMachine* bars, IEffectMgr* effects);
    void SetControlMgr(slot::CGameControlMgr* panel) { m_CGameControlMgr = panel; }
    void SetSoundMgr(SoundMgr* sound) { m_SoundMgr = sound; }
    void PlayAni(std::shared_ptr<AllWinData> wins, std::function<void()> done);
    /// The win display has counted the board's score.
    void OnAddScoreEnd();

    AddScoreCallBack m_AddScore;

    int freeSpins() const { return m_iFreeTime; }
    int freeSpinsStarted() const { return m_iFreeNowCount; }
    bool freeGaming() const { return m_bFreeGameing; }
    int board() const { return m_iNowPlate; }

private:
    template <class Fn>
    std::function<void()> step(Fn fn) {
        return GameCommon::whileAlive(m_owner, std::move(fn));
    }
    void DoWinAni();
    void AniBack();
    void RunFreeSpin();
    PlayUnit* cell(int index) const { return m_Bar ? m_Bar->cell(index) : nullptr; }

    std::function<void()> m_AniCallBack;
    engine::Ref<engine::Component> m_owner;
    engine::Ref<slot::CGameControlMgr> m_CGameControlMgr;
    engine::Ref<CBarMachine> m_Bar;
    std::shared_ptr<AllWinData> m_AllWinData;
    SingleWinData* m_NowSingleWinData = nullptr;
    IEffectMgr* m_EffectMgr = nullptr;
    engine::Ref<SoundMgr> m_SoundMgr;
    /// The cell animations started and finished for the current board.
    GameCommon::WaitForEnds m_cellEnds;
    int m_iNowPlate = 0;
    int m_iFreeTime = 0;
    bool m_bFreeGameing = false;
    int m_iFreeNowCount = 0;
};

/// Game 033's view: the reel machine, the effect manager its scene's template brings (either dress's), the pictures
/// and the sequence of the wins, counted on the machine's own win display. The machine shows no big win: the spin
/// ends 0.2 s after its presentation with the core's count-up.
class GameServiceView : public GameCommon::MvcAniView<ResultData, AllWinData, VAniMgr, slot::CGameControlWinEffect> {
public:
    static void describe(engine::Type<GameServiceView>& type);

    void Initial(slot::CGameControlMgr* panel) override;
    void StartRun() override;
    void InitBarData(const ResultData& board) override;
    void SetBigWin(engine::Object* go) override;
    void OnEnterGame() override;

    CBarMachine* bars() const { return m_Bar.get(); }
    IEffectMgr* effects() const { return m_EffectMgr; }
    const VAniMgr& sequence() const { return m_AniMgr; }
    slot::CGameControlWinEffect* winEffect() const { return m_WinEffect; }

    engine::Ref<SoundMgr> m_SoundMgr;
    engine::Ref<engine::Object> m_tEffect;
    engine::Ref<engine::Object> m_pEffectMgr;
    engine::Ref<CBarMachine> m_Bar;
    engine::Ref<engine::Object> m_pBgCreater, m_pSpriteGroup;

private:
    void Update() override;
    void OnCanStop();
    /// The meter takes the result's bull count, and the reels run to board 0 (with the pre-report when it says so).
    bool stopReelsOn(const ResultData& result) override;
    /// The stop button goes once the reels have landed.
    void reelsStopped() override;

    engine::Ref<slot::CGameControlBigWin> m_BigWin;
    /// The machine's spins end without the big win.
    bool showsBigWin() const override { return false; }
    IEffectMgr* m_EffectMgr = nullptr;
    engine::Ref<engine::Object> m_effectObject;
    /// A login board that came before the machine was set up, shown once it is.
    std::optional<ResultData> m_pendingLogin;
    bool m_initialised = false;
};

}  // namespace GameService033

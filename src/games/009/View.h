#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/timers/DelayTimerList.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/009/Machine.h"
#include "games/009/SoundMgr.h"
#include "games/009/rules/Rules.h"
#include "games/common/MvcFrame.h"
#include "games/common/WaitForEnds.h"
#include "slot/show/CGameControlBigWin.h"
#include "slot/show/IWinEffect.h"

namespace GameService009 {

/// The multiplier badges of the eight line heads.
class VRateAni {
public:
    /// The badges of the machine's view in the current scene (the view owns them), or null.
    static VRateAni* GetInstance();

    /// Keeps the cells and puts the badges of the left heads at their left place.
    void Initial(std::vector<engine::Ref<PlayUnit>> cells);
    /// "Appear" on every badge above 1.
    void ShowRate();
    /// "Disappear" on every badge above 1.
    void FateRate();
    /// "Winning" on the badges above 1 of the heads that won.
    void WinRate();
    /// Every head's multiplier of a round, with its pictures.
    void SetRates(const Rates& rates);

private:
    PlayUnit* head(int index) const;

    std::vector<engine::Ref<PlayUnit>> m_AryPlayUnit;
};

/// The round sequence of a spin: the winning cells of a round light up, explode and take the next round's symbols,
/// the badges change to the next round's multipliers, the round's win is added; a bonus round calls the bonus game
/// and then blows its bonus symbols away; then the next entry, until the last.
class VAniMgr {
public:
    void PlayAni(std::shared_ptr<AllWinData> wins, std::function<void()> done);
    void OnAddScoreEnd();
    /// The bonus game has ended: the bonus cells explode.
    void BonusBack() { DoBonusExplosion(); }

    std::vector<engine::Ref<PlayUnit>> m_AryPlayUnit;
    engine::Ref<SoundMgr> m_SoundMgr;
    /// The line heads' badges the rounds change (the view's); none, no badges change.
    VRateAni* m_RateAni = nullptr;
    std::function<void(int32_t score, int round)> m_AddScore;
    std::function<void()> m_BonusCallBack;

    int dataCount() const { return m_iDataCount; }
    bool running() const { return m_AllWinData != nullptr; }

private:
    void DoAni(int index);
    void DoWinAni();
    void AniBack();
    void DoBonusAni();
    void BonusAniBack();
    void DoBonusExplosion();
    void BonusExplosionBack();
    void setWinUnit();
    PlayUnit* cell(int index) const;
    /// The next round's board and multipliers (of the entry's round + 1).
    const Board* nextBoard() const;
    const Rates* nextRates() const;

    std::function<void()> m_AniCallBack;
    std::shared_ptr<AllWinData> m_AllWinData;
    const WinData* m_NowWinData = nullptr;
    int m_iDataCount = 0;
    std::array<bool, kCells> m_bUnitWin{};
    GameCommon::WaitForEnds m_cellEnds;
};

/// Game 009's view: the seven reels with the 19 cells over them, the line heads' badges and the round sequence; the
/// spin ends with the big win or the game's own win display, then the end delay and the core's count-up.
class GameSerivice09View : public GameCommon::MvcAniView<ResultData, AllWinData, VAniMgr, slot::IComboWinEffect> {
public:
    static void describe(engine::Type<GameSerivice09View>& type);

    void Initial(slot::CGameControlMgr* panel) override;
    void OnEnterGame() override;
    void StartRun() override;
    void InitBarData(const ResultData& board) override;
    void SetBigWin(engine::Object* go) override;

    CBarMachine* bars() const { return m_Bar.get(); }
    const VAniMgr& sequence() const { return m_AniMgr; }
    VRateAni& badges() { return m_RateAni; }

    engine::Ref<engine::Object> m_pBgCreater;
    engine::Ref<engine::Object> m_pArrow;
    engine::Ref<engine::Object> m_pEffect;
    engine::Ref<SoundMgr> m_SoundMgr;

private:
    void Update() override;
    /// Keeps the spin's rounds for the landing.
    bool stopReelsOn(const ResultData& result) override;
    void reelsStopped() override;
    void rollMusicOff() override;
    void bonusMusic() override;
    /// An evaluation without a win plays nothing.
    bool playsWins(const WinPtr& wins) const override { return wins && !wins->m_listWinData.empty(); }
    /// The combo display stays as the entry left it.
    bool hidesWinEffect() const override { return false; }
    void OnWinAniOver() override;
    void CallBonus();
    void AddScore(int32_t score, int round);
    slot::IComboWinEffect* winShow() override { return m_WinEffect; }

    engine::Ref<CBarMachine> m_Bar;
    engine::Ref<slot::CGameControlBigWin> m_BigWin;
    ResultData m_ResulitData;
    VRateAni m_RateAni;
};

}  // namespace GameService009

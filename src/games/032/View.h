#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/032/Machine.h"
#include "games/032/SoundMgr.h"
#include "games/032/rules/Rules.h"
#include "games/common/MvcFrame.h"
#include "games/common/WaitForEnds.h"
#include "slot/show/IWinEffect.h"

namespace GameService032 {

/// The win presentation of one evaluation: every winning cell flashes for `m_fPlayAniTime` while the lines are
/// drawn; when the last cell ends, the win is counted up, then the bonus is called or the presentation ends.
class VAniMgr {
public:
    void Initial(CBarMachine* bars, LineAni* lines) {
        m_Bar = bars;
        m_LineAni = lines;
    }
    void SetSoundMgr(SoundMgr* sound) { m_SoundMgr = sound; }
    void PlayAni(std::shared_ptr<AllWinData> wins, std::function<void()> done);
    /// The count-up is over.
    void OnAddScoreEnd();
    /// Back from the bonus game: the presentation ends.
    void BonusBack();

    std::function<void(int32_t)> m_AddScore;
    std::function<void()> m_BonusCallBack;
    float m_fPlayAniTime = 1.5f;

private:
    void AniBack();

    engine::Ref<CBarMachine> m_Bar;
    engine::Ref<LineAni> m_LineAni;
    engine::Ref<SoundMgr> m_SoundMgr;
    std::shared_ptr<AllWinData> m_AllWinData;
    std::array<bool, kCells> m_bUnitWin{};
    GameCommon::WaitForEnds m_cellEnds;
    std::function<void()> m_AniCallBack;
};

/// Game 032's view: the reels and their cells, the line layer and the win presentation; the spin ends through the
/// frame (the big win by the game's rule, the end delay, the core's count-up).
class GameSerivice32View : public GameCommon::MvcAniView<ResultData, AllWinData, VAniMgr> {
public:
    static void describe(engine::Type<GameSerivice32View>& type);

    void Initial(slot::CGameControlMgr* panel) override;
    void StartRun() override;
    void InitBarData(const ResultData& board) override;

    void SetSoundMgr(SoundMgr* sound);
    CBarMachine* bars() const { return m_Bar.get(); }
    LineAni* lines() const { return m_LineAni.get(); }

    engine::Ref<CBarMachine> m_Bar;
    engine::Ref<SpriteGroup> m_SpriteGroup;
    engine::Ref<LineAni> m_LineAni;

private:
    void Update() override;
    /// Once per spin: the reels' finish after the spin's stop is not heard again.
    void OnBarStop() override;
    bool stopReelsOn(const ResultData& result) override;
    void reelsStopped() override;
    void rollMusicOff() override;
    void bonusMusic() override;
    /// Every win of the sequence is counted up, a zero one too.
    bool countsUp(int32_t) const override { return true; }

    engine::Ref<SoundMgr> m_SoundMgr;
    bool m_bRunning = false;
};

}  // namespace GameService032

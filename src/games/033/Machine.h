#pragma once
#include <array>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/033/Effects.h"
#include "games/033/SoundMgr.h"
#include "games/033/rules/Rules.h"
#include "slot/reels/SlotBarUnit.h"

namespace GameService033 {

/// A symbol cell over a reel's centre: it passes every animation to its cell animation unit, machine 88's.
class PlayUnit : public engine::Component {
public:
    static void describe(engine::Type<PlayUnit>& type);

    enum GAMENO { GAME_88 = 0 };

    void Init(int index);
    void setIcon(int picture);
    void PlayWildChange(EndCallBack callback);
    void ChangeWild();
    void ChangeWildOver();
    void DoGetBullAni(EndCallBack callback);
    void DoWinAni(EndCallBack callback);
    void DoFreeAni(float seconds, EndCallBack callback);
    void ShowWildRate(int step);
    void PlayStartRespinAni(EndCallBack callback);
    void WinAniOver();
    void UpdateTick();

    int m_iIndex = 0;
    int m_GameNo = GAME_88;
    IAniUnit* aniUnit() const { return m_AniUnit; }

private:
    IAniUnit* m_AniUnit = nullptr;
};

/// The reels of a machine, left to right.
class SlotBar : public engine::Component {
public:
    static void describe(engine::Type<SlotBar>& type);

    void BarStartRun();
    void AllStop();

    std::vector<engine::Ref<slot::SlotBarUnit>> m_BarUnit;
};

/// Game 033's three reels and the three cells over their centres: a spin with its pre-report (the right reel runs
/// longer and faster when the first two promise a win), the collected bull on the middle cell and the meter, the
/// respin of the middle reel into a multiplying wild, and the free spins in which only the outer reels turn.
///
/// The stop button is armed only once all three reels run at full speed and the result is known: a stop before
/// the result would land the reels on the last spin's symbols.
class CBarMachine : public SlotBar {
public:
    static void describe(engine::Type<CBarMachine>& type);
    using AniEvent = base::Event<>;

    static constexpr int LEFT_BAR = 0, MIDDLE_BAR = 1, RIGHT_BAR = 2;
    static constexpr int MAX_FreeSpin = kMeterCells;
    /// What the machine restores after a pre-report or a free spin: the scene's settings are expected to match.
    static constexpr int kRightAutoStopTick = 45;
    static constexpr float kTopSpeed = 90;
    static constexpr int kPreReportTicks = 55;
    static constexpr float kPreReportSpeedUp = 170;
    static constexpr float kFreeSpinSpeedUp = 85;

    void SetTool(SoundMgr* sound, IEffectMgr* effects);
    void Init();
    void InitFreeBarCount(int count);
    void ResetAssign(const Board& cells);
    void StartRun();
    void SetResult(const Board& cells, bool preReport);
    void setPlayUnitActive(bool on);
    void Respin(int rate, EndCallBack callback);
    void FreeSpin(const Board& cells, EndCallBack callback);
    /// The player's stop; nothing before the result is known.
    void StopAll();
    void Reset();
    void setNowBullCount(int count);
    void checkBullCount();

    PlayUnit* cell(int index) const;
    bool hasCells() const { return m_cellsMade; }
    slot::SlotBarUnit* reel(int index) const;
    int bullCount() const { return m_iBullCount; }
    bool bullCollected() const { return m_bBull; }
    bool freeSpinning() const { return m_bFreeSpin; }
    bool preReport() const { return m_bPreReport; }
    bool stopArmed() const { return m_bStopArmed; }

    AniEvent m_CanStop, m_funFinish, m_RespinOver, m_FreeSpinOver;
    std::vector<engine::Ref<engine::Object>> m_tPlayUnit;
    engine::Ref<engine::Object> m_pPlayUnit;
    std::vector<engine::Ref<PlayUnit>> m_AryPlayUnit;
    engine::Ref<SoundMgr> m_SoundMgr;
    IEffectMgr* m_EffectMgr = nullptr;

private:
    void Initial();
    void CreatePlayUnit();
    void showCell(int index, bool on);
    void CanStopCallBack(int reel);
    void BarTouchGround(int reel);
    void BarCallBack(int reel);
    void PreReportOn();
    void PreReportOff();
    void PlayGetBull();
    void RespinEnd(int reel);
    void FreeSpinStop(int reel);
    void armStop();
    void playSound(int index, float musicVolume);

    bool m_bPreReport = false;
    int iCount = 0;
    int iFCount = 0;
    bool m_bAllStop = false;
    int m_iBullCount = 0;
    bool m_bBull = false;
    bool m_bFreeSpin = false;
    bool m_cellsMade = false;
    bool m_bFullSpeed = false;
    bool m_bResultSet = false;
    bool m_bStopArmed = false;
};

}  // namespace GameService033

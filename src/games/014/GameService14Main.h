#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "engine/scene/TypeFwd.h"
#include "games/014/PlayMachine.h"
#include "games/common/MvcFrame.h"

namespace GameService014 {

/// Game 014's entry object: six reels of 2 to 7 rows in a staircase, paid by paths of equal symbols through
/// touching cells from the first reel on, scatters anywhere and a bonus game for a bonus path through all six
/// reels. It shows the login board, reads each result's 27 cells and hands them to its spin controller
/// (`PlayMachine`), which runs the whole spin. Machine 24 wears its own win popup ("preUIWinEffect_24").
/// Once the reels have run `OPEN_STOP_TIME` the panel's stop button shows for `CLOSE_STOP_TIME` (not in auto play,
/// and only while the reels still run); a press lands every reel at once.
///
/// The scene names: the reel manager (`m_BarMgr`) and the spin controller (`m_PlayMachine`), the symbol pictures
/// (`m_sprIcon`), the front layer "Front_Bg" the highlights draw on, and on each still cell "Dark" and "Effect".
class GameService14Main : public GameCommon::ControllerEntry<GameService14Main, PlayMachine> {
public:
    static void describe(engine::Type<GameService14Main>& type);
    static constexpr int32_t kGameNo = 14;
    /// The machine that wears its own win popup.
    static constexpr int32_t kLanternMachine = 24;
    static constexpr float OPEN_STOP_TIME = 1.0f;
    static constexpr float CLOSE_STOP_TIME = 1.0f;

    const slot::SlotGameInfo& info() const override;
    PlayMachine* controller() const { return m_PlayMachine.get(); }

    engine::Ref<CBarManager> m_BarMgr;
    engine::Ref<PlayMachine> m_PlayMachine;

protected:
    void onPanel(slot::CGameControlMgr& panel) override;
    void onSpinStart() override;
    void onInitialBoard(const base::ByteArray& data) override;
    void onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) override;
    void onBonusOver(int32_t win) override;

private:
    void Awake() override;
    void CallBonus();
    engine::Task stopWindow();
    void OnStopClick();
    void closeStopWindow();

    engine::TaskHandle m_stopWindow;
};

}  // namespace GameService014

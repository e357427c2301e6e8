#pragma once
#include <cstdint>
#include <vector>

#include "base/ByteArray.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "engine/scene/TypeFwd.h"
#include "games/014/Reels.h"
#include "games/014/rules/GameData.h"
#include "games/common/WinDisplays.h"

namespace slot {
class CGameControlMgr;
}

namespace GameService014 {

class GameService14Main;

/// One spin of game 014 from the reels' start to the hand-over to the panel. Once the reels rest the still cells
/// take their place and the board is evaluated; its wins are shown one after another in the evaluator's order (the
/// scatters first): the win's cells are highlighted and the others darkened, the next frame its pay counts up on
/// the win popup over 2 s and joins the panel's running win, and the popup's end shows the next win. After the last,
/// 0.5 s later, a bonus path is highlighted for 2.5 s and the bonus game asked for once, however many bonus paths
/// the board holds; its win joins the running win. The spin then ends through the big win (from 30 times the bet)
/// and the panel's end of spin. A result the machine cannot play ends at once through the entry's stalled-spin exit.
class PlayMachine : public engine::Component {
public:
    static void describe(engine::Type<PlayMachine>& type);
    static constexpr float SHOW_EFFECT_TIME = 1.0f;
    static constexpr float SHOW_SCORE_TIME = 2.0f;
    static constexpr float HIDE_DELAY_TIME = 0.5f;

    // ---- Called by the entry ----
    void SetWinEffect(engine::Object* go);
    void SetBigWin(engine::Object* go);
    /// The panel: its spin end and game end are hooked, the reels laid out, the cells made and the music starts.
    void Initial(slot::CGameControlMgr& panel);
    void StartRun();
    void SetResult(const Board& board);
    /// A result that cannot be played: the reels stop on the board they showed and the spin ends there.
    void SetStalledResult(const base::ByteArray& packet);
    void OnBonusOver(int32_t win);
    void setMain(GameService14Main* main) { m_Main = main; }
    void setPacket(const base::ByteArray& packet) { m_byteAryData = packet; }
    void setServerScore(int64_t win) { m_iServerScore = win; }

    // ---- Highlights ----
    /// Highlights the cells of one win (each listed cell plays its effect) and darkens every other cell.
    void ShowResult(const std::vector<int>& cells);
    void HideEffect();

    // ---- What tests and the drive tool look at ----
    bool spinning() const { return m_bSpinning; }
    /// From the spin's start until every reel has stopped.
    bool reelsRunning() const { return m_bReelsRunning; }
    bool showingBonus() const { return m_bShowingBonus; }
    int shown() const { return m_iDataCount; }
    int64_t totalMoney() const { return m_iTotalMoney; }
    int64_t bonusMoney() const { return m_iBonusMoney; }
    const std::vector<std::vector<int>>& wins() const { return m_listWinResult; }
    const std::vector<int64_t>& scores() const { return m_listScore; }
    CBarManager* reels() const { return m_BarMgr.get(); }

    engine::Ref<CBarManager> m_BarMgr;
    engine::Ref<engine::Object> m_pBgCreater;
    float m_fShowUnitEffectTime = -1.0f;
    float m_fDelayTime = 2.5f;
    float m_fEndDelay = 0.5f;

private:
    void Awake() override;
    void OnBarStop();
    void CheckLine();
    void LineCheckOver(const std::vector<std::vector<int>>& wins, const std::vector<int64_t>& scores);
    void playWinIcon();
    engine::Task showTask();
    /// Counts a pay into the running win and up on the popup; false without a popup.
    bool ShowScore(int64_t pay);
    void OnComplete();
    void RunBigWin();
    void RunBigWinOver();
    void Reset();
    void StopRollMusic();
    void stalled();
    slot::CGameControlMgr* panel() const;

    engine::Ref<slot::CGameControlMgr> m_ControllerMgr;
    GameCommon::WinDisplays m_displays;
    GameService14Main* m_Main = nullptr;
    LineCheck m_LineCheck;
    engine::TaskHandle m_show;
    std::vector<std::vector<int>> m_listWinResult;
    std::vector<int64_t> m_listScore;
    base::ByteArray m_byteAryData;
    int64_t m_iServerScore = 0;
    int64_t m_iBetMoney = 0;
    int64_t m_iTotalMoney = 0;
    int64_t m_iBonusMoney = 0;
    int m_iDataCount = 0;
    bool m_bBonus = false;
    int m_iBonusData = -1;
    bool m_bSpinning = false;
    bool m_bReelsRunning = false;
    bool m_bStalled = false;
    bool m_bShowingBonus = false;
};

}  // namespace GameService014

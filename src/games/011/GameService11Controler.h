#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/ByteArray.h"
#include "core/timers/DelayTimerList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/011/AniMgr.h"
#include "games/011/LineAniData.h"
#include "games/011/Reels.h"
#include "games/011/rules/GameData.h"
#include "games/common/WinDisplays.h"

namespace slot {
class CGameControlMgr;
class CGameControlBigWin;
class IComboWinEffect;
}  // namespace slot

namespace GameService011 {

class GameService11Main;

/// One spin of game 011 from the reels' start to the hand-over to the panel: the reels stop on the server's board,
/// the board is evaluated; each step with line wins adds its pays, draws its lines, animates, explodes and refills
/// from the spin's extra symbols, and after half a second the new board is evaluated again; three bonus symbols ask
/// the server for the bonus game first, whose win is added before the same board's lines play. The first board
/// without a win ends the spin with the win display or the big win, then, `m_fEndDelay` later, the panel's end of
/// spin. A spin that cannot be played to its end (no whole board, a symbol off the table, refills run short) ends
/// at once through the entry's stalled-spin exit.
class GameService11Controler : public engine::Component {
public:
    static void describe(engine::Type<GameService11Controler>& type);
    static constexpr float kNextCheck = 0.5f;

    // ---- Called by the entry ----
    void SetWinEffect(engine::Object* go);
    void SetBigWin(engine::Object* go);
    /// The panel: the reels are placed, the cells made and the music starts.
    void Initial(slot::CGameControlMgr& panel);
    void StartRun();
    void SetResult(const Board& board);
    /// A result that cannot be played: the reels stop on the board they showed and the spin ends there.
    void SetStalledResult(const base::ByteArray& packet);
    void ResetAssign(const Board& board);
    void setExtraData(const std::vector<int>& extras) { m_iAryExtraData = extras; }
    void setPacket(const base::ByteArray& packet) { m_packet = packet; }
    void BonusOver(int32_t win);
    void setMain(GameService11Main* main) { m_Main = main; }

    // ---- What tests and the drive tool look at ----
    bool spinning() const { return m_bSpinning; }
    int round() const { return m_iRound; }
    int evaluations() const { return m_iEvaluations; }
    const std::vector<LineData>& wins() const { return m_LineCheck.wins(); }
    CBarManager* reels() const { return m_BarMgr.get(); }
    LineAniData* lines() const { return m_LineAniData.get(); }
    AniMgr& aniMgr() { return *m_AniMgr; }

    engine::Ref<CBarManager> m_BarMgr;
    engine::Ref<LineAniData> m_LineAniData;
    engine::Ref<engine::Object> m_pBgCreater, m_pLineObj, m_pSpriteGroup;
    float m_fEndDelay = 0.5f;

private:
    void Awake() override;
    void Update() override;
    void OnBarStop();
    void check();
    void OnLineCheckOver(std::vector<LineData>& wins, bool bonus);
    void ShowScore();
    void ShowLine();
    void OnAniEnd();
    void OnAddScoreEnd();
    void OnBonusAniEnd();
    void RunBigWin();
    void RunBigWinOver();
    void WashPoint();
    void stalled();
    void later(float seconds, void (GameService11Controler::*step)());
    slot::CGameControlMgr* panel() const;

    engine::Ref<slot::CGameControlMgr> m_ControllerMgr;
    GameCommon::WinDisplays m_displays;
    engine::Ref<UTimer_Test::DelayTimer> m_timerFake;
    GameService11Main* m_Main = nullptr;
    LineCheck m_LineCheck;
    std::shared_ptr<AniMgr> m_AniMgr = AniMgr::make();
    std::array<PlayUnit*, MAX_UNIT> m_AryPLayUnit{};
    bool m_bCellsTaken = false;
    std::vector<int> m_iAryExtraData;
    base::ByteArray m_packet;
    int64_t m_iWinMoney = 0;
    int m_iRound = 0;
    int m_iEvaluations = 0;
    bool m_bSpinning = false;
    bool m_bStalled = false;
};

}  // namespace GameService011

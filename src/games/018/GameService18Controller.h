#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "base/ByteArray.h"
#include "core/timers/DelayTimerList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/018/AniMgr.h"
#include "games/018/Reels.h"
#include "games/018/rules/LineCheck.h"
#include "games/common/WinDisplays.h"

namespace slot {
class CGameControlMgr;
}

namespace GameService018 {

class GameService18Main;

/// One spin of game 018 from the reels' start to the hand-over to the panel: the reels stop on the server's board,
/// which is checked along its fourteen lines; a round with paid runs plays their win, explodes their cells with
/// their neighbours, adds its pays to the panel's win and fills the exploded cells in place with the spin's next
/// supply values, and half a second later the new board is checked again. A round whose runs hold a bonus version
/// asks the server for its bonus game after the win, and explodes when it is over. A board with wilds but no run
/// plays the wilds' flourish. The first board without a run ends the spin with the win display or the big win, then,
/// `m_fEndDelay` later, the panel's end of spin. The second winning round switches to the combo music and the end of
/// such a spin back. A spin that cannot be played to its end ends at once through the entry's stalled-spin exit.
class GameService18Controller : public engine::Component {
public:
    static void describe(engine::Type<GameService18Controller>& type);
    static constexpr float kNextRound = 0.5f;

    // ---- Called by the entry ----
    void SetWinEffect(engine::Object* go);
    void SetBigWin(engine::Object* go);
    void Initial(slot::CGameControlMgr& panel);
    void StartRun();
    void SetResult(const Board& board);
    /// A result that cannot be played: the reels stop on the board they showed and the spin ends there.
    void SetStalledResult(const base::ByteArray& packet);
    void ResetAssign(const Board& board);
    void setPacket(const base::ByteArray& packet, uint32_t serverWin);
    void BonusOver(int32_t win);
    void setMain(GameService18Main* main) { m_Main = main; }

    // ---- What tests and the drive tool look at ----
    bool spinning() const { return m_bSpinning; }
    int round() const { return m_iRound; }
    int checks() const { return m_iChecks; }
    int64_t totalMoney() const { return m_iTotalMoney; }
    CBarManager* reels() const { return m_BarMgr.get(); }
    AniMgr* aniMgr() const { return m_AniMgr.get(); }

    engine::Ref<CBarManager> m_BarMgr;
    engine::Ref<AniMgr> m_AniMgr;
    engine::Ref<engine::Object> pSnow, pSpriteGroup;
    /// Where the snow lies under the controller's parent.
    glm::vec3 m_vSnowPos{0, 314, 0};
    float m_fEndDelay = 1.5f;

private:
    void Awake() override;
    void Update() override;
    void OnBarStop();
    void check();
    void OnLineCheckOver(std::vector<LineData>& runs, const std::vector<int>& wilds, bool bonus);
    void OnExpAniEnd();
    void ShowScore();
    void OnAddScoreEnd();
    void DelayToNextRound();
    void OnAllAniEnd();
    void OnBonusAniEnd();
    void OnComplete();
    void RunBigWin();
    void RunBigWinOver();
    void WashPoint();
    void stalled();
    void later(float seconds, void (GameService18Controller::*step)());
    slot::CGameControlMgr* panel() const;

    engine::Ref<slot::CGameControlMgr> m_ControllerMgr;
    GameCommon::WinDisplays m_displays;
    engine::Ref<UTimer_Test::DelayTimer> m_timerFake;
    GameService18Main* m_Main = nullptr;
    LineCheck m_LineCheck;
    std::vector<LineData> m_AryLineData;
    base::ByteArray m_byteAryData;
    bool m_bCellsTaken = false;
    uint32_t m_iServerScore = 0;
    int64_t m_iBonusMoney = 0;
    int64_t m_iWinMoney = 0;
    int64_t m_iTotalMoney = 0;
    int m_iRound = 0;
    int m_iChecks = 0;
    bool m_bSpinning = false;
    bool m_bStalled = false;
};

}  // namespace GameService018

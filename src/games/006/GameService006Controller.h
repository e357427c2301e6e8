#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "base/ByteArray.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "engine/scene/TypeFwd.h"
#include "games/006/AniMgr.h"
#include "games/006/Reels.h"
#include "games/006/SoundMgr.h"
#include "games/006/rules/LineCheck.h"
#include "slot/panel/CGameControlMgr.h"
#include "slot/show/CGameControlBigWin.h"
#include "slot/show/IWinEffect.h"

namespace GameService006 {

/// Runs one spin of game 006 from the reels' start to the hand-over to the panel: the reels stop on the server's
/// board, the board is evaluated, then the scatters animate and their pay counts up, the bonus line plays (the
/// other cells dark) or the winning lines animate, the lines' pays count up, the bonus game is asked for and its
/// win added, and the spin ends with the big win by the game's rule and, half a second later, the panel's end of
/// spin. What it adds to the panel's total win is the evaluation's pays and the server's bonus win.
class GameService006Controller : public engine::Component {
public:
    static void describe(engine::Type<GameService006Controller>& type);

    static constexpr int MAX_UNIT = GameRule::MAX_UNIT;
    static constexpr int kRibbonsMachine = 37;
    static constexpr float kRollDelay = 0.2f;
    static constexpr float kCountSeconds = 2.0f;

    // ---- Called by the entry object ----
    void SetWinEffect(engine::Object* go);
    /// The big win once its bundle is in: over the machine, under the controller's parent at its centre and scale.
    void SetBigWin(engine::Object* go);
    /// The panel, once the game login has come: the cells are built and the music starts.
    void Initial(slot::CGameControlMgr& panel);
    void StartRun();
    void SetResult(const Board& board);
    void ResetAssign(const Board& board);
    void BonusOver(int32_t money);
    void setData(const base::ByteArray& packet) { m_packet = packet; }
    int32_t iServerScore = 0;

    /// Reads and keeps the panel's bet.
    int32_t getBetMoney();
    /// Goes to the end step of the spin at once.
    void OnComplete() { RunBigWin(); }
    /// Whether a spin's presentation is under way (from the reels' stop to the end of spin).
    bool presenting() const { return m_bPresenting; }
    const std::vector<LineData>& records() const { return m_LineCheck.records(); }
    /// Walks the last evaluation's records, showing nothing: the line of each in order (-1 for the scatters).
    std::vector<int> ShowLine() const;
    slot::CGameControlBigWin* bigWin() const { return m_BigWin.get(); }
    int64_t totalShown() const { return m_iTotalMoney; }
    CBarManager* bars() const { return m_BarMgr.get(); }

    /// Templates the controller copies when it wakes: the background (beside the controller, behind it), the reel
    /// machine (under its child "Bar"; its reel set becomes `m_BarMgr`) and the picture set (under its parent). A
    /// scene that holds the object itself names it instead.
    engine::Ref<engine::Object> m_pBgCreator, m_pBarMgr, m_pSpriteGroup;
    engine::Ref<CBarManager> m_BarMgr;
    engine::Ref<SoundMgr> m_SoundMgr;
    /// The background, under which machine 37 carries its ribbons.
    engine::Ref<engine::Object> m_Background;
    float m_fEndDelay = 0.5f;

private:
    void Awake() override;
    void makeCopies();
    void OnBarStop();
    void OnLineCheckOver(const std::vector<LineData>& records, bool bBonus);
    void OnPlayAniEnd();
    void ShowScore(int index);
    void ShowScore();
    void showAmount(int64_t amount);
    void OnAddScoreEnd();
    void playPass();
    void RunBigWin();
    void RunBigWinOver();
    void ribbons(engine::Ref<engine::ParticleSystem>& fx);

    engine::Ref<slot::CGameControlMgr> m_Panel;
    engine::Ref<engine::Component> m_WinEffect;
    engine::Ref<slot::CGameControlBigWin> m_BigWin;
    engine::Ref<engine::ParticleSystem> m_RibbonsSpin, m_RibbonsWin;
    LineCheck m_LineCheck;
    std::shared_ptr<AniMgr> m_AniMgr = AniMgr::make();
    base::ByteArray m_packet;
    bool m_bCells = false;
    bool m_bBonus = false;
    bool m_bScatter = false;
    bool m_bPresenting = false;
    int64_t m_iWinMoney = 0;
    int64_t m_iTotalMoney = 0;
    int64_t m_iBonusMoney = 0;
    int32_t m_iBetMoney = 0;
};

}  // namespace GameService006

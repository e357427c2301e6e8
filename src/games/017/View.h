#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "games/017/Machine.h"
#include "games/017/SoundMgr.h"
#include "games/017/rules/Rules.h"
#include "games/common/MvcFrame.h"
#include "games/common/WaitForEnds.h"
#include "slot/show/IWinEffect.h"

namespace GameService017 {

/// The background of the free games: its animator plays the way in ("GotoFreeGameAni", whose clip calls
/// `ChangeCall` when the background is to change and `AniBack` at its end), the light of the free games
/// ("FreeLight") and the way back ("BackToNormalAni", calling `AniBack` at its end), beside the way-back animator's
/// "BackToNormal", which calls `FreeEnd`. Without its state, a step changes the background and ends at once, so that
/// the spin goes on.
class BgAni : public engine::Component {
public:
    using EndCallBack = std::function<void()>;

    static void describe(engine::Type<BgAni>& type);

    void Init(bool light) { m_bLight = light; }
    /// The count picture of `count` free games (10, 20 or 30), then the way in.
    void GotoFreeGameAni(EndCallBack end, EndCallBack change, int count);
    void FreeLight();
    void BackToNormalAni(EndCallBack end);
    // Key frames of the clips.
    void ChangeCall();
    void AniBack();
    void FreeEnd();

    bool light() const { return m_bLight; }
    /// The background of the free games shows.
    bool freeShown() const;

    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::Animator> m_BackAnimator;
    engine::Ref<engine::Image> m_imgFreeCount;
    /// The count pictures of 10, 20 and 30 free games.
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprFreeCount;
    engine::Ref<engine::Image> m_imgNormal;
    engine::Ref<engine::Image> m_imgFree;

private:
    bool play(engine::Animator* animator, const char* state);

    bool m_bLight = false;
    EndCallBack m_EndCallBack;
    EndCallBack m_ChangeCallBack;
};

/// The machine's effect layer, made from the view's effect template: whether the free games play the light.
class BgEffect : public engine::Component {
public:
    static void describe(engine::Type<BgEffect>& type);

    bool bLightAni = false;
};

/// The sequence of a spin's boards: each board's win (its cells play, its lines show, its win counts up), its
/// respin (the specials lock, the other reels roll to the board after it), the way into a free series (the centre
/// column held as sevens), each free game's roll, and the way back.
class VAniMgr {
public:
    enum class EANISTATE { IDLE = 0, RESPIN = 1, FREESPIN = 2, WINANI = 3, FREESPIN_FIRST = 4, END = 5 };
    using AniCallBack = std::function<void()>;
    using AddScoreCallBack = std::function<void(int32_t)>;

    /// The cells, locks and reels of the machine, the background and the sounds; `owner` ends every pending step
    /// when it goes.
    void Initial(engine::Component& owner, CBarMachine* bar, BgAni* bg, SoundMgr* sound);
    void SetLineMgr(LineMgr* lines) { m_LineMgr = lines; }
    void SetControlMgr(slot::CGameControlMgr* panel) { m_ControlMgr = panel; }
    void SetLightEnable(bool light);
    void PlayAni(std::shared_ptr<AllWinData> wins, AniCallBack done);
    /// The board's win has been counted up.
    void OnAddScoreEnd() { Next(); }
    void BonusBack() {}
    /// Locks and rolls toward the next board.
    void Roll() { RollCheck(); }

    AniCallBack m_AniCallBack;
    AddScoreCallBack m_AddScore;
    AniCallBack m_BonusCallBack;
    float m_fWinAniTime = 2.0f;
    float m_fLockTime = 0.5f;

    int board() const { return m_iIndex; }
    int freeGameCount() const { return m_iFreeCount; }
    bool freeMode() const { return m_bFreeMode; }
    bool running() const { return m_AllWinData != nullptr; }

private:
    std::function<void()> step(void (VAniMgr::*fn)());
    const Board* currentBoard() const;
    bool hasNext() const;
    void State();
    void Next();
    void AddData();
    void WinAni();
    void WinAniBack();
    void CloseNormalLock();
    void DoRespin();
    void ReSpinOver();
    void RollCheck();
    void LockCount();
    void DoRoll();
    void DoFreeFirstAni();
    void ChangeFree();
    void FreeSpinAni();
    void DoFreeSpin();
    void FreeRollOver() { Next(); }
    void CloseFree();
    void End();

    engine::Ref<engine::Component> m_owner;
    engine::Ref<CBarMachine> m_Bar;
    engine::Ref<BgAni> m_BgAni;
    engine::Ref<SoundMgr> m_SoundMgr;
    engine::Ref<LineMgr> m_LineMgr;
    engine::Ref<slot::CGameControlMgr> m_ControlMgr;

    std::shared_ptr<AllWinData> m_AllWinData;
    int m_iIndex = 0;
    const WinData* m_WinData = nullptr;
    int m_iFreeCount = 0;
    bool m_bFreeMode = false;
    std::array<bool, kCells> m_bWinUnit{};
    std::array<bool, kCells> m_bLock{};
    /// The started and ended count, shared by the win effects and the locks.
    GameCommon::WaitForEnds m_ends;
    bool m_WinCall = false, m_RespinCall = false, m_FreeFirstCall = false, m_FreespinCall = false;
};

/// Game 017's view: the reels with their cells and locks, the lines, the background of the free games and the
/// sequence of the boards; the spin ends through the frame (the big win by the game's rule, the end delay, the
/// core's count-up).
class GameSerivice17View : public GameCommon::MvcAniView<ResultData, AllWinData, VAniMgr> {
public:
    static void describe(engine::Type<GameSerivice17View>& type);

    void Initial(slot::CGameControlMgr* panel) override;
    void StartRun() override;
    void InitBarData(const ResultData& board) override;
    void SetBigWin(engine::Object* go) override;
    void OnEnterGame() override;
    /// Counts a board's win up on the win display over 2 s and adds it to the panel's win.
    using MvcAniView::AddScore;
    void AddScore(int32_t, int32_t) {}
    void CallBonus();

    CBarMachine* bars() const { return m_Bar.get(); }
    LineMgr* lines() const { return m_LineMgr.get(); }
    BgAni* background() const { return m_BgAni.get(); }
    const VAniMgr& sequence() const { return m_AniMgr; }

    engine::Ref<CBarMachine> m_Bar;
    engine::Ref<BgAni> m_BgAni;
    engine::Ref<LineMgr> m_LineMgr;
    engine::Ref<SoundMgr> m_SoundMgr;
    engine::Ref<engine::Object> m_pEffect;

private:
    void Update() override;
    bool stopReelsOn(const ResultData& result) override;
    void reelsStopped() override;
    void rollMusicOff() override;
    void bonusMusic() override;
    /// A board that pays nothing at this bet (or only marks the 8s) goes on at once.
    bool countsUp(int32_t score) const override;

    engine::Ref<engine::Object> m_goBigWin;
    engine::Ref<BgEffect> m_BgEffect;
};

}  // namespace GameService017

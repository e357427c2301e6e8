#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/timers/DelayTimerList.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "games/012/Machine.h"
#include "games/012/SoundMgr.h"
#include "games/012/rules/Rules.h"
#include "games/common/LineLayer.h"
#include "games/common/MvcFrame.h"
#include "games/common/WaitForEnds.h"
#include "slot/show/IWinEffect.h"

namespace GameService012 {

/// The pay lines, drawn through the middle of their cells in the layer's coordinates, with the glow behind each
/// line's number plate (`m_SprNumEffect`) lit when its line is drawn.
class LineAni : public GameCommon::LineLayer {
public:
    static void describe(engine::Type<LineAni>& type);

    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_SprNumEffect;

    /// Takes the rules' polylines (`GameRule::m_VecAryLinePos`) and stands each line's number plate.
    void Initial();
    /// Where a line's number plate stands: beside the left or the right end of its line.
    static glm::vec3 platePosition(int line);
};

/// The curtain between the base game and the free games: its animator plays the entering or the leaving state of
/// the machine (`m_eGameNo`), whose clip calls `ChangeSprite` when the background is to change and `DoCallBack` at
/// its end.
class FreeGameAni : public engine::Component {
public:
    static void describe(engine::Type<FreeGameAni>& type);

    enum EGAME_NO { GAME_12 = 0, GAME_35 = 1 };

    void Init();
    void TurnToFreeGame(int count, std::function<void()> callback);
    void BackToNormal(std::function<void()> callback);
    void ChangeSprite();
    void DoCallBack();

    engine::Ref<engine::Animator> m_CurtainAni;
    engine::Ref<engine::Image> m_imgFreeCount;
    /// The pictures for 5, 6, 7 and 8 free games.
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprFreeCount;
    bool m_bNormal = true;
    engine::AssetRef<engine::gfx::Sprite> m_sprNormal, m_sprFree;
    int m_eGameNo = GAME_35;

private:
    void play(const char* state);

    bool m_bTurnFree = false;
    std::function<void()> m_Callback;
    engine::Ref<engine::Object> m_objNormal, m_objFreeGame;
    engine::Ref<engine::Image> m_imgChange;
};

/// The sequence of a spin's wins, round by round: the winning cells of a board flash, the others respin to the
/// next board of the chain, the last board's winning cells play their win while the paying lines are drawn, and
/// the round's win is counted up; after the base round, the free games play behind the curtain, the panel's
/// counter showing the games left.
class VAniMgr {
public:
    void PlayAni(std::shared_ptr<AllWinData> wins, std::function<void()> done);
    /// A bonus game has ended: the sequence counts as ended.
    void BonusBack();
    /// The round's count-up is over (0.5 s after the win display).
    void OnAddScoreEnd();

    engine::Ref<CBarMachine> m_Bar;
    engine::Ref<LineAni> m_LineAni;
    engine::Ref<FreeGameAni> m_FreeGameAni;
    engine::Ref<SoundMgr> m_SoundMgr;
    engine::Ref<slot::CGameControlMgr> m_CGameControlMgr;
    std::function<void(int32_t)> m_AddScore;
    std::function<void()> m_BonusCallBack;
    float m_fFlashAniTime = 1.5f;
    float m_fPlayAniTime = 1.5f;

    int freeGamesLeft() const { return m_iFreeTime - m_iFreeNowCount; }
    bool freeGaming() const { return m_bFreeGmaeing; }

private:
    bool setWinUnit();
    void DoFlashAni();
    void FlashAniBack();
    void DoNextSpin();
    void DoNextSpinOver();
    void DoWinAni();
    void AniBack();
    void PlayTurnFreeAni();
    void PlayTurnFreeAniOver();
    void RunFreeSpin();
    void PlayTurnNormalAni();
    void PlayTurnNormalAniOver();
    void endSequence();
    bool lastBoard() const;
    int32_t roundWin() const { return m_NowWinData ? m_NowWinData->WinScore : 0; }
    const SingleWinData* winsOfBoard(int plate) const;

    std::shared_ptr<AllWinData> m_AllWinData;
    const WinData* m_NowWinData = nullptr;
    const SingleWinData* m_NowSingleWinData = nullptr;
    const std::vector<Board>* m_iNowListAryIconData = nullptr;
    int m_iNowPlate = 0;
    std::array<bool, kCells> m_bUnitWin{};
    GameCommon::WaitForEnds m_cellEnds;
    int m_iFreeTime = 0;
    int m_iFreeNowCount = 0;
    bool m_bFreeGmaeing = false;
    std::function<void()> m_AniCallBack;
};

/// Game 012's view: the reels and their cells, the pay lines, the curtain and the sequence of the wins; the spin
/// ends through the frame (the big win by the game's rule, the end delay, the core's count-up).
class GameSerivice12View : public GameCommon::MvcAniView<ResultData, AllWinData, VAniMgr> {
public:
    static void describe(engine::Type<GameSerivice12View>& type);

    void Initial(slot::CGameControlMgr* panel) override;
    void StartRun() override;
    void InitBarData(const ResultData& board) override;

    void SetSoundMgr(SoundMgr* sound);
    CBarMachine* bars() const { return m_Bar.get(); }
    LineAni* lines() const { return m_LineAni.get(); }
    FreeGameAni* curtain() const { return m_FreeGameAni.get(); }
    const VAniMgr& sequence() const { return m_AniMgr; }

    engine::Ref<CBarMachine> m_Bar;
    engine::Ref<engine::Object> m_pLineObj;
    engine::Ref<engine::Object> m_pBgCreater;
    engine::Ref<engine::Object> m_pFreeGameAni;

private:
    void Update() override;
    bool stopReelsOn(const ResultData& result) override;
    void reelsStopped() override;
    void rollMusicOff() override;
    void bonusMusic() override;
    /// Half a second after each count-up before the next win.
    void afterCountUp(bool countedUp, base::Callback<> next) override;

    engine::Ref<SoundMgr> m_SoundMgr;
    engine::Ref<LineAni> m_LineAni;
    engine::Ref<FreeGameAni> m_FreeGameAni;
};

}  // namespace GameService012

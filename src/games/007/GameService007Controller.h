#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "base/ByteArray.h"
#include "core/timers/DelayTimerList.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "games/007/AniMgr.h"
#include "games/007/Presentation.h"
#include "games/007/Reels.h"
#include "games/007/rules/Cascade.h"
#include "games/007/rules/GameData.h"
#include "games/007/rules/GameRule.h"
#include "games/common/WinDisplays.h"

namespace slot {
class CGameControlMgr;
class CGameControlBigWin;
class IComboWinEffect;
}  // namespace slot

namespace GameService007 {

class GameService007Main;

/// One spin of game 007 from the start of the falling cells to the hand-over of the settled win: the board stops,
/// is evaluated, its wins are played, blown away and refilled from the server's blocks until no line wins; four
/// wilds start three free rounds with wild corners, four bonus symbols ask the server for the bonus game; then the
/// win display or the big win, and the panel's end of spin. Callbacks and timed delays, on the engine thread.
class GameService007Controller : public engine::Component {
public:
    static void describe(engine::Type<GameService007Controller>& type);

    void SetWinEffect(engine::Object* go);
    void SetBigWin(engine::Object* go);
    void Initial(slot::CGameControlMgr& panel);
    void SetBarPos();
    void EnterGame();
    void StartRun();
    void SetResult(const Board& board);
    /// A result that carries no whole first board: the cells land on `board` and the spin ends with no win shown.
    void SetFailedResult(const Board& board);
    /// The login board: the values as sent, four a column from the bottom up.
    void ResetAssign(const Board& values);
    void BonusOver(int32_t score);
    int32_t getBetMoney();
    void setData(const base::ByteArray& bytes) { m_byteAryData = bytes; }

    GameData& gameData() { return m_GameData; }
    void setMain(GameService007Main* main) { m_Main = main; }

    // What tests and the drive tool look at.
    bool freeGame() const { return m_bFreeGame; }
    int freeRound() const { return m_iFreeRound; }
    bool spinning() const { return m_bSpinning; }
    PlayBarManager* reels() const { return m_BarMgr.get(); }
    const std::vector<LineData>& lines() const { return m_listLineData; }

    int64_t iServerScore = 0;

    engine::Ref<PlayBarManager> m_BarMgr;
    engine::Ref<LineAniData> m_LineAniData;
    engine::Ref<Round> m_Round;
    engine::Ref<CShaderT01> m_ChangeBg;
    engine::Ref<engine::Image> m_ImgBonusGame, m_ImgGameOver;
    engine::Ref<engine::Object> m_FreeParticle;
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::Object> m_objPlayUnit;
    engine::Ref<engine::Object> m_objBgEffect, m_objLineAni, m_pSpriteGroup, m_pFreeParticle;

    float m_fNextCheckTime = 0.5f * GameRule::g_Rate;
    float m_fShowRoundWordTime = 1.5f * GameRule::g_Rate;
    float m_fImgBonusAniTime = 0.8f * GameRule::g_Rate;
    float m_fEndDelay = 0.5f;
    static constexpr float kTitleHold = 1.8f;

private:
    void Awake() override;
    void OnBarStop();
    void check();
    void OnLineCheckOver(const std::vector<LineData>& wins, bool bonus, bool freeBonus);
    void OnExpAniEnd() { ShowScore(); }
    void OnFreeAniEnd() { ShowScore(); }
    void OnBonusAniEnd();
    void OnAllAniEnd();
    void OnNextCheck();
    void ShowScore();
    void OnAddScoreEnd();
    void ChangeFreeAni();
    void StartFreeGame();
    void FreeGameStart(std::optional<Board> board);
    void OpenFreeGame();
    void ToFreeGame();
    void OnComplete();
    void EndFreeGame();
    void FreeComplete();
    void OnMissingBlock();
    void RunBigWin();
    void RunBigWinOver();
    void WashPoint();
    void OpenBonusEffect(bool on);
    void grow(engine::Image* title, bool on);
    void later(float seconds, void (GameService007Controller::*step)());

    slot::CGameControlMgr* m_ControllerMgr = nullptr;
    engine::Ref<engine::Component> m_panelRef;
    GameCommon::WinDisplays m_displays;
    GameService007Main* m_Main = nullptr;
    GameData& m_GameData = GameData::getInstance();
    LineCheck m_LineCheck;
    std::unique_ptr<AniMgr> m_AniMgr;
    engine::Ref<UTimer_Test::DelayTimer> m_timerFake;
    std::array<PlayUnit*, MAX_UNIT> m_AryPLayUnit{};
    bool m_bCellsTaken = false;

    std::vector<LineData> m_listLineData;
    bool m_bFreeGame = false;
    bool m_bFreeBonus = false;
    int m_iFreeRound = 0;
    Board m_iAryResult{};
    int64_t m_iWinMoney = 0;
    int m_iStep = 0;
    bool m_bSpinning = false;
    bool m_bNoCheck = false;
    base::ByteArray m_byteAryData;
    engine::Tween m_titleTween;
};

}  // namespace GameService007

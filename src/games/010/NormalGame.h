#pragma once
#include <optional>

#include "base/ByteArray.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "games/010/rules/RoundData.h"

namespace slot {
class CGameControlMgr;
class IWinEffect;
}  // namespace slot
namespace UTimer_Test {
class DelayTimer;
}

namespace GameService010 {

enum class ENormalGameState {
    NO_ACTION = 0,
    START = 1,
    SET_DATA = 2,
    STOP = 3,
    EXPECT = 4,
    COUNTING = 5,
    SHOW_LINE = 6,
    INTO_FREEGAME = 7,
    WASH_SCORE = 8,
    END_FREEGAME = 9
};

/// One paid spin of game 010 and all its free games, frame by frame. The reels start 0.1 s apart; once a result
/// is in (or a free game is due) the board is evaluated and the reels stop left to right, a suspense holding the
/// last ones; each board's winning cells, lines and win are shown and added to the panel's win; free games won
/// change the dress and play board after board without a request; at the end a big win may show, then the count-up.
class NormalGame : public engine::Component {
public:
    static void describe(engine::Type<NormalGame>& type);
    static NormalGame* Instance();

    static constexpr float fSPEED = 2.5f;  // Rate of the stop timer.
    static constexpr float kReelStartGap = 0.1f;
    static constexpr float kStopGap = 0.6f;      // Stop timer units between stop orders (0.24 s).
    static constexpr float kSettle = 0.5f;       // The board evaluated, before the first stop order.
    static constexpr float kExpectFirst = 2.0f;  // Suspense timer units before the first waiting reel stops ...
    static constexpr float kExpectNext = 1.5f;   // ... and between the others; the timer runs twice as fast.
    static constexpr float kPopupSeconds = 2.0f;
    static constexpr float kWinDuck = 0.7f;

    void init(slot::CGameControlMgr* panel);
    void InitPlayBGM();
    void SetWinEffect(engine::Object* go);
    void setData(const base::ByteArray& bytes);
    void startGame();
    void onWashScoreEnd();
    void _bCanShowScore(bool on) { m_bCanShowScore = on; }

    ENormalGameState state() const { return m_eNormalGaneState; }
    int freeGamesLeft() const { return m_iFreeGameCount; }
    /// The outcome of the board on the reels: the main board's, then each free board's.
    const FinalResult* current() const;

private:
    void Start() override;
    void Update() override;
    void setSetData();
    void stepStart();
    void stepStop(float dt);
    void stepExpect(float dt);
    void stepShowLine();
    void showExpect();
    void closeExpect();
    void setCounting();
    void present(int64_t win);
    void onAddScoreEnd();
    void setIntoFreeGame();
    void stepIntoFreeGame();
    void setEndFreeGame();
    void RunBigWin();
    void RunBigWinOver();
    void closeBoardShow();
    bool freeGamePending();

    ENormalGameState m_eNormalGaneState = ENormalGameState::NO_ACTION;
    engine::Ref<slot::CGameControlMgr> m_ControllerMgr;
    slot::IWinEffect* m_WinEffect = nullptr;
    engine::Ref<engine::Component> m_winEffectComponent;  // Keeps `m_WinEffect` from outliving its object.
    engine::Ref<engine::Object> m_pBgCreater;             // Prototypes in the scene, copied by `init`.
    engine::Ref<engine::Object> m_tBgEffectPar;
    engine::Ref<UTimer_Test::DelayTimer> m_timerFake;
    std::optional<RoundData> m_RoundData;
    int m_iCurrent = -1;  // -1 the main board, else the free board shown.
    bool m_bAddScore = false;
    bool m_bShowLine = false;
    bool m_bWashPoint = false;
    bool m_bshowExpect = false;
    bool m_bCanShowScore = false;
    int m_iFreeGameCount = 0;
    int m_iIndex = 0;
    int m_iFreeGameIndex = 0;
    float m_fTimer = 0;
    int64_t m_iAllWinMoney = 0;
    engine::Ref<engine::Object> m_pLineObj;
    float m_fEndDelay = 0.2f;
    engine::Ref<engine::Object> m_pSpriteGroup;
    engine::Ref<engine::Object> m_tfWinEffect;  // Where the win pop-up stands, clear of the cells it marks.
};

}  // namespace GameService010

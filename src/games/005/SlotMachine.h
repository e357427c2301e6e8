#pragma once
#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "games/005/IIconFX.h"
#include "games/005/SlotRoller.h"
#include "games/005/rules/Board.h"
#include "games/005/rules/LinesData.h"
#include "slot/sound/MachineSound.h"

namespace slot {
class CGameControlMgr;
class CGameControlBigWin;
class IWinEffect;
}  // namespace slot

namespace GameService005 {

enum class MachineState { IDLE = 0, RUN = 1, STOP = 2, CALCULATE = 3, SHOW = 4, BONUS = 5 };

/// The reel machine of game 005, a state machine stepped each frame: the reels run from the spin start, stop by the
/// stop button or by themselves 0.75 s after the result, then the board is evaluated and each win record is shown for
/// 1.5 s with 0.5 s between them (its amount in the win pop-up, its cells by the icon effect), the bonus pattern leads
/// to the bonus game, and a win from 30 times the bet shows the big win before the spin ends.
///
/// It is the machine's sound set too: it holds the clips and says when each plays.
class SlotMachine : public slot::MachineSound {
public:
    static constexpr float canPressStopBtnTime = 0.75f;
    static constexpr float showAnimDuration = 1.5f;
    static constexpr float showAnimCDDuration = 0.5f;
    static constexpr float showBonusWinDuration = 0.5f;
    static constexpr float showTotalWinDuration = 0.5f;
    static constexpr float kShowStartClock = 2.0f;
    static constexpr float kAutoEndWait = 0.6f;
    static constexpr float kLineWinMusic = 0.5f;
    static constexpr float kReelLoopMusic = 0.6f;
    enum Clip { kMusic = 0, kSpinStart = 1, kReelLoop = 2, kReelStop = 3, kLineWin = 4 };

    static void describe(engine::Type<SlotMachine>& type);

    void setGameControlMgr(slot::CGameControlMgr& panel);
    void init();
    void SetWinEffect(engine::Object* go);
    /// The game login's board: the machine shows it and, once its reels are made, comes to life.
    void SetInit(const Board& board);
    /// The panel's spin start (the request follows). Only from rest; a replay of the last wins is cancelled first.
    void StartSlot();
    /// The stop button, once offered after the result.
    void StopSlot();
    /// The board of the result.
    void SetResult(const Board& board);
    /// Shows the last spin's win records again, cells only: no amount is added and the spin does not end again.
    void ReplayFlashFrame();
    void BonusEndCallBack(int _BonusScore);

    MachineState state() const { return m_state; }
    bool isInit() const { return m_isInit; }
    const Board& result4Check() const { return m_result4Check; }
    const std::vector<LinesData>& linePool() const { return m_linePool; }
    int recordCount() const { return m_recordCount; }
    SlotRoller* roller(int reel) const;
    IIconFX* iconFX() const { return m_IconFX; }

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Init();
    void reset();
    void stepRun(float dt);
    void stepStop();
    void calculateScore();
    void enterShow();
    void stepShow(float dt);
    void stepBonus(float dt);
    void showRecord(LinesData& record);
    void endShow();
    void RunBigWin();
    void RunStartWashPoint();
    bool picturesAgree() const;
    void redrawCells();
    std::shared_ptr<engine::AudioClip> clip(Clip which) const;
    slot::CGameControlMgr* panel() const;

    engine::Ref<slot::CGameControlMgr> m_controllerMgr;
    slot::IWinEffect* m_WinEffect = nullptr;
    engine::Ref<engine::Component> m_WinEffectComponent;
    engine::Ref<engine::Object> m_templateIconFx;  // Prototype, inactive in the scene.
    engine::Ref<engine::Object> m_tfIconFx;
    engine::Ref<engine::Object> m_tfWinEffect;  // Where the win pop-up stands, clear of the cells it marks.
    std::vector<engine::Ref<SlotRoller>> m_roller;
    std::vector<engine::AssetRef<engine::AudioClip>> m_audioClip;

    MachineState m_state = MachineState::IDLE;
    int m_betMoney = 100;
    bool m_isInit = false, m_isInitData = false;
    bool m_canStop = false, m_canShowStopBtn = false;
    bool m_isRollerShock = false;
    IIconFX* m_IconFX = nullptr;
    engine::Ref<engine::Object> m_iconFxObject;
    std::vector<LinesData> m_linePool;
    int m_recordCount = 0;
    int m_recordIndex = 0;
    float m_times = 0;
    float m_startTimeDuration = 0;
    float m_lastShowTime = 0, m_lastShowCDTime = 0;
    int m_allBeShowCount = 0;
    bool m_isShow = false, m_isBONUS = false, m_isReplay = false;
    float m_lastBonusCallbackTime = 0, m_lastTotalWinTime = 0;
    int m_bonusScore = 0;
    bool m_isBonusEnd = true, m_isShowBonusWin = false;
    bool m_isGetResult = false;
    Board m_result4Check = kDefaultBoard;
    std::array<bool, kCells> m_isCalculated{};  // cells used by the evaluation of this spin
    engine::Tween m_twWaitEndSpin;
};

}  // namespace GameService005

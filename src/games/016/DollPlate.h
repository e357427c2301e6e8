#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "games/016/CGameService016Model.h"
#include "games/016/DollUnit.h"
#include "games/016/LineShower.h"
#include "games/common/IndexedSound.h"
#include "slot/game/SlotGameEntry.h"

namespace slot {
class CGameControlMgr;
}  // namespace slot

namespace GameService016 {

/// The game's clips by place in `m_AryAllSounds`.
enum ESound { BGM = 0, REPLACE = 1, NO_WIN = 2, LINES = 3, BURST = 4, RESULT = 5, OPENED = 6, OPEN = 7 };

/// The plate's sounds and its looping music.
class SoundMgr : public GameCommon::IndexedSound {
public:
    static void describe(engine::Type<SoundMgr>& type);
    void PlayBGMusic();
};

/// The wave that shows a new plate: the diagonals from the top-right cell to the bottom-left one, each listed from
/// the bottom up; one group of cells starts its jumps every second frame.
class PlateChangeEffect : public engine::Component {
public:
    static void describe(engine::Type<PlateChangeEffect>& type);
    void setArray(int width, int height);
    /// One frame of the wave; false once every group has started.
    bool Show(float dt, std::span<const engine::Ref<JumpEffect>> jumps);
    void Reset() { m_iJumpCount = 0, m_fTimer = 0; }

    std::vector<std::vector<int>> JaggedArray;

private:
    int m_iJumpCount = 0;
    float m_fTimer = 0, m_fTurnTimer = 0.001f;
};

/// The bonus doll that jumps from its cell to the plate's corner along a curve of 20 frames.
class BonusDoll : public engine::Component {
public:
    static void describe(engine::Type<BonusDoll>& type);
    enum class BONUS_STATE { IDLE = 0, JUMP = 1, COMPLETE = 2 };
    void MoveDollPos(float x, float y, int cell);
    void setCallBack(EndCall::EndCallBack callback) { m_EndCallBack = std::move(callback); }
    void hide();
    void step();
    BONUS_STATE state() const { return m_eState; }

    engine::Ref<engine::Image> UpBody, DownBody;

private:
    void Awake() override;

    std::array<glm::vec2, 4> m_path{};
    int m_iCount = 0;
    BONUS_STATE m_eState = BONUS_STATE::IDLE;
    EndCall::EndCallBack m_EndCallBack;
};

/// The plate of 6 × 6 nesting dolls and the spin on it: the diagonal wave that shows a new plate, the evaluation of
/// each plate, its cascade step played out on the cells through their reports, the bonus dolls, the win and the
/// hand-back of the spin.
class DollPlate : public engine::Component, public SlotView {
public:
    enum class EPlateState { IDLE, SHOW, ROUNDSTART, CHECKLINE, DOANIMATION, COMPLETE };

    static void describe(engine::Type<DollPlate>& type);

    void initSlotView(const CGameService016InitData& init, ISlot::SpinClickCallback spin) override;
    void spinSlot(const SpinDataPtr& spin, ISlot::SlotSpinStopCallback stop) override;
    void showBonusReward(int32_t win, ISlot::BonusRewardEndCallBack end) override;
    void showSlotReward(const RewardDataPtr& reward, ISlot::ShowRewardEndCallback end) override;
    void setBonusCallBack(ISlot::PlayerGetBonusCallBack bonus) override { m_EndCallBack = std::move(bonus); }
    void setReadyToSpin() override;
    void setWinEffect(engine::Object* go) override;
    void setBigWin(slot::CGameControlBigWin*) override {}
    void setCGameControlMgr(engine::Object* panel) override;

    void setEntry(slot::SlotGameEntry& entry) { m_entry = &entry; }
    void onSpinClick() {}

    /// A jump has reached its top: 0 in the wave of a new plate, 1 for a replacement.
    void RunStop(int report);
    /// A cell's report during a cascade step.
    void NonSplashGoNext(int report);
    /// Every winning doll has opened: the rest of the plate wobbles.
    void AddScoreEnd();
    /// The bonus doll has landed: the music stops and the bonus game is asked for.
    void BonusAniOver(int report);
    /// The big win or the win display has ended: the spin is handed back after the pause.
    void RunBigWinOver();
    /// The bookkeeping of a cascade step back to its start; the next board's number goes up.
    void Reset();
    /// Records a paying run of the evaluation.
    void AddLine(const Line& run);
    /// Marks a cell of a run: its doll bursts and glows.
    void setSplashUnit(int cell);
    /// Loads board `n` of the spin as the next board.
    void SetNextResult(int n);

    EPlateState plateState() const { return m_ePlateState; }
    DollUnit* unit(int cell) const;
    const Board& parse() const { return m_arriParse; }
    int comboCount() const { return m_iComboCount; }
    int drawnRuns() const { return m_LineShower ? m_LineShower->drawn() : 0; }
    int32_t winScore() const { return m_iWinScore; }

    engine::Ref<engine::Object> m_pDoll;  // an inactive cell template
    engine::Ref<engine::Object> m_pBgCreater;
    engine::Ref<engine::Image> m_imgBlack;
    engine::Ref<engine::Object> m_Main;
    engine::Ref<BonusDoll> m_BonusDoll;
    engine::Ref<LineShower> m_LineShower;
    engine::Ref<LineCheck> m_LineCheck;
    engine::Ref<LineCheckRule> m_LineCheckRule;
    engine::Ref<SoundMgr> m_SoundMgr;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void after(float delay, std::function<void()> then);
    void JudgeLine();
    void ShowLine();
    void startOpening();
    void closeCells();
    void searchBonus();
    void RunBigWin();
    void playOnce(int clip);

    std::vector<engine::Ref<DollUnit>> m_DollUnit;
    std::vector<engine::Ref<JumpEffect>> m_arrJumpEffect;
    engine::Ref<PlateChangeEffect> m_PlateChange;
    engine::Ref<slot::CGameControlMgr> m_ControllerMgr;
    engine::Ref<engine::Component> m_ShowScore;
    engine::Ref<slot::SlotGameEntry> m_entry;
    ISlot::PlayerGetBonusCallBack m_EndCallBack;
    ISlot::SlotSpinStopCallback m_stop;
    SpinDataPtr m_spin;
    EPlateState m_ePlateState = EPlateState::IDLE;
    Board m_arriParse{}, m_arriNextParse{};
    std::array<bool, MAX_UNIT> m_arybSplashBall{};
    std::vector<Line> m_aryShowLine;
    int m_iLineIndex = 0;
    int m_iSplashCount = 0;
    int32_t m_iWinScore = 0;
    std::vector<int> m_arrNextUnit;
    int m_iChangedDoll = 0;
    int m_iComboCount = 0;
    int m_iStretchOverCount = 0, m_iOpenOverCount = 0, m_iNonCloseSplashCount = 0, m_iCloseSplashCount = 0;
    bool m_bLogin = false;
    bool m_bPlaySound = true;
    bool m_bOpened = false;
    float m_fDelayTIme = 0;
    float m_fEndDelay = 1.5f;
    struct Wait {
        float left = 0;
        std::function<void()> then;
    };
    std::vector<Wait> m_waits;
};

}  // namespace GameService016

#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "games/016/CGameService016Model.h"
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

/// The pictures of the dolls: the upper and lower half of each colour and level (index 4 × (colour − 1) + level,
/// 20 + level for the bonus doll), the run pictures (8 × (colour − 1) + length − 3, plus 4 for a diagonal) and the
/// burst's frames.
struct DollPictures {
    std::vector<engine::AssetRef<engine::gfx::Sprite>> up, down, line, boom;
    std::shared_ptr<engine::gfx::Sprite> half(bool upper, int color, int level) const;
};

/// What a cell tells the plate.
enum class Report { GlowDone, WobbleDone, OpenStarted, Opened, JumpTop };

/// One cell of the plate: the shown level doll's two halves over the next level's, its glow and its burst, and the
/// cell's jump. Every move steps once a frame by fixed amounts; the wobble and the delays count 1/30 s a frame.
class DollUnit : public engine::Component {
public:
    enum class EState { IDLE, OPEN, TICK, TICKNOTSPLASH, BLING, END };
    enum class EAction { NONE, RETRACT, RETRACTBACK, STRETCH };
    enum class EJump { IDLE, RETRACT, STRECTH, RETRECTBACK, RETRACT2, STRECTH2 };

    static void describe(engine::Type<DollUnit>& type);

    void setup(const DollPictures* pictures, int cell, std::function<void(int, Report, int)> report);
    void setHome(glm::vec3 home);
    /// A fresh doll of `color` at its outermost level.
    void setCurrentDoll(int color);
    /// The idle plate: the shown doll takes the next colour every 0.2 s.
    void ShowColor(float dt);
    /// The glow, then the wobble, then (below the innermost level) the opening with the burst.
    void Tick();
    /// The wobble alone.
    void TickNotSplash();
    /// Opens the shown level: the next one takes its place, or, for a bursting doll, the innermost shows.
    void NextStage(bool burst = false);
    /// The burst over the cell, one frame every 0.04 s.
    void PlayBoom();
    /// The cell's jump; `report` comes back at its top.
    void Jump(int report);
    void step(float dt);

    int color() const { return m_iCurrentColor; }
    int stage() const { return m_iCurrentStage; }
    EState state() const { return m_eState; }
    bool jumping() const { return m_eJump != EJump::IDLE; }
    /// The glow's particles have stopped (they never loop); a cell without them has no glow to wait on.
    bool glowStopped() const { return !m_Particle || m_Particle->isStopped(); }

    engine::Ref<engine::Image> UpBody, DownBody, InnerUp, InnerDown, m_Boom;
    engine::Ref<engine::ParticleSystem> m_Particle;  // "Doll_Glow"
    float m_fSizeXSpeed = 3, m_fSizeYSpeed = 3;

    int m_iCurrentStage = 0;
    bool m_bSplash = false;
    bool m_bCloseSplash = false;
    bool m_bOpening = false;  // the opening pass of this step has reached it

private:
    void Awake() override;
    void showLevel(int level);
    void showInner(int level);
    void restHalves();
    void stepDoll(float dt);
    void stepJump();
    void stepBoom(float dt);

    const DollPictures* m_pictures = nullptr;
    std::function<void(int, Report, int)> m_report;
    int m_iCell = 0;
    int m_iCurrentColor = 1;
    float m_fShowDoll = 0;
    EState m_eState = EState::IDLE;
    EAction m_eAction = EAction::NONE;
    bool m_bWobbleSplash = false;
    glm::vec3 m_upPos{0}, m_downPos{0};
    glm::vec2 m_upSize{0}, m_downSize{0};
    float m_fGoalHeight = 0, m_fPorportion = 1, m_fAngle = 0, m_fTimer = 0;
    int m_boomFrame = -1;
    float m_boomTimer = 0;
    EJump m_eJump = EJump::IDLE;
    int m_nCallBack = 0;
    glm::vec3 m_home{0}, m_restScale{1};
};

/// The bonus doll that jumps from its cell to the plate's corner along a curve of 20 frames.
class BonusDoll : public engine::Component {
public:
    static void describe(engine::Type<BonusDoll>& type);
    void MoveDollPos(glm::vec2 start, int cell, std::function<void()> done);
    void hide();
    void step();
    bool jumping() const { return m_iCount >= 0; }

    engine::Ref<engine::Image> UpBody, DownBody;

private:
    std::array<glm::vec2, 4> m_path{};
    int m_iCount = -1;
    std::function<void()> m_done;
};

/// The plate of 6 × 6 nesting dolls and the spin on it: the diagonal wave that shows a new plate, the evaluation of
/// each plate, its cascade step played out on the cells, the bonus dolls, the win and the hand-back of the spin.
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

    EPlateState plateState() const { return m_ePlateState; }
    DollUnit* unit(int cell) const;
    const Board& parse() const { return m_arriParse; }
    int comboCount() const { return m_iComboCount; }
    int drawnRuns() const { return int(m_drawn.size()); }
    const DollPictures& pictures() const { return m_pictures; }

    engine::Ref<engine::Object> m_pDoll;  // an inactive cell template
    engine::Ref<BonusDoll> m_BonusDoll;
    engine::Ref<engine::Object> m_LineShower, m_aHorizontal, m_aOblique;
    engine::Ref<SoundMgr> m_SoundMgr;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprDollUpbody, m_sprDollDownBody, m_Line, m_Boom;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void after(float delay, std::function<void()> then);
    void onReport(int cell, Report report, int value);
    void showWave();
    void JudgeLine();
    void ShowLine();
    void HideLine();
    void AddScoreEnd();
    void startOpening();
    void afterOpening();
    void searchBonus();
    void replaceCells();
    void Reset();
    void RunBigWin();

    DollPictures m_pictures;
    std::vector<engine::Ref<DollUnit>> m_DollUnit;
    std::vector<engine::Object*> m_drawn;
    engine::Ref<slot::CGameControlMgr> m_ControllerMgr;
    engine::Ref<engine::Component> m_ShowScore;
    engine::Ref<slot::SlotGameEntry> m_entry;
    ISlot::PlayerGetBonusCallBack m_EndCallBack;
    ISlot::SlotSpinStopCallback m_stop;
    SpinDataPtr m_spin;
    EPlateState m_ePlateState = EPlateState::IDLE;
    Board m_arriParse{}, m_arriNextParse{};
    Judgement m_judgement;
    std::vector<std::vector<int>> m_JaggedArray;
    std::vector<int> m_arrNextUnit;
    int m_iJumpCount = 0;
    int m_iWaveFrame = 0;
    int m_iChangedDoll = 0;
    int m_iComboCount = 0;
    int m_iStretchOverCount = 0, m_iOpenOverCount = 0, m_iClosing = 0, m_iReplaced = 0;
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

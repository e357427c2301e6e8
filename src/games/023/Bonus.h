#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Curve.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "games/023/SoundMgr.h"
#include "ui/text/UIModifiedCharGenerator.h"
#include "ui/tween/CAcTweenCore.h"

/// Game 023's wheel bonus: the player punches a sandbag (or lets the game punch) and each punch turns a wheel to
/// the round's number; a centre number then shows the second, and the round pays their product times the bet. The
/// bonus bytes of the spin give every round; the bonus asks nothing of the server.
namespace GameService023 {

/// The rounds of the bonus and its win: each byte b is the centre number b ÷ 10 and the wheel's b mod 10.
class BonusData {
public:
    struct ResultData {
        int m_iInRate = 0;
        int m_iOutRate = 0;
    };

    static BonusData& Instance();
    static void Release();
    void ParseData(const std::vector<uint8_t>& bytes, int32_t bet, const std::function<void()>& done);
    int32_t iWinMoney() const { return m_iWinMoney; }

    std::vector<ResultData> m_listResultData;
    int32_t m_iBetMoney = 0;

private:
    static std::unique_ptr<BonusData>& holder();
    int32_t m_iWinMoney = 0;
};

/// The wheel: eight segments whose rest angles are fixed; a spin turns it three whole turns and on to its number.
class WheelAni : public engine::Component {
public:
    static void describe(engine::Type<WheelAni>& type);

    static constexpr int CONST_COUNT = 8;
    static constexpr float CONST_ANGLE = 45;
    static constexpr float CONST_RUNANGLE = 1080;
    static constexpr std::array<float, CONST_COUNT> m_fAngle{70, 160, 250, 205, 115, 295, 25, 340};

    /// A random start among the eight rest places, `offset` degrees on.
    void init(float offset);
    /// The wheel's number for the round: 1 rests at one of its two segments at random; 8 and 9, which have no
    /// segment of their own, rest where 0 does.
    void setResult(int outRate);
    void setEndEngle(float angle) { m_fEndAngle = m_fStartAngle + angle; }
    void showWheelRotate(std::function<void()> done);
    /// The current rotation about the screen axis, 0 to 360.
    float currentAngle() const;

    float m_fRotationTime = 3;
    float m_fStartAngle = 25;
    float m_fEndAngle = 0;
    engine::Ref<engine::Object> m_rtfWheel;
    engine::Curve m_aniCurveRotate = engine::Curve::easeInOut(0, 0, 1, 1);

private:
    void Update() override;
    void turnTo(float angle);

    std::unique_ptr<AcTween::CAcTweenCore> m_acTwRotation;
    std::function<void()> m_endCallback;
};

/// The number in the wheel's centre: it flickers through its pictures and ends on the round's centre number.
class CenterNumAni : public engine::Component {
public:
    static void describe(engine::Type<CenterNumAni>& type);

    static constexpr std::array<int, 7> m_iRate{1, 2, 3, 4, 6, 8, 10};

    void Play(int inRate, std::function<void()> done);
    void Reset();
    void SetSoundMgr(SoundMgr* sound) { m_SoundMgr = sound; }
    // The "CenterAni" clip's events.
    void ShowRandomNum();
    void ShowEndNum();
    void PlaySmoke();

    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_NumSprite;
    engine::Ref<engine::Image> m_imgNum;
    engine::Ref<engine::Animator> m_Ani;
    int m_iResult = 0;
    int m_iRandomNum = 0;
    int m_fFinalNum = 0;

private:
    void show(int index);
    engine::Task smoke();

    engine::Ref<SoundMgr> m_SoundMgr;
    std::function<void()> m_CallBack;
    engine::TaskHandle m_smoke;
};

/// The fist: its "beat" clip calls `DoAni` at the moment of the hit.
class Fist : public engine::Component {
public:
    static void describe(engine::Type<Fist>& type);
    void SetAni(std::function<void()> hit) { m_DoAni = std::move(hit); }
    void DoAni();

private:
    std::function<void()> m_DoAni;
};

/// The running total beside the wheel.
class WinScore : public engine::Component {
public:
    static void describe(engine::Type<WinScore>& type);
    void Init();
    void AddScore(int64_t total);
    void PlayFlash();

    engine::Ref<engine::Animator> m_WinScoreAni;
    engine::Ref<UITools::UIModifiedCharGenerator> m_UIScore;
};

/// One round after the other: the punch, the shake and sparks, the wheel, the centre number and the round's score;
/// after the last round's wheel the total.
class BonusAniMgr : public engine::Component {
public:
    static void describe(engine::Type<BonusAniMgr>& type);

    void Init(std::function<void()> wheelEnd, std::function<void()> roundOver, std::function<void()> gameOver,
              const std::vector<BonusData::ResultData>& rounds);
    void StartRun();
    void FlashSandBag(float speed);
    void CloseFlashSandBag();
    void setSoundMgr(SoundMgr* sound);
    void AddScore() { wheelEnd(); }
    void OnAddScoreEnd() { wheelEnd(); }
    int nowRound() const { return m_iNowRound; }
    int64_t nowScore() const { return m_iNowScore; }

    int32_t m_iBetMoney = 0;
    bool m_bAutoMode = false;
    engine::Ref<engine::Object> m_tf;
    engine::Ref<WheelAni> m_WheelAni;
    engine::Ref<CenterNumAni> m_CenterNumAni;
    engine::Ref<engine::Animator> m_YouWinAni, m_SandBagAni, m_FistAni;
    engine::Ref<Fist> m_Fist;
    engine::Ref<WinScore> m_WinScore;
    engine::Ref<engine::Object> m_parSpark;
    engine::Ref<UITools::UIModifiedCharGenerator> m_YouWin;
    engine::Ref<engine::Image> m_imgBG;

private:
    void DoSandLieAni();
    void OnWheelStop();
    void OnCenterNumStop();
    void ShowYouWin();
    void shake(float seconds, float strength);
    void wheelEnd();
    engine::Task punchSound();
    engine::Task showScore();
    engine::Task youWin();

    std::vector<BonusData::ResultData> m_listResultData;
    std::function<void()> m_WheelEnd, m_RoundOver, m_GameOver;
    int64_t m_iNowScore = 0;
    int m_iNowRound = 0;
    engine::Ref<SoundMgr> m_SoundMgr;
    engine::TaskHandle m_step, m_sound;
};

/// The bonus screen: the start button, the hints (the sandbag shines after 2 s and faster after 4 s) and, after
/// 6 s without a punch, automatic play until a tap on its overlay.
class BonusView_66 : public engine::Component {
public:
    static void describe(engine::Type<BonusView_66>& type);

    void Initial(std::function<void()> over, SoundMgr* sound);
    void StartBonus(const std::vector<BonusData::ResultData>& rounds);
    void StartRun();
    void OnClickAutoPanel();
    void CountToShine();
    void StartAutoRun();
    bool autoMode() const { return m_bAutoMode; }
    bool running() const { return m_bIsRunning; }

    engine::Ref<engine::Button> m_btnStart;
    engine::Ref<engine::Object> m_AutoCanvas;
    engine::Ref<BonusAniMgr> m_BonusAniMgr;
    engine::Ref<engine::Object> m_objFist, m_objSandbag;

private:
    void EnterBonusGame();
    void ResetRound();
    void RoundOver();
    void GameOver();
    void autoPanel(bool on);
    engine::Task hints();
    engine::Task nextRound();

    std::vector<BonusData::ResultData> m_listResultData;
    bool m_bAutoMode = false;
    bool m_bIsRunning = false;
    std::function<void()> m_BonusGameOver;
    engine::TaskHandle m_DelayTimer;  // the hints
    engine::TaskHandle m_nextRound;   // automatic play's next punch
};

/// The bonus's entry on the root of its template: started with the bonus bytes, the bet, the end callback (which
/// gets the win) and the game's sounds. Bonus bytes that are missing end the bonus at once with 0.
class BonusController : public engine::Component {
public:
    static void describe(engine::Type<BonusController>& type);
    using BonusGameOver = std::function<void(int32_t)>;

    void SetCanvasCamera(engine::Component* camera);
    void Initial(const std::vector<uint8_t>& bytes, int32_t bet, BonusGameOver over, SoundMgr* sound);

    engine::Ref<BonusView_66> m_BonusView;
    engine::Ref<engine::Canvas> m_Canvas;

private:
    void Awake() override;
    void GameOver();

    engine::Ref<SoundMgr> m_SoundMgr;
    BonusGameOver m_BonusGameOver;
    bool m_bStarted = false;
};

}  // namespace GameService023

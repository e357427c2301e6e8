#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "activities/lotto/CLotto.h"
#include "core/timers/CDelatTimeUpdate.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "ui/dialog/CGenerallyDialogView.h"
#include "ui/sound/SoundPlayer.h"

namespace engine {
class AudioClip;
class Button;
class Image;
class Object;
namespace gfx {
class Material;
}
}  // namespace engine

namespace UITools {
class UIModifiedCharGenerator;
}

namespace Lobby {

class CLottoViewMachine;
class CLottoViewWinningNumber;
class CLottoViewAwardMgr;
class CLottoViewUnitBall;
class CLottoViewMgr;

/// The lotto's sounds, from the screen's resource library: its music, and the rolling sound that is held so that it
/// can be stopped. One while a lotto is open.
class CLottoSoundMgr {
public:
    enum class ESoundType { BGM = 0, STAERT = 1, ROLL = 2, BOLL = 3, WIN = 4, REWARD = 5, COUNT = 6 };
    static constexpr std::array<const char*, 6> kClips{"ngBgm", "ngStart", "ngRoll", "ngBoll", "ngWin", "ngReward"};

    static CLottoSoundMgr& _getInstance();
    void init();
    void PlayMusic(ESoundType eSound);
    void StopMusic(ESoundType eSound);
    void PlaySound(const std::shared_ptr<engine::AudioClip>& audio);
    /// Stops the held rolling sound and drops the manager.
    static void doDestroy();
    bool rolling() const { return static_cast<bool>(m_sourceRolling); }

private:
    static inline std::unique_ptr<CLottoSoundMgr> instance;
    std::array<std::shared_ptr<engine::AudioClip>, 6> m_audioclipArrData{};
    ui::AudioPlayerPtr m_sourceRolling;
};

/// The lotto dialog's view: while a draw runs it cannot be closed; with no again draw on offer it closes freely;
/// otherwise a request to close it asks the player first.
class CLottoDialogView : public ui::CGenerallyDialogView {
public:
    static void describe(engine::Type<CLottoDialogView>& type);
    bool canBeForcedOff() override;

protected:
    void Awake() override;

private:
    engine::Ref<CLottoViewMgr> m_lottoViewMgr;
};

/// The button bar: the ticket (start) button with the player's tickets, the again button with its diamond cost,
/// and the skip button of a running draw; and whether leaving needs the player's word.
class CLottoViewButton : public engine::Component {
public:
    static void describe(engine::Type<CLottoViewButton>& type);

    void init(base::Callback<> skip, base::Callback<> ticket, base::Callback<> again);
    void setAnimationSkippedActive(bool on);
    void setSpendDiamondActive(bool on);
    void setSpendLotteryActive(bool on);
    void onClickInit();
    void displayButton();
    void setEnableExitGame();
    glm::vec3 getDiamondPosition() const;
    void setLotteryTicket(uint32_t tickets);
    void setDiamond(uint32_t diamonds);

    bool _bLottoInOperation() const { return m_bLottoInOperation; }
    bool _bButtonStatus() const { return m_bButtonStatus; }
    void _bButtonStatus(bool on) { m_bButtonStatus = on; }
    std::string ticketText() const;
    std::string costText() const;

private:
    engine::Ref<engine::Button> m_btnSpendLottery;
    engine::Ref<engine::Image> m_imgSpendLotteryLottotick;
    engine::Ref<UITools::UIModifiedCharGenerator> m_chargeneratorSpendLotteryCount;
    engine::Ref<engine::Button> m_btnSpendDiamond;
    engine::Ref<engine::Image> m_imgSpendDiamondBdit;
    engine::Ref<UITools::UIModifiedCharGenerator> m_chargeneratorDiamondCount;
    engine::Ref<engine::Button> m_btnAnimationSkipped;
    bool m_bLottoInOperation = false;
    bool m_bButtonStatus = true;
};

/// The lotto screen: it makes the model when it wakes, and plays a draw from the ticket or the again button to the
/// six balls out of the machine, each checked against the ticket, and a win's coins washed into the toolbar. While
/// it is open the toolbar shows its game layout, whose home button is the lotto's way out. Engine thread.
class CLottoViewMgr : public engine::Component {
public:
    enum class EStatus { WAIT = 0, WAIT_EXECUTION = 1, IN_EXECUTION = 2 };
    enum class ELottoMesssage { DIAMOND_NOT_ENOUGH = 0, LOTTERY_NOT_ENOUGH = 1, USE_DIAMOND = 2, USE_LEAVE = 3 };
    static constexpr float DELAT_TIME_DIAMON = 0.5f;
    static constexpr int kNoTicketMessage = 34;
    static constexpr int kNoDiamondMessage = 30;
    static constexpr int kAgainMessage = 1214;
    static constexpr int kLeaveMessage = 1215;

    static void describe(engine::Type<CLottoViewMgr>& type);

    /// Places a copy of `go` (an empty object when none) under `parent` at `position`, scale 1.
    static engine::Object* addSceneObject(engine::Object* go, engine::Object* parent, glm::vec3 position);

    void setLottoData(CLotto::LottoData data);
    void prepareClose();
    void DoSomeThingsBeforeClose();
    void showMsgBox(ELottoMesssage message);
    void onClickSkip();
    void onClickTicket();
    void onClickAgain();
    /// The again box's OK.
    void doAgainDraw();

    EStatus status() const { return m_eStatus; }
    CLotto* lotto() const { return m_lotto.get(); }
    CLottoViewButton* buttons() const { return m_lottobutton.get(); }
    CLottoViewMachine* machine() const;
    CLottoViewWinningNumber* strip() const;
    CLottoViewAwardMgr* award() const;
    int matches() const { return m_iWinningNumbetCount; }
    int nextBall() const { return m_iRunSequencePosition; }
    bool diamondFlying() const { return m_updateDiamonMove && m_updateDiamonMove->_bRunStatus(); }
    /// The twinkle's grey now.
    float twinkleGrey() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void init();
    void onClickInit();
    void startMachine();
    void join();
    void doLotto();
    void runAnumationWinningBall();
    void setLotteryBall(CLottoViewUnitBall& ball);
    void endOfTure();
    void onCompleteWinningBall();
    void showScoreScreen();
    void displayAfterDraw();
    void onRefused(bool again);
    void onDiamondFlightEnd();
    void runTwinkle(float deltaTime);

    engine::Ref<engine::Object> m_canvas;
    engine::Ref<engine::Image> m_imgLottoBg;
    engine::Ref<engine::Object> m_ResourceLibrary;
    engine::Ref<engine::Image> m_imgDiamon;
    engine::Ref<CLottoViewMachine> m_lottomachine;
    engine::Ref<CLottoViewWinningNumber> m_lottowinningnumber;
    engine::Ref<CLottoViewButton> m_lottobutton;
    engine::Ref<CLottoViewAwardMgr> m_lottoawardmanager;
    engine::Ref<CLottoDialogView> m_dialogView;

    EStatus m_eStatus = EStatus::WAIT_EXECUTION;
    std::unique_ptr<CLotto> m_lotto;
    std::shared_ptr<engine::gfx::Material> m_materialTwinkling;
    float m_fTwinklingTime = 0;
    float m_fTwinklingMinColor = 0.8f;
    float m_fTwinklingMaxColor = 1.5f;
    int m_iWinningNumbetCount = 0;
    uint32_t m_iMoney = 0;
    int m_iRunSequencePosition = 0;
    glm::vec3 m_v3DiamonFrom{0};
    glm::vec3 m_v3DiamonTo{0};
    std::unique_ptr<core::CDelatTimeUpdate> m_updateDiamonMove;
    CLotto::LottoData m_lottodata;
    std::array<engine::Sequence, CLotto::WINNING_BALL_COUNT> m_sequenceArrBall{};
    engine::Sequence m_sequenceCurrentyExecuted;
    bool m_bLibraryRegistered = false;
};

namespace LottoCollect {

/// The end of a lotto collect animation: asks for fresh player data, hides the animation's parent, then tells its
/// listener.
class CAniEndCallBack : public engine::Component {
public:
    using DelegateAniEndCall = std::function<void()>;
    static void describe(engine::Type<CAniEndCallBack>& type);
    void onAniEndCall();
    void AddDelegateAniEndCall(DelegateAniEndCall callback);

private:
    DelegateAniEndCall m_onAniEndCall;
};

}  // namespace LottoCollect

}  // namespace Lobby

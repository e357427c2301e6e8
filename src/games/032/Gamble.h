#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/video/GameVideoMgr.h"
#include "assets/video/VideoSource.h"
#include "base/ByteArray.h"
#include "base/Callback.h"
#include "base/Event.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "engine/scene/Timer.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "games/032/SoundMgr.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace GameService032 {

using Videos = std::vector<std::shared_ptr<Video_Play::VideoSource>>;

/// Machine 62's result animation: the side that came up on two pictures, turning grey after two seconds when the
/// call was wrong; its animation calls `DoCallBack` when it is over (an animation event), and the screen goes on.
class RateResultAni : public engine::Component {
public:
    static void describe(engine::Type<RateResultAni>& type);
    void Inital();
    void ShowResult(int choice, bool won, std::function<void()> done);
    void DoCallBack();
    void Close();

    /// Its animator: the state "Win" shows the result and calls `DoCallBack` at its end; "Close" puts it away.
    engine::Ref<engine::Animator> m_Ani;
    engine::Ref<engine::Image> m_ImgWin, m_ImgWinResult;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprWin, m_sprWinResult;
    /// Without an animator, the result is shown this long before the screen goes on.
    float m_fShowTime = 3;
    /// `m_ImgWin`'s material, its grey parameter (1 in colour, 0 grey), the parameter's place among the shader's
    /// properties (-1: the picture dims instead) and the grey level.
    std::shared_ptr<engine::gfx::Material> m_Gray;
    std::string m_sGrayValue = "_GrayValue";
    int m_iGrayValue = -1;
    float m_fGray = 1;

private:
    std::function<void()> m_Callback;
    engine::TaskHandle m_end;
    engine::TaskHandle m_fade;
};

/// A machine's gamble screen: it plays each round out and tells when the outcome has been shown (fix money) and
/// when the gamble is over. The round flow, the buttons and the limit of 100 times the bet are common; each machine's
/// screen plays its own videos and outcome.
class IRateGame : public engine::Component {
public:
    static void describe(engine::Type<IRateGame>& type);

    virtual void Initial(int32_t bet, SoundMgr* sound, std::function<void()> big, std::function<void()> small,
                         std::function<void()> doubleUp, std::function<void()> takeWin);
    virtual void InitVideoUrl(const Videos& videos);
    void PlayButtonSound();
    /// The bet the limit of this gamble counts in (the spin's).
    void SetBet(int32_t bet) { m_iBetMoney = bet; }
    void OpenRateGame();
    /// The player's call: the result picture, on a screen that has one, shows the side called.
    void ChooseBig();
    void ChooseSmall();
    virtual void CloseRateGame();
    virtual void ShowResult(int result, int32_t amount) = 0;
    void ShowTakeWin(int32_t amount, std::function<void()> done);
    /// Closes the screen and raises the game-over event.
    virtual void RateGameOver();

    base::Event<> m_RateFixMoney;
    base::Event<> m_RateGameOver;

    // Scene values.
    engine::Ref<engine::Object> m_objBattle;
    engine::Ref<engine::Button> m_btnBig, m_btnSmall, m_btnDoubleUp, m_btnTakeWin;
    engine::Ref<UITools::UIModifiedCharGenerator> m_uiRoundCount;
    engine::Ref<engine::Object> m_ObjWin;
    engine::Ref<UITools::UIModifiedCharGenerator> m_UIWinScore;
    engine::Ref<engine::Object> m_ObjLose;
    engine::Ref<engine::CanvasGroup> m_Result;
    engine::Ref<Video_Play::VideoPlay> m_VideoPlay;
    /// The result picture (machines 61 and 63): sprite 0 Small, 1 Big; a lost call fades it to grey.
    engine::Ref<engine::Image> m_ImgResult;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_SprResult;
    /// The result picture's material, its grey parameter and the parameter's place among the shader's properties
    /// (-1: the picture dims instead).
    std::shared_ptr<engine::gfx::Material> m_MatResult;
    std::string m_sGrayValue = "_GrayValue";
    int m_iGrayValue = -1;

    int round() const { return m_iRound; }

protected:
    virtual void ShowBattle() = 0;
    void ShoeBattleOver(bool loopVideo, bool keepLast);
    void SetButtonActive(bool on);
    /// Records the call (1 Big, 0 Small) and shows its picture.
    void choose(int side);
    void ShowWin();
    void ShowLose();
    /// The grey level of the result picture: 1 in colour, 0 grey.
    void setGray(engine::Image* image, float value);
    /// From colour to grey over a second after half a second, then the loss display and the close.
    void FadeGray();
    void playVideo(int index, std::function<void()> done, bool loop, bool keepLast, bool transparent = false);
    void closeVideo();

    int m_iRound = 0;
    int32_t m_iWinMoney = 0;
    int32_t m_iBetMoney = 0;
    bool m_bWin = false;
    int m_iChoice = 1;
    float m_fGray = 1;
    engine::Ref<SoundMgr> m_SoundMgr;
    engine::TaskHandle m_fade;
};

/// Machine 61: the collision video opens each round; the call's own video tells the outcome, then the called side's
/// picture stays in colour (won) or fades to grey (lost).
class RateGame_61 : public IRateGame {
public:
    static void describe(engine::Type<RateGame_61>& type);
    void ShowResult(int result, int32_t amount) override;
    void CloseRateGame() override;

protected:
    void ShowBattle() override;
    void PlayLightOver();
};

/// Machine 62: the collision video and its loop, then the result video over the reels with the result animation
/// showing the side that came up.
class RateGame_62 : public IRateGame {
public:
    static void describe(engine::Type<RateGame_62>& type);
    void InitVideoUrl(const Videos& videos) override;
    void ShowResult(int result, int32_t amount) override;
    void CloseRateGame() override;
    void RateGameOver() override;

    engine::Ref<engine::CanvasGroup> m_RateResult;
    engine::Ref<RateResultAni> m_RateResultAni;

protected:
    void ShowBattle() override;
    void PlayLightOver();
};

/// Machine 63: no opening video; the collision loop while the player calls, then the result picture shows the side
/// that came up, grey when the call was wrong.
class RateGame_63 : public IRateGame {
public:
    static void describe(engine::Type<RateGame_63>& type);
    void ShowResult(int result, int32_t amount) override;
    void CloseRateGame() override;
    void RateGameOver() override;

protected:
    void ShowBattle() override;
    void PlayLightOver();
};

/// The offer after a win (double up or take the win) and the machine's gamble screen.
class RateView : public engine::Component {
public:
    static void describe(engine::Type<RateView>& type);
    enum EGAMEID { GAME_61 = 0, GAME_62 = 1, GAME_63 = 2 };

    void Initial(int32_t bet, SoundMgr* sound);
    void OpenChooseButton(bool shown);
    IRateGame* game() const { return m_RateGame; }

    engine::Ref<engine::Object> m_objChoose;
    engine::Ref<engine::Button> m_btnDoubleUp, m_btnTakeWin;
    engine::Ref<engine::Object> m_objRateGame;
    int m_eGame = GAME_61;

    std::function<void()> _ChooseBigEvent, _ChooseSmallEvent, _ChoosemDoubleUpEvent, _ChooseTakeWinEvent;
    base::Event<> m_RateGameOver, m_RateFixMoney;

private:
    IRateGame* m_RateGame = nullptr;
};

/// The double-up gamble: the offer, each round's call and the server's answers, the amount at stake, and its end
/// with the server's wallet. It acts on an answer only when one is awaited: [23] or [24] while a call is out, [22]
/// once per gamble.
class RateMgr : public engine::Component {
public:
    static void describe(engine::Type<RateMgr>& type);

    enum class State { IDLE, OFFERED, ROUND, WAITING_RESULT, RESULT, WAITING_MONEY, ENDING };

    void Initial(int32_t bet, SoundMgr* sound);
    void InitVideoUrl(const Videos& videos);
    /// Offers the gamble on the spin's win at the spin's bet.
    void ChooseRate(int32_t win, int32_t bet);
    void ReceiveResult(const base::ByteArray& packet);
    void ReceiveFinalMoney(const base::ByteArray& packet);

    void ChooseDouble();
    void ChooseBig();
    void ChooseSmall();
    void ChooseTakeWin();

    /// (final money, final win): the gamble is over.
    std::function<void(int32_t, int32_t)> m_RateGameOver;
    /// The amount at stake, for the panel's win display.
    std::function<void(int32_t)> m_RateFixMoney;
    /// Sends a message on the game service (the game's by default).
    std::function<void(const base::ByteArray&)> m_send;

    State state() const { return m_eState; }
    int32_t amount() const { return m_iNowMoney; }
    RateView* view() const { return m_RateView.get(); }

private:
    void send(uint8_t number);
    void FixMoney();
    void ScreenOver();
    void RateGameEnd();
    void DoGameOver();
    int32_t nowMoney() const;

    engine::Ref<RateView> m_RateView;
    engine::Ref<SoundMgr> m_SoundMgr;
    State m_eState = State::IDLE;
    int32_t m_iWinMoney = 0;
    int m_iDoubleCount = 0;
    int m_iResult = 0;
    int32_t m_iNowMoney = 0;
    int32_t m_iFinalServerMoney = 0;
    bool m_bEndSent = false;
};

}  // namespace GameService032

/*
 * Runs the double-up gamble on a win: the player calls big or small and doubles the amount, loses
 * it or takes it. RateMgr holds the state and exchanges messages with the server. Clicks reach it
 * through RateView's handlers, and a result goes down to the machine's IRateGame screen, whose
 * video or animation ends in PlayLightOver. From there m_RateFixMoney and m_RateGameOver travel
 * back up; the end message is answered with the final money, which leads to DoGameOver. Initial
 * must run before ChooseRate, as it connects these paths.
 */
#include "games/032/Gamble.h"

#include <cmath>

#include <fmt/format.h>

#include "assets/video/GameVideoMgr.h"
#include "assets/video/VideoSource.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Task.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "games/032/rules/Messages.h"
#include "lobby/coins/CCoinAniMgr.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace GameService032 {

namespace {

// A win of this many bets or more ends the doubling: ShowWin then takes the double button away.
constexpr int kLimitBets = 100;
constexpr float kLossHold = 1.5f;

/// "N0": digits in groups of three.
std::string grouped(int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three, but not in
        // front: 1234567 becomes 1,234,567.
        if (i && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

void show(const engine::Ref<engine::Object>& go, bool on) {
    if (go) go->setActive(on);
}

/// Where the grey parameter stands among the shader's properties of a picture's material; -1 when its shader has
/// none.
int grayValueId(const std::shared_ptr<engine::gfx::Material>& material, const std::string& name) {
    if (!material || !material->shader()) return -1;
    const auto& properties = material->shader()->properties();
    for (size_t i = 0; i < properties.size(); ++i)
        if (properties[i].name == name) return int(i);
    return -1;
}

/// The grey level of a picture through its material's grey parameter (1 in colour, 0 grey); a picture drawn without
/// that material dims towards grey instead.
void setGrayValue(engine::Image* image, const std::shared_ptr<engine::gfx::Material>& material, int id, float value) {
    if (!image) return;
    if (material && id >= 0 && size_t(id) < material->shader()->properties().size()) {
        material->setFloat(material->shader()->properties()[size_t(id)].name, value);
        return;
    }
    // The tint runs from 0.45 at level 0 to full brightness at 1, so level 0.5 gives 0.725.
    const float k = 0.45f + 0.55f * value;
    image->setColor({k, k, k, 1});
}

// The listener is tied to the owner's lifetime. A missing button or an empty action is skipped, so
// a screen may lack some of its buttons.
void onClick(const engine::Ref<engine::Button>& button, const engine::Component& owner, std::function<void()> action) {
    if (button && action) button->onClick().addListener(base::Callback<>(owner.lifetime(), std::move(action)));
}

}  // namespace

// ---- The screens' common steps ----

void IRateGame::describe(engine::Type<IRateGame>& type) {
    type.field("m_objBattle", &IRateGame::m_objBattle)
        .field("m_btnBig", &IRateGame::m_btnBig)
        .field("m_btnSmall", &IRateGame::m_btnSmall)
        .field("m_btnDoubleUp", &IRateGame::m_btnDoubleUp)
        .field("m_btnTakeWin", &IRateGame::m_btnTakeWin)
        .field("m_uiRoundCount", &IRateGame::m_uiRoundCount)
        .field("m_ObjWin", &IRateGame::m_ObjWin)
        .field("m_UIWinScore", &IRateGame::m_UIWinScore)
        .field("m_ObjLose", &IRateGame::m_ObjLose)
        .field("m_Result", &IRateGame::m_Result)
        .field("m_VideoPlay", &IRateGame::m_VideoPlay)
        .field("m_ImgResult", &IRateGame::m_ImgResult)
        .field("m_SprResult", &IRateGame::m_SprResult);
}

// Each call adds listeners to the buttons, so it belongs once per screen. The handed-in actions
// lead to RateMgr; the listeners made here play the click and record the call.
void IRateGame::Initial(int32_t bet, SoundMgr* sound, std::function<void()> big, std::function<void()> small,
                        std::function<void()> doubleUp, std::function<void()> takeWin) {
    m_iBetMoney = bet;
    m_SoundMgr = sound;
    onClick(m_btnBig, *this, std::move(big));
    onClick(m_btnSmall, *this, std::move(small));
    onClick(m_btnDoubleUp, *this, std::move(doubleUp));
    onClick(m_btnTakeWin, *this, std::move(takeWin));
    for (const auto* button : {&m_btnBig, &m_btnSmall, &m_btnDoubleUp, &m_btnTakeWin})
        onClick(*button, *this, [this] { PlayButtonSound(); });
    // The screen's own call buttons record the call too.
    onClick(m_btnBig, *this, [this] { ChooseBig(); });
    onClick(m_btnSmall, *this, [this] { ChooseSmall(); });
    if (m_ImgResult) {
        m_MatResult = m_ImgResult->material();
        m_iGrayValue = grayValueId(m_MatResult, m_sGrayValue);
        setGray(m_ImgResult.get(), 1);
    }
}

void IRateGame::InitVideoUrl(const Videos& videos) {
    if (m_VideoPlay) m_VideoPlay->InitVideoUrl(videos);
}

void IRateGame::PlayButtonSound() {
    if (m_SoundMgr) m_SoundMgr->PlaySound(SoundMgr::BUTTON);
}

void IRateGame::ChooseBig() {
    choose(1);
}

void IRateGame::ChooseSmall() {
    choose(0);
}

// The side is 1 for big and 0 for small, and doubles as the index into m_SprResult. Both call
// buttons stay locked until ShoeBattleOver opens them for the next round.
void IRateGame::choose(int side) {
    m_iChoice = side;
    if (m_ImgResult && size_t(side) < m_SprResult.size()) m_ImgResult->setSprite(m_SprResult[size_t(side)].shared());
    SetButtonActive(false);
}

void IRateGame::OpenRateGame() {
    object().setActive(true);
    // The round number grows across a gamble's doublings. RateGameOver sets it back to 0;
    // CloseRateGame does not, because it also runs before a new round.
    ++m_iRound;
    if (m_uiRoundCount) m_uiRoundCount->ShowWords(std::to_string(m_iRound));
    ShowBattle();
}

// Opens the round for a call: the buttons accept clicks from here until choose locks them. With
// loopVideo set, clip 1 repeats while the player decides.
void IRateGame::ShoeBattleOver(bool loopVideo, bool keepLast) {
    show(m_objBattle, true);
    if (loopVideo) playVideo(1, {}, true, keepLast);
    SetButtonActive(true);
}

void IRateGame::SetButtonActive(bool on) {
    if (m_btnBig) m_btnBig->setInteractable(on);
    if (m_btnSmall) m_btnSmall->setInteractable(on);
}

void IRateGame::ShowWin() {
    show(m_ObjWin, true);
    if (m_UIWinScore) m_UIWinScore->ShowWords(grouped(m_iWinMoney));
    // At a bet of 5000 the limit is 500000. The product is taken in 64 bits, since 100 bets may
    // not fit in 32. With the double button gone the take button moves to the middle; RateGameOver
    // puts both back.
    if (int64_t(m_iWinMoney) >= int64_t(kLimitBets) * m_iBetMoney) {
        if (m_btnDoubleUp) m_btnDoubleUp->object().setActive(false);
        if (m_btnTakeWin) m_btnTakeWin->transform().setLocalPosition({0, 0, 0});
    }
}

void IRateGame::ShowLose() {
    m_fGray = 1;
    if (m_ImgResult) m_ImgResult->object().setActive(true);
    FadeGray();
}

void IRateGame::setGray(engine::Image* image, float value) {
    setGrayValue(image, m_MatResult, m_iGrayValue, value);
}

// The task waits 0.5 s, fades for 1 s, shows the loss for 1.5 s and then closes the screen. The
// reference is passed as a parameter because it then lives in the coroutine's frame, while a
// capture would die with the temporary lambda. It is tested after each wait, as the screen may be
// gone by then.
void IRateGame::FadeGray() {
    engine::Ref<IRateGame> self(this);
    stopTask(m_fade);
    m_fade = startTask([](engine::Ref<IRateGame> me) -> engine::Task {
        co_await engine::seconds(0.5f);
        float t = 0;
        while (me && t < 1) {
            co_await engine::nextFrame();
            if (!me) co_return;
            t += me->world().clock().deltaTime();
            // The last frame can carry t past 1, so the level is held at 0.
            me->m_fGray = std::max(0.0f, 1 - t);
            me->setGray(me->m_ImgResult.get(), me->m_fGray);
        }
        if (!me) co_return;
        show(me->m_ObjLose, true);
        co_await engine::seconds(kLossHold);
        if (me) me->RateGameOver();
    }(self));
}

// Without a player, a one-shot clip counts as finished and done runs inside this call, so callers
// must set whatever done reads beforehand. A looping clip has no end to report, so its done is not
// run then.
void IRateGame::playVideo(int index, std::function<void()> done, bool loop, bool keepLast, bool transparent) {
    if (!m_VideoPlay) {
        if (!loop && done) done();  // nothing to play: the round goes on
        return;
    }
    std::function<void()> end = done ? std::move(done) : std::function<void()>([] {});
    m_VideoPlay->PlayVideo(index, base::Callback<>(lifetime(), std::move(end)), loop, keepLast, transparent, 0);
}

void IRateGame::closeVideo() {
    if (m_VideoPlay) m_VideoPlay->Close();
}

// Clears the round's display but keeps the round count and leaves the object active, so
// RateMgr::ChooseDouble can call it between rounds.
void IRateGame::CloseRateGame() {
    show(m_objBattle, false);
    if (m_ImgResult) m_ImgResult->object().setActive(false);
    show(m_ObjWin, false);
    show(m_ObjLose, false);
}

// Two things run side by side: the coin animation, which is handed done, and a task that fades the
// result for 1 s and closes the screen. That closing reaches RateMgr::ScreenOver, which sends
// nothing because the end message has already gone out.
void IRateGame::ShowTakeWin(int32_t amount, std::function<void()> done) {
    Lobby::CCoinAniMgr::Instance().showGameCoinEmissionAni(uint32_t(std::max(amount, 0)), 0.5f,
                                                           transform().localPosition().x, transform().localPosition().y,
                                                           std::move(done));
    engine::Ref<IRateGame> self(this);
    startTask([](engine::Ref<IRateGame> me) -> engine::Task {
        float t = 0;
        while (me && t < 1) {
            co_await engine::nextFrame();
            if (!me) co_return;
            t += me->world().clock().deltaTime();
            if (me->m_Result) me->m_Result->setAlpha(std::max(0.0f, 1 - t));
            // Machine 62 has a result picture of its own, which fades along with the common one.
            if (auto* own = dynamic_cast<RateGame_62*>(me.get()); own && own->m_RateResult)
                own->m_RateResult->setAlpha(std::max(0.0f, 1 - t));
        }
        if (me) me->RateGameOver();
    }(self));
}

// Returns the screen to its starting state for the next gamble. The event is raised last, once the
// object is inactive, and leads through RateView to RateMgr::ScreenOver, which asks for the final
// money after a loss.
void IRateGame::RateGameOver() {
    Lobby::CCoinAniMgr::Instance().setCoinDisplay(true);
    CloseRateGame();
    m_iRound = 0;
    if (m_Result) m_Result->setAlpha(1);
    if (m_btnDoubleUp) m_btnDoubleUp->object().setActive(true);
    if (m_btnTakeWin) m_btnTakeWin->transform().setLocalPosition({160, 0, 0});
    object().setActive(false);
    m_RateGameOver.raise();
}

// ---- Machine 61 ----

void RateGame_61::describe(engine::Type<RateGame_61>& type) {
    type.base<IRateGame>();
}

void RateGame_61::ShowBattle() {
    if (m_SoundMgr) m_SoundMgr->PlaySound(SoundMgr::ROUND);
    engine::Ref<RateGame_61> self(this);
    playVideo(
        0,
        [self] {
            if (self) self->ShoeBattleOver(false, false);
        },
        false, false);
}

// The amount and outcome are stored before the clip starts, as PlayLightOver reads them and may
// run within playVideo. A big call plays clip 1 and a small one clip 2, whatever the outcome.
void RateGame_61::ShowResult(int result, int32_t amount) {
    m_iWinMoney = amount;
    m_bWin = result == 1;
    engine::Ref<RateGame_61> self(this);
    playVideo(
        m_iChoice == 1 ? 1 : 2,
        [self] {
            if (self) self->PlayLightOver();
        },
        false, false);
    if (m_SoundMgr) m_SoundMgr->PlaySound(m_bWin ? SoundMgr::ROUND_WON : SoundMgr::ROUND_LOST);
    show(m_objBattle, false);
}

void RateGame_61::PlayLightOver() {
    // The new amount is reported before the win or loss is shown; RateMgr::FixMoney passes it on.
    m_RateFixMoney.raise();
    closeVideo();
    m_fGray = 1;
    setGray(m_ImgResult.get(), 1);
    if (m_bWin) {
        if (m_ImgResult) m_ImgResult->object().setActive(true);
        ShowWin();
    } else {
        ShowLose();
    }
}

void RateGame_61::CloseRateGame() {
    IRateGame::CloseRateGame();
}

// ---- Machine 62 ----

void RateGame_62::describe(engine::Type<RateGame_62>& type) {
    type.base<IRateGame>()
        .field("m_RateResult", &RateGame_62::m_RateResult)
        .field("m_RateResultAni", &RateGame_62::m_RateResultAni);
}

void RateGame_62::InitVideoUrl(const Videos& videos) {
    // Clip 2, the one ShowResult plays with transparency, gets its size before the player is given
    // the sources.
    if (videos.size() > 2 && videos[2]) videos[2]->SetTextureSize(1280, 1440);
    IRateGame::InitVideoUrl(videos);
    if (m_RateResultAni) m_RateResultAni->Inital();
}

// Clip 0 runs once, and its end starts the loop of clip 1 and opens the call buttons.
void RateGame_62::ShowBattle() {
    engine::Ref<RateGame_62> self(this);
    playVideo(
        0,
        [self] {
            if (self) self->ShoeBattleOver(true, false);
        },
        false, true);
    if (m_SoundMgr) m_SoundMgr->PlaySound(SoundMgr::ROUND);
}

void RateGame_62::ShowResult(int result, int32_t amount) {
    m_iWinMoney = amount;
    m_bWin = result == 1;
    if (m_VideoPlay) m_VideoPlay->Stop(1);
    playVideo(2, {}, false, false, true);
    engine::Ref<RateGame_62> self(this);
    // The animation, not clip 2, decides when the round goes on. Without an animation it goes on
    // at once.
    const auto over = [self] {
        if (self) self->PlayLightOver();
    };
    if (m_RateResultAni)
        m_RateResultAni->ShowResult(m_iChoice, m_bWin, over);
    else
        over();
    show(m_objBattle, false);
}

void RateGame_62::PlayLightOver() {
    m_RateFixMoney.raise();
    if (m_bWin) {
        ShowWin();
        return;
    }
    // FadeGray is not needed here: RateResultAni greys its own picture, so the loss just has to be
    // held for 1.5 s.
    show(m_ObjLose, true);
    engine::Ref<RateGame_62> self(this);
    startTask(engine::waitThen(engine::seconds(kLossHold), [self] {
        if (self) self->RateGameOver();
    }));
}

// Replaces the common step instead of extending it: m_ImgResult is left as it is, while the clips
// and the animation are closed too.
void RateGame_62::CloseRateGame() {
    show(m_objBattle, false);
    show(m_ObjWin, false);
    show(m_ObjLose, false);
    closeVideo();
    if (m_RateResultAni) m_RateResultAni->Close();
}

// ShowTakeWin fades this picture to nothing, so it is made opaque again for the next gamble.
void RateGame_62::RateGameOver() {
    if (m_RateResult) m_RateResult->setAlpha(1);
    IRateGame::RateGameOver();
}

// ---- Machine 63 ----

void RateGame_63::describe(engine::Type<RateGame_63>& type) {
    type.base<IRateGame>();
}

// There is no opening clip: the waiting loop starts and the call buttons open at once.
void RateGame_63::ShowBattle() {
    ShoeBattleOver(true, true);
}

// After a loss the picture changes from the called side to the other one: a lost big call (1)
// shows sprite 0. After a win the sprite set by choose stays.
void RateGame_63::ShowResult(int result, int32_t amount) {
    m_iWinMoney = amount;
    m_bWin = result == 1;
    // The picture shows the side that came up.
    if (!m_bWin && m_ImgResult && m_SprResult.size() > 1)
        m_ImgResult->setSprite(m_SprResult[m_iChoice == 1 ? 0 : 1].shared());
    if (m_VideoPlay) m_VideoPlay->Stop(1);
    engine::Ref<RateGame_63> self(this);
    playVideo(
        0,
        [self] {
            if (self) self->PlayLightOver();
        },
        false, false);
    if (m_SoundMgr) m_SoundMgr->PlaySound(SoundMgr::OUTCOME);
    show(m_objBattle, false);
}

// The picture appears in colour for both outcomes. After a loss the lose display comes up at once,
// and FadeGray then greys the picture and closes the screen.
void RateGame_63::PlayLightOver() {
    m_RateFixMoney.raise();
    setGray(m_ImgResult.get(), 1);
    if (m_ImgResult) m_ImgResult->object().setActive(true);
    if (m_bWin) {
        ShowWin();
        return;
    }
    m_fGray = 1;
    show(m_ObjLose, true);
    FadeGray();
}

void RateGame_63::CloseRateGame() {
    IRateGame::CloseRateGame();
    closeVideo();
}

void RateGame_63::RateGameOver() {
    IRateGame::RateGameOver();
    closeVideo();
}

// ---- Machine 62's result animation ----

void RateResultAni::describe(engine::Type<RateResultAni>& type) {
    // DoCallBack is registered by name so that the animator's end event can reach it.
    type.field("m_Ani", &RateResultAni::m_Ani)
        .field("m_ImgWin", &RateResultAni::m_ImgWin)
        .field("m_ImgWinResult", &RateResultAni::m_ImgWinResult)
        .field("m_sprWin", &RateResultAni::m_sprWin)
        .field("m_sprWinResult", &RateResultAni::m_sprWinResult)
        .field("m_fShowTime", &RateResultAni::m_fShowTime)
        .method("DoCallBack", &RateResultAni::DoCallBack);
}

// Looks up the grey parameter once. ShowResult uses the stored material and id, so this has to run
// first.
void RateResultAni::Inital() {
    m_Gray = m_ImgWin ? m_ImgWin->material() : nullptr;
    m_iGrayValue = grayValueId(m_Gray, m_sGrayValue);
    m_fGray = 1;
    setGrayValue(m_ImgWin.get(), m_Gray, m_iGrayValue, m_fGray);
}

void RateResultAni::ShowResult(int choice, bool won, std::function<void()> done) {
    m_Callback = std::move(done);
    // The side that came up: the called one after a win, else the other, so a lost call of 1 gives
    // 0.
    const int side = won ? choice : 1 - choice;
    const auto pick = [side](const std::vector<engine::AssetRef<engine::gfx::Sprite>>& sprites) {
        // A side outside the list gives no sprite instead of a read past its end.
        return side >= 0 && side < static_cast<int>(sprites.size()) ? sprites[size_t(side)].shared() : nullptr;
    };
    if (m_ImgWin) m_ImgWin->setSprite(pick(m_sprWin));
    if (m_ImgWinResult) m_ImgWinResult->setSprite(pick(m_sprWinResult));
    m_fGray = 1;
    setGrayValue(m_ImgWin.get(), m_Gray, m_iGrayValue, m_fGray);
    // A fade left over from an earlier round would grey the new picture.
    stopTask(m_fade);
    if (!won && m_ImgWin) {
        engine::Ref<RateResultAni> self(this);
        m_fade = startTask([](engine::Ref<RateResultAni> me) -> engine::Task {
            // The picture keeps its colour for 2 s and then greys over 0.5 s; at t = 0.25 the
            // level is 0.5.
            co_await engine::seconds(2);
            float t = 0;
            while (me && t < 0.5f) {
                co_await engine::nextFrame();
                if (!me) co_return;
                t += me->world().clock().deltaTime();
                me->m_fGray = std::max(0.0f, 1 - t / 0.5f);
                setGrayValue(me->m_ImgWin.get(), me->m_Gray, me->m_iGrayValue, me->m_fGray);
            }
        }(self));
    }
    // The win state's end event goes on; a scene without the animator waits the state's length.
    m_end.stop();
    if (engine::Animator* animator = m_Ani.get()) {
        animator->Play("Win", -1, 0);
        return;
    }
    engine::Ref<RateResultAni> self(this);
    m_end = startTask(engine::waitThen(engine::seconds(m_fShowTime), [self] {
        if (self) self->DoCallBack();
    }));
}

// Reached from the animator's end event or from the timed wait. The callback is moved into a local
// first, so a ShowResult or Close made from inside it does not replace the function that is
// running.
void RateResultAni::DoCallBack() {
    m_end.stop();
    if (auto done = std::move(m_Callback)) done();
}

void RateResultAni::Close() {
    m_end.stop();
    // With the callback dropped, an end event that still arrives does nothing.
    m_Callback = {};
    if (engine::Animator* animator = m_Ani.get()) animator->Play("Close", -1, 0);
}

// ---- The offer and the screen ----

void RateView::describe(engine::Type<RateView>& type) {
    type.field("m_objChoose", &RateView::m_objChoose)
        .field("m_btnDoubleUp", &RateView::m_btnDoubleUp)
        .field("m_btnTakeWin", &RateView::m_btnTakeWin)
        .field("m_objRateGame", &RateView::m_objRateGame)
        .field("m_eGame", &RateView::m_eGame);
}

// The offer's buttons and the screen's own lead to the same two handlers, and RateMgr tells the
// cases apart by its state. The screen's events are passed on upwards. Both panels start hidden:
// ChooseRate opens the offer, ChooseDouble the screen.
void RateView::Initial(int32_t bet, SoundMgr* sound) {
    engine::placeAt(object());
    if (m_objRateGame) {
        switch (m_eGame) {
            case GAME_61:
                m_RateGame = m_objRateGame->getComponent<RateGame_61>();
                break;
            case GAME_62:
                m_RateGame = m_objRateGame->getComponent<RateGame_62>();
                break;
            case GAME_63:
                m_RateGame = m_objRateGame->getComponent<RateGame_63>();
                break;
            default:
                break;
        }
    }
    onClick(m_btnDoubleUp, *this, [this] {
        if (_ChoosemDoubleUpEvent) _ChoosemDoubleUpEvent();
    });
    onClick(m_btnTakeWin, *this, [this] {
        if (_ChooseTakeWinEvent) _ChooseTakeWinEvent();
    });
    if (!m_RateGame) return;
    m_RateGame->Initial(
        bet, sound,
        [this] {
            if (_ChooseBigEvent) _ChooseBigEvent();
        },
        [this] {
            if (_ChooseSmallEvent) _ChooseSmallEvent();
        },
        [this] {
            if (_ChoosemDoubleUpEvent) _ChoosemDoubleUpEvent();
        },
        [this] {
            if (_ChooseTakeWinEvent) _ChooseTakeWinEvent();
        });
    m_RateGame->m_RateGameOver.add(base::Callback<>(lifetime(), [this] { m_RateGameOver.raise(); }));
    m_RateGame->m_RateFixMoney.add(base::Callback<>(lifetime(), [this] { m_RateFixMoney.raise(); }));
    m_RateGame->object().setActive(false);
    OpenChooseButton(false);
}

void RateView::OpenChooseButton(bool shown) {
    show(m_objChoose, shown);
}

// ---- The gamble ----

void RateMgr::describe(engine::Type<RateMgr>& type) {
    type.field("m_RateView", &RateMgr::m_RateView);
}

// Connects the view's clicks to the Choose methods and its two events to ScreenOver and FixMoney.
// Without a view the gamble can still run on messages alone, as ReceiveResult and FixMoney cover
// that case.
void RateMgr::Initial(int32_t bet, SoundMgr* sound) {
    if (!m_RateView) m_RateView = world().findObjectOfType<RateView>(true);
    m_SoundMgr = sound;
    if (!m_RateView) return;
    RateView& view = *m_RateView;
    view._ChooseBigEvent = [this] { ChooseBig(); };
    view._ChooseSmallEvent = [this] { ChooseSmall(); };
    view._ChoosemDoubleUpEvent = [this] { ChooseDouble(); };
    view._ChooseTakeWinEvent = [this] { ChooseTakeWin(); };
    view.Initial(bet, sound);
    view.m_RateGameOver.add(base::Callback<>::member(this, &RateMgr::ScreenOver));
    view.m_RateFixMoney.add(base::Callback<>::member(this, &RateMgr::FixMoney));
}

// Call it after Initial, which finds the view and has it pick the machine's screen.
void RateMgr::InitVideoUrl(const Videos& videos) {
    if (m_RateView && m_RateView->game()) m_RateView->game()->InitVideoUrl(videos);
}

// A message here is the number byte alone. m_send, when set, takes the place of the network.
void RateMgr::send(uint8_t number) {
    base::ByteArray message;
    message.writeByte(number);
    if (m_send)
        m_send(message);
    else
        flow::GameNetworkMgr::Current().send(message);
}

// The amount at stake: the win doubled once per won round, or 0 after a loss. A win of 3000 after
// two won rounds gives 1 × 4 × 3000 = 12000.
int32_t RateMgr::nowMoney() const {
    const float power = std::pow(2.0f, float(m_iDoubleCount));
    return int32_t(float(m_iResult) * power) * m_iWinMoney;
}

// Opens a gamble on a win. With result 1 and no doublings nowMoney gives the win itself, so taking
// it without a round leaves it unchanged. The bet sets the limit in ShowWin.
void RateMgr::ChooseRate(int32_t win, int32_t bet) {
    if (m_SoundMgr) m_SoundMgr->PlayBGMusic(1);
    m_iWinMoney = win;
    m_iDoubleCount = 0;
    m_iResult = 1;
    m_iNowMoney = win;
    m_bEndSent = false;
    m_eState = State::OFFERED;
    // The win display's coins lie on their floor over the panel: they stay hidden while the gamble is open.
    Lobby::CCoinAniMgr::Instance().setCoinDisplay(false);
    if (m_RateView && m_RateView->game()) m_RateView->game()->SetBet(bet);
    if (m_RateView) m_RateView->OpenChooseButton(true);
}

void RateMgr::ChooseDouble() {
    // From the offer, or from a won round's display while the amount is below the limit.
    if (m_eState != State::OFFERED && m_eState != State::RESULT) return;
    // After a lost round the result is 0, and what remains is the end of the gamble.
    if (m_eState == State::RESULT && m_iResult != 1) return;
    Lobby::CCoinAniMgr::Instance().setCoinDisplay(false);
    if (m_SoundMgr) m_SoundMgr->PlaySound(SoundMgr::BUTTON);
    if (m_RateView) m_RateView->OpenChooseButton(false);
    m_eState = State::ROUND;
    if (IRateGame* game = m_RateView ? m_RateView->game() : nullptr) {
        // The last round's display is cleared before the screen opens for the next.
        game->CloseRateGame();
        game->OpenRateGame();
    }
}

// A second call in the same round is ignored, as the first one leaves ROUND. The state changes
// before the send because ReceiveResult drops an answer that finds another state.
void RateMgr::ChooseBig() {
    if (m_eState != State::ROUND) return;
    m_eState = State::WAITING_RESULT;
    send(kMsgRateBig);
}

void RateMgr::ChooseSmall() {
    if (m_eState != State::ROUND) return;
    m_eState = State::WAITING_RESULT;
    send(kMsgRateSmall);
}

// Takes the amount from the offer or after a won round. m_bEndSent is set here so that the
// screen's closing, which calls ScreenOver later, does not send the end message again.
void RateMgr::ChooseTakeWin() {
    if (m_eState != State::OFFERED && !(m_eState == State::RESULT && m_iResult == 1)) return;
    if (m_SoundMgr) m_SoundMgr->PlaySound(SoundMgr::BUTTON);
    if (m_iDoubleCount == 0 && m_RateView) m_RateView->OpenChooseButton(false);
    m_iResult = 1;
    if (m_bEndSent) return;
    m_bEndSent = true;
    m_eState = State::WAITING_MONEY;
    send(kMsgRateEnd);
}

void RateMgr::ReceiveResult(const base::ByteArray& packet) {
    if (m_eState != State::WAITING_RESULT) return;  // no call is out: not ours
    base::ByteArray reader(packet.bytes());
    reader.setPosition(1);
    // Byte 0 is the message number and byte 1 the outcome, where anything but 1 is a loss.
    const int r = reader.readUnsignedByte() == 1 ? 1 : 0;
    m_iResult = r;
    // A win adds one and a loss clears the count: from 2, r = 1 gives 3 and r = 0 gives 0.
    // nowMoney reads the result and the count, so both are set before it.
    m_iDoubleCount = (m_iDoubleCount + r) * r;
    m_iNowMoney = nowMoney();
    // Set before the screen or FixMoney runs: without a screen a loss moves on to WAITING_MONEY
    // within that call, and a later assignment would undo it.
    m_eState = State::RESULT;
    if (IRateGame* game = m_RateView ? m_RateView->game() : nullptr)
        game->ShowResult(r, m_iNowMoney);
    else
        FixMoney();
}

// Reports the round's new amount. The screen's PlayLightOver leads here, or ReceiveResult directly
// when there is no screen.
void RateMgr::FixMoney() {
    if (m_RateFixMoney) m_RateFixMoney(m_iNowMoney);
    // Without a screen a lost round ends at once.
    if (!(m_RateView && m_RateView->game()) && m_iResult == 0) ScreenOver();
}

void RateMgr::ScreenOver() {
    // The screen closed after a loss, or after the amount was taken; [22] goes out once per gamble.
    if (m_bEndSent || m_eState == State::IDLE) return;
    m_bEndSent = true;
    m_eState = State::WAITING_MONEY;
    send(kMsgRateEnd);
}

// The wallet is the 4 bytes after the number byte. ENDING has to be set before RateGameEnd, since
// DoGameOver does nothing in another state.
void RateMgr::ReceiveFinalMoney(const base::ByteArray& packet) {
    if (m_eState != State::WAITING_MONEY) return;  // a surplus answer: the gamble is over
    base::ByteArray reader(packet.bytes());
    reader.setPosition(1);
    m_iFinalServerMoney = int32_t(reader.readUInt(4));
    m_iNowMoney = nowMoney();
    m_eState = State::ENDING;
    RateGameEnd();
}

void RateMgr::RateGameEnd() {
    if (m_SoundMgr) m_SoundMgr->PlayBGMusic(0);
    IRateGame* game = m_RateView ? m_RateView->game() : nullptr;
    // An amount won by doubling leaves through the screen, and DoGameOver waits for the coins. A
    // lost amount clears the coins and finishes at once, as does a win taken straight from the
    // offer, where the count is 0.
    if (m_iNowMoney != 0 && m_iDoubleCount > 0 && game) {
        engine::Ref<RateMgr> self(this);
        game->ShowTakeWin(m_iNowMoney, [self] {
            if (self) self->DoGameOver();
        });
        return;
    }
    if (m_iNowMoney == 0) {
        if (m_RateView) m_RateView->OpenChooseButton(false);
        Lobby::CCoinAniMgr::Instance().showCoinAllOutAni(0, {});
    }
    DoGameOver();
}

// Ends the gamble once, as a second call finds IDLE. The state is changed before the handler runs,
// so a handler that starts a new gamble keeps its OFFERED state.
void RateMgr::DoGameOver() {
    if (m_eState != State::ENDING) return;
    m_eState = State::IDLE;
    Lobby::CCoinAniMgr::Instance().setCoinDisplay(true);
    if (m_RateGameOver) m_RateGameOver(m_iFinalServerMoney, m_iNowMoney);
}

}  // namespace GameService032

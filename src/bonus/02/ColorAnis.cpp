/*
 * Plays the colour-ball table's animations and reports when they finish. A play method stores its
 * callback and starts the animator through run; the animation's end event then reaches the
 * matching end handler by the name given in describe, and the shared end helper stops the animator
 * and calls back. LotteryAni has no end handler, and SelectCircle just places, shows or hides its
 * ring without an animator.
 */
#include "bonus/02/ColorAnis.h"

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "slot/show/CGameUnlockLevelEffect.h"

namespace Bonus02 {

namespace {
// Enabling comes first because end leaves the animator disabled after the previous play.
void run(engine::Animator* animator, const char* state) {
    if (!animator) return;
    animator->setEnabled(true);
    animator->Play(state, 0, 0);
}
// The callback is moved out and its slot emptied before the call. The callback may start the same
// animation again and store a new one, which clearing afterwards would erase.
void end(engine::Animator* animator, base::Callback<>& callback) {
    if (animator) animator->setEnabled(false);
    base::Callback<> done = std::move(callback);
    callback = {};
    done();
}
}  // namespace

void ScoreAni::describe(engine::Type<ScoreAni>& type) {
    type.required("m_aniScore", &ScoreAni::m_aniScore)
        .required("m_textScoreValue", &ScoreAni::m_textScoreValue)
        .method("updateScoreText", &ScoreAni::updateScoreText)
        .method("onAddScoreAniEnd", &ScoreAni::onAddScoreAniEnd);
}

// The new text only waits in m_sScore here; the old amount stays visible until updateScoreText
// runs.
void ScoreAni::playAddScoreAni(std::string score, base::Callback<> done) {
    m_sScore = std::move(score);
    m_CallBack = std::move(done);
    run(m_aniScore.get(), "ScoreAni");
}

void ScoreAni::updateScoreText() {
    if (engine::Text* text = m_textScoreValue.get()) text->setText(m_sScore);
}

void ScoreAni::onAddScoreAniEnd() {
    updateScoreText();  // Also when the animation stepped over its midway event.
    end(m_aniScore.get(), m_CallBack);
}

void LotteryAni::describe(engine::Type<LotteryAni>& type) {
    type.required("m_aniLottery", &LotteryAni::m_aniLottery);
}

void LotteryAni::play() {
    run(m_aniLottery.get(), "LotteryAni");
}

void RollingBallAni::describe(engine::Type<RollingBallAni>& type) {
    type.required("m_imgRollingBall", &RollingBallAni::m_imgRollingBall)
        .required("m_aniRollingBall", &RollingBallAni::m_aniRollingBall)
        .field("m_sResultSprite", &RollingBallAni::m_sResultSprite)
        .method("onRollingBallAniEnd", &RollingBallAni::onRollingBallAniEnd);
}

void RollingBallAni::playRollingBallAni(int color, base::Callback<> done) {
    m_CallBack = std::move(done);
    // The colour is the index into the picture names: 2, GREEN, takes the third, bonus02_gb1 by
    // default. An index out of range keeps the previous picture but still rolls, so the turn can
    // go on. ColorGame has to register the ball set before this lookup.
    if (color >= 0 && color < static_cast<int>(m_sResultSprite.size()))
        if (engine::Image* ball = m_imgRollingBall.get())
            ball->setSprite(slot::UISpriteMgr::Instance().getSprite(kBallSet, m_sResultSprite[size_t(color)]));
    run(m_aniRollingBall.get(), "RollingBallAni");
}

void RollingBallAni::onRollingBallAniEnd() {
    end(m_aniRollingBall.get(), m_CallBack);
}

void WinAni::describe(engine::Type<WinAni>& type) {
    type.required("m_aniWin", &WinAni::m_aniWin)
        .field("m_goBlackBG", &WinAni::m_goBlackBG)
        .field("m_rtfWinImg", &WinAni::m_rtfWinImg)
        .method("onWinAniEnd", &WinAni::onWinAniEnd);
}

void WinAni::playWinAni(base::Callback<> done) {
    m_CallBack = std::move(done);
    if (engine::Object* dim = m_goBlackBG.get()) dim->setActive(true);
    // The size goes to zero before the object is shown, so the picture cannot appear at the size
    // an earlier win left.
    if (engine::Object* image = m_rtfWinImg.get()) image->transform().setSizeDelta({0, 0});
    object().setActive(true);
    run(m_aniWin.get(), "WinAni");
}

void WinAni::onWinAniEnd() {
    object().setActive(false);
    if (engine::Object* dim = m_goBlackBG.get()) dim->setActive(false);
    // Last, because the callback moves the game on and should find the win picture and the dimming
    // already gone.
    end(m_aniWin.get(), m_CallBack);
}

void GameOverAni::describe(engine::Type<GameOverAni>& type) {
    type.required("m_aniGameOver", &GameOverAni::m_aniGameOver)
        .field("m_goBlackBG", &GameOverAni::m_goBlackBG)
        .method("onGameOverAniEnd", &GameOverAni::onGameOverAniEnd);
}

void GameOverAni::playGameOverAni(base::Callback<> done) {
    m_CallBack = std::move(done);
    object().setActive(true);
    if (engine::Object* dim = m_goBlackBG.get()) dim->setActive(true);
    run(m_aniGameOver.get(), "GameOverAni");
}

void GameOverAni::onGameOverAniEnd() {
    end(m_aniGameOver.get(), m_CallBack);
}

void SelectCircle::describe(engine::Type<SelectCircle>& type) {
    type.required("m_rtfSelectCircle", &SelectCircle::m_rtfSelectCircle);
}

void SelectCircle::init() {
    hide();
}

void SelectCircle::moveTo(glm::vec2 anchoredPosition) {
    if (engine::Object* ring = m_rtfSelectCircle.get()) {
        // Placed before it is shown, so the ring does not flash at the previous pick.
        ring->transform().setAnchoredPosition(anchoredPosition);
        ring->setActive(true);
    }
}

void SelectCircle::hide() {
    if (engine::Object* ring = m_rtfSelectCircle.get()) ring->setActive(false);
}

}  // namespace Bonus02

/*
 * Runs the colour-ball table's buttons and displays on behalf of the ColorGame. A pick in
 * `onSelectColor` goes into the game's data, sets its bet flag and brings up the draw button;
 * `onStartBtnClick` then hands control to the game. The game's show methods each store an end
 * callback, which `displayEnded` runs when the animation reports back. They share one callback
 * slot, so the next display may start only when the last one has ended. `initial` comes first, as
 * it stores the game and the button positions that a pick needs.
 */
#include "bonus/02/ColorView.h"

#include "bonus/02/ColorGame.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace Bonus02 {

namespace {
constexpr int kColors = static_cast<int>(EColor::COUNT);
}  // namespace

// The names let the engine fill the references and reach the two click handlers. The methods below
// still test each reference before use, including the required ones.
void ColorView::describe(engine::Type<ColorView>& type) {
    type.field("m_btnAryColor", &ColorView::m_btnAryColor)
        .required("m_btnStart", &ColorView::m_btnStart)
        .required("m_SelectCircle", &ColorView::m_SelectCircle)
        .required("m_aniScore", &ColorView::m_aniScore)
        .field("m_aniLottery", &ColorView::m_aniLottery)
        .required("m_aniRollingBall", &ColorView::m_aniRollingBall)
        .required("m_aniWin", &ColorView::m_aniWin)
        .required("m_aniGameOver", &ColorView::m_aniGameOver)
        .method("onSelectColor", &ColorView::onSelectColor)
        .method("onStartBtnClick", &ColorView::onStartBtnClick);
}

// Null for a colour without a button. A negative number turns into a huge `size_t` and fails the
// same size test.
engine::Button* ColorView::colorButton(EColor c) const {
    const auto i = static_cast<size_t>(c);
    return i < m_btnAryColor.size() ? m_btnAryColor[i].get() : nullptr;
}

// Leaves the drum playing and the rest of the controls hidden; the ball buttons stay hidden until
// `reset` opens the first pick.
void ColorView::initial(ColorGame* game) {
    m_ColorGame = game;
    if (WinAni* win = m_aniWin.get()) win->object().setActive(false);
    if (RollingBallAni* ball = m_aniRollingBall.get()) ball->object().setActive(false);
    if (engine::Button* start = m_btnStart.get()) start->object().setActive(false);
    if (GameOverAni* over = m_aniGameOver.get()) over->object().setActive(false);
    if (SelectCircle* ring = m_SelectCircle.get()) ring->init();
    m_rtfArrBtnColor.clear();
    for (const auto& button : m_btnAryColor) {
        // A missing button still gets an entry, so that index and colour number keep matching:
        // without button 2, the position of button 3 is still at index 3.
        m_rtfArrBtnColor.push_back(button ? button->transform().anchoredPosition() : glm::vec2(0));
        if (button) button->object().setActive(false);
    }
    if (LotteryAni* drum = m_aniLottery.get()) drum->play();
}

// Opens a new pick. It brings back the buttons that the last draw hid and clears the bet flag, so
// `onStartBtnClick` does nothing until a colour is chosen.
void ColorView::reset() {
    if (engine::Button* start = m_btnStart.get()) start->object().setActive(false);
    if (SelectCircle* ring = m_SelectCircle.get()) ring->hide();
    for (const auto& button : m_btnAryColor) {
        if (!button) continue;
        button->object().setActive(true);
        button->setInteractable(true);
    }
    if (ColorGame* game = m_ColorGame.get()) game->setHasBet(false);
}

void ColorView::onSelectColor(int color) {
    // The number is used as an index and cast to `EColor` below, so it is checked before anything
    // changes.
    if (color < 0 || color >= kColors) return;
    ColorGame* game = m_ColorGame.get();
    if (!game || game->drawing()) return;
    // Only the picked button stops being clickable, and `onStartBtnClick` relies on this to tell
    // the pick from the rest. After a pick of 2, buttons 0, 1 and 3 stay clickable; a later pick
    // of 0 frees 2 again.
    for (int i = 0; i < static_cast<int>(m_btnAryColor.size()); ++i)
        if (engine::Button* button = m_btnAryColor[size_t(i)].get()) button->setInteractable(i != color);
    if (SelectCircle* ring = m_SelectCircle.get(); ring && size_t(color) < m_rtfArrBtnColor.size())
        ring->moveTo(m_rtfArrBtnColor[size_t(color)]);
    game->setHasBet(true);
    game->data().m_eSelectColor = static_cast<EColor>(color);
    if (engine::Button* start = m_btnStart.get()) {
        start->object().setActive(true);
        // The last draw switched the button off, so showing it is not enough.
        start->setInteractable(true);
    }
}

void ColorView::onStartBtnClick() {
    ColorGame* game = m_ColorGame.get();
    if (!game || !game->hasBet() || game->drawing()) return;
    if (engine::Button* start = m_btnStart.get()) start->setInteractable(false);
    // Buttons that are still clickable are the colours not picked; they vanish and the pick stays
    // in view during the draw.
    for (const auto& button : m_btnAryColor)
        if (button && button->interactable()) button->object().setActive(false);
    game->onStartBtnClick();
}

// The callback is moved out and the slot emptied before the call, because the callback may start
// the next display, which stores its own. Emptying the slot afterwards would wipe that one out.
void ColorView::displayEnded() {
    ColorViewEndCallBack done = std::move(m_CallBack);
    m_CallBack = {};
    done();
}

void ColorView::showRollingBallAni(EColor color, ColorViewEndCallBack done) {
    m_CallBack = std::move(done);
    RollingBallAni* ball = m_aniRollingBall.get();
    // A display that is not there counts as ended at once, so the caller's sequence goes on.
    // `done` then runs before this method returns; the other show methods do the same.
    if (!ball) return displayEnded();
    ball->object().setActive(true);
    ball->playRollingBallAni(static_cast<int>(color), base::Callback<>::member(this, &ColorView::displayEnded));
}

void ColorView::hideBall() {
    if (RollingBallAni* ball = m_aniRollingBall.get()) ball->object().setActive(false);
}

void ColorView::showWin(ColorViewEndCallBack done) {
    m_CallBack = std::move(done);
    WinAni* win = m_aniWin.get();
    if (!win) return displayEnded();
    win->playWinAni(base::Callback<>::member(this, &ColorView::displayEnded));
}

void ColorView::showGameOver(ColorViewEndCallBack done) {
    m_CallBack = std::move(done);
    GameOverAni* over = m_aniGameOver.get();
    if (!over) return displayEnded();
    over->playGameOverAni(base::Callback<>::member(this, &ColorView::displayEnded));
}

void ColorView::updateScore(int32_t money, ColorViewEndCallBack done) {
    m_CallBack = std::move(done);
    ScoreAni* score = m_aniScore.get();
    if (!score) return displayEnded();
    score->playAddScoreAni(std::to_string(money), base::Callback<>::member(this, &ColorView::displayEnded));
}

}  // namespace Bonus02

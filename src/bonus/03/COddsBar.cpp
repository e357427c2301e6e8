/*
 * Lights the odds ladder one step at a time. `oddsUp` starts the effect for the current level, and
 * `onOddsShowEnd` finishes it: it lights the step, raises the level and runs the caller's
 * callback. The level is the index of the step to light next, not of the last one lit. Pausing
 * only changes the animator's speed.
 */
#include "bonus/03/COddsBar.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace Bonus03 {

namespace {
constexpr glm::vec4 kGrey{0.55f, 0.55f, 0.6f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
}  // namespace

void COddsBar::describe(engine::Type<COddsBar>& type) {
    type.field("m_sAryOddsAniPreName", &COddsBar::m_sAryOddsAniPreName)
        .field("m_imgAryOdds", &COddsBar::m_imgAryOdds)
        .field("m_sprAryOddsFX", &COddsBar::m_sprAryOddsFX)
        .field("m_sprAryOdds", &COddsBar::m_sprAryOdds)
        .required("m_aniOddsFX", &COddsBar::m_aniOddsFX)
        .field("m_imgOddsAni", &COddsBar::m_imgOddsAni)
        .method("onOddsShowEnd", &COddsBar::onOddsShowEnd)
        .method("doCallback", &COddsBar::doCallback);
}

// Goes back to the first step. The white tint undoes the grey that `oddsUp` left on passed steps.
void COddsBar::init() {
    m_iOddsLevel_ = 0;
    m_bShowing = false;
    for (size_t i = 0; i < m_imgAryOdds.size(); ++i)
        if (engine::Image* step = m_imgAryOdds[i].get()) {
            if (i < m_sprAryOdds.size() && m_sprAryOdds[i]) step->setSprite(m_sprAryOdds[i].shared());
            step->setColor(kWhite);
        }
    if (engine::Animator* fx = m_aniOddsFX.get()) fx->setEnabled(false);
    if (engine::Image* picture = m_imgOddsAni.get()) picture->object().setActive(false);
}

void COddsBar::oddsUp(base::Callback<> done) {
    m_Callback = std::move(done);
    const int level = m_iOddsLevel_;
    engine::Animator* fx = m_aniOddsFX.get();
    if (!fx || level >= static_cast<int>(m_imgAryOdds.size()) ||
        level >= static_cast<int>(m_sAryOddsAniPreName.size())) {
        // Without an animator, a step or a state name for this level there is nothing to play, so
        // the caller goes on at once and the level stays.
        doCallback();
        return;
    }
    // The effect's picture moves onto the step and shows; its animator plays the step's state.
    if (engine::Image* picture = m_imgOddsAni.get()) {
        if (engine::Image* step = m_imgAryOdds[size_t(level)].get())
            picture->transform().setPosition(step->transform().position());
        picture->object().setActive(true);
        picture->setEnabled(true);
    }
    // Level 0 has no step before it. At level 2, step 1 turns grey while the effect plays on step
    // 2.
    if (level > 0)
        if (engine::Image* before = m_imgAryOdds[size_t(level - 1)].get()) before->setColor(kGrey);
    fx->setEnabled(true);
    // Set before the state starts, so that the end report is accepted by `onOddsShowEnd`.
    m_bShowing = true;
    fx->Play(m_sAryOddsAniPreName[size_t(level)], 0, 0);
}

void COddsBar::onOddsShowEnd() {
    // A repeated end report is dropped; otherwise one effect could raise the level twice.
    if (!m_bShowing) return;
    m_bShowing = false;
    const int level = m_iOddsLevel_;
    if (level < static_cast<int>(m_imgAryOdds.size()))
        if (engine::Image* step = m_imgAryOdds[size_t(level)].get()) {
            // The lit picture is optional: without one the step keeps its sprite and only gets its
            // tint back.
            if (size_t(level) < m_sprAryOddsFX.size() && m_sprAryOddsFX[size_t(level)]) {
                step->setSprite(m_sprAryOddsFX[size_t(level)].shared());
                step->setNativeSize();
            }
            step->setColor(kWhite);
        }
    // The level stops at the last step: with eight steps it runs from 0 to 7 and stays at 7, so a
    // further `oddsUp` plays the last effect again. With no steps it stays 0.
    if (m_iOddsLevel_ < static_cast<int>(m_imgAryOdds.size()) - 1) ++m_iOddsLevel_;
    if (engine::Animator* fx = m_aniOddsFX.get()) fx->setEnabled(false);
    if (engine::Image* picture = m_imgOddsAni.get()) picture->object().setActive(false);
    // Comes last, when level and flag are settled, because the callback may call `oddsUp` again.
    doCallback();
}

// Empties the slot before the call, so a callback that starts the next step can store a new one.
void COddsBar::doCallback() {
    base::Callback<> done = std::move(m_Callback);
    m_Callback = {};
    done();
}

// The animator stays enabled and `m_bShowing` stays set, so the effect goes on from the same point
// when the speed returns to 1.
void COddsBar::pauseAnimation() {
    if (engine::Animator* fx = m_aniOddsFX.get()) fx->setSpeed(0);
}

void COddsBar::unPauseAnimation() {
    if (engine::Animator* fx = m_aniOddsFX.get()) fx->setSpeed(1);
}

}  // namespace Bonus03

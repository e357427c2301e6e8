/*
 * Runs a float tween from 0 to 1 and lets at turn each fraction into a 64-bit amount. The ends are
 * read on every update, so changing them needs no new tween, while a new duration makes the next
 * restart build one through make.
 */
#include "engine/tween/LongValue.h"

#include <cmath>

#include "engine/tween/Tweens.h"

namespace engine::tween {

LongValue::LongValue(TweenOwner owner, int64_t start, int64_t end, float seconds, std::function<void(int64_t)> update)
    : m_owner(std::move(owner)), m_start(start), m_end(end), m_seconds(seconds), m_update(std::move(update)) {
    make();
}

// The tween's callback captures this, so it must not outlive the object.
LongValue::~LongValue() {
    m_tween.kill();
}

int64_t LongValue::at(float fraction) const {
    // Eases that overshoot are cut off at both ends here.
    if (fraction >= 1) return m_end;
    if (fraction <= 0) return m_start;
    const double span = double(m_end) - double(m_start);
    return m_start + static_cast<int64_t>(std::llround(span * double(fraction)));
}

// Passes the stored ease and loops on again, since a new tween knows nothing of the old one's
// settings.
void LongValue::make() {
    m_tween.kill();
    m_tween = value(m_owner, 0, 1, m_seconds, [this](float fraction) { m_update(at(fraction)); })
                  .setEase(m_ease)
                  .setLoops(m_loops, m_loopType)
                  .setAutoKill(false);
    m_remake = false;
}

void LongValue::setDuration(float seconds) {
    if (seconds == m_seconds) return;
    m_seconds = seconds;
    m_remake = true;
}

void LongValue::setEase(Ease ease) {
    m_ease = ease;
    m_tween.setEase(ease);
}

void LongValue::setLoops(int loops, LoopType type) {
    m_loops = loops;
    m_loopType = type;
    m_tween.setLoops(loops, type);
}

void LongValue::restart() {
    if (m_remake)
        make();
    else
        m_tween.restart();
}

void LongValue::pause() {
    m_tween.pause();
}

void LongValue::play() {
    m_tween.play();
}

void LongValue::kill() {
    m_tween.kill();
}

bool LongValue::playing() const {
    return m_tween.isPlaying();
}

}  // namespace engine::tween

/*
 * Counts a shown number towards a target frame by frame. countTo sets up the run, Update advances
 * it, and finish ends it by time, by Skip or at once; write is the one place that changes m_iShown
 * and the display.
 */
#include "bonus/common/CountUpLabel.h"

#include <cmath>

#include "base/NumberFormat.h"
#include "bonus/BonusSoundMgr.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace Bonus {

void CountUpLabel::describe(engine::Type<CountUpLabel>& type) {
    type.field("m_text", &CountUpLabel::m_text)
        .field("m_digits", &CountUpLabel::m_digits)
        .field("m_sPrefix", &CountUpLabel::m_sPrefix)
        .method("Skip", &CountUpLabel::Skip);
}

std::string CountUpLabel::format(int64_t value) {
    return base::formatNumber(value, "N0");
}

void CountUpLabel::setSound(BonusSoundMgr* sounds, std::string name) {
    m_sounds = sounds;
    m_sSound = std::move(name);
}

void CountUpLabel::write(int64_t value) {
    m_iShown = value;
    const std::string text = m_sPrefix + format(value);
    if (engine::Text* label = m_text.get()) label->setText(text);
    if (UITools::UIModifiedCharGenerator* digits = m_digits.get()) digits->ShowWords(text);
}

void CountUpLabel::show(int64_t value) {
    // The looped sound has to be stopped here, because this way out does not pass through finish.
    if (m_bRunning && m_sounds && !m_sSound.empty()) m_sounds->stopSound(m_sSound);
    m_bRunning = false;
    write(value);
}

void CountUpLabel::countTo(int64_t target, float seconds, engine::Ease ease, base::Callback<> done) {
    // Starts from the number on display, so a count begun during another goes on without a jump.
    m_iFrom = m_iShown;
    m_iTarget = target;
    m_fSeconds = seconds;
    m_fElapsed = 0;
    m_eEase = ease;
    m_done = std::move(done);
    m_bRunning = true;
    if (seconds <= 0) {
        finish();
        return;
    }
    if (m_sounds && !m_sSound.empty()) m_sounds->playSound(m_sSound, true);
}

void CountUpLabel::Skip() {
    if (m_bRunning) finish();
}

void CountUpLabel::Update() {
    if (!m_bRunning || m_bPaused) return;
    m_fElapsed += world().clock().deltaTime();
    if (m_fElapsed >= m_fSeconds) {
        finish();
        return;
    }
    const float t = engine::easeValue(m_eEase, m_fElapsed / m_fSeconds);
    // From 1000 to 2000 with an eased t of 0.25 this shows 1250. Doubles keep large differences
    // more exact than float would.
    write(m_iFrom + static_cast<int64_t>(std::llround(double(m_iTarget - m_iFrom) * double(t))));
}

void CountUpLabel::finish() {
    m_bRunning = false;
    // Writes the exact target, whatever the last eased step showed.
    write(m_iTarget);
    if (m_sounds && !m_sSound.empty()) m_sounds->stopSound(m_sSound);
    base::Callback<> done = std::move(m_done);
    m_done = {};
    done();
}

void CountUpLabel::OnDestroy() {
    if (m_bRunning && m_sounds && !m_sSound.empty()) m_sounds->stopSound(m_sSound);
}

}  // namespace Bonus

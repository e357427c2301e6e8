/*
 * Animates one value label through its scales: 0 when hidden, 0.8 over a coming cell, 1 while the
 * plane flies to it, and 0 again when closed. Each animation ends in the caller's callback, and
 * runs it at once when a needed part is missing, so a caller counting several labels is not left
 * waiting. The object stays active after closing and can be shown again with a new value and
 * position.
 */
#include "bonus/05/CGridNum.h"

#include <string>
#include <utility>

#include "bonus/BonusSoundMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace BonusGame05 {

namespace {
constexpr float kDropBelowCell = 20;  // The label settles this far below the cell's centre.
constexpr float kShownScale = 0.8f;   // Over the next cells.
constexpr float kGrowDelay = 0.4f;    // The plane is on its way before the label of its cell grows.
}  // namespace

void CGridNum::describe(engine::Type<CGridNum>& type) {
    type.required("m_rtfNum", &CGridNum::m_rtfNum)
        .required("m_uiMCGNum", &CGridNum::m_uiMCGNum)
        .field("m_rtfPop", &CGridNum::m_rtfPop)
        .field("m_goAddBG", &CGridNum::m_goAddBG)
        .field("m_goMultBG", &CGridNum::m_goMultBG)
        .field("m_fShowNumTime", &CGridNum::m_fShowNumTime);
}

// The pop transform is preferred because it carries the backing with the text; without it the text
// scales alone.
engine::Transform* CGridNum::textTransform() const {
    if (m_rtfPop) return m_rtfPop.get();
    return m_uiMCGNum ? &m_uiMCGNum->transform() : nullptr;
}

void CGridNum::init(engine::Ref<Bonus::BonusSoundMgr> sound) {
    m_SoundMgr = std::move(sound);
    object().setActive(false);
    // Only x and y go to 0; z stays 1 here and in each later scale.
    if (engine::Transform* text = textTransform()) text->setLocalScale({0, 0, 1});
}

void CGridNum::setGridInfo(EStarType kind, int value) {
    const bool multiply = kind == EStarType::MULT;
    if (m_uiMCGNum) m_uiMCGNum->ShowWords((multiply ? "X" : "+") + std::to_string(value));
    if (m_goAddBG) m_goAddBG->setActive(!multiply);
    if (m_goMultBG) m_goMultBG->setActive(multiply);
}

void CGridNum::showGridNum(glm::vec2 position, float delay, base::Callback<> callback) {
    engine::Transform* text = textTransform();
    if (!m_rtfNum || !text) {
        callback();
        return;
    }
    object().setActive(true);
    m_rtfNum->setAnchoredPosition(position);
    // A reused label starts from nothing again, at the cell's centre, before its delay begins.
    text->setLocalScale({0, 0, 1});
    m_seqNumShow.kill();
    m_seqNumShow = engine::tween::sequence(*this);
    // The sound waits for the delay, so a row of labels ticks one by one. Drop and growth then run
    // together: at y 100 the label settles at 80. With a delay of 0.25 and the default 0.2
    // seconds, the callback comes after 0.45 seconds.
    m_seqNumShow.appendInterval(delay)
        .appendCallback([this] {
            if (m_SoundMgr) m_SoundMgr->playSound("ngNum", false, false, 1);
        })
        .append(engine::tween::moveAnchoredAxis(*m_rtfNum, 1, position.y - kDropBelowCell, m_fShowNumTime)
                    .setEase(engine::Ease::OutBack))
        .join(engine::tween::scale(*text, glm::vec3(kShownScale, kShownScale, 1), m_fShowNumTime)
                  .setEase(engine::Ease::OutBack))
        .appendCallback([callback = std::move(callback)] { callback(); });
}

void CGridNum::scaleGridNum(base::Callback<> callback) {
    engine::Transform* text = textTransform();
    if (!text) {
        callback();
        return;
    }
    m_twNumScale.kill();
    // With the default time the growth ends 0.6 seconds after the call, 0.4 of it waiting.
    m_twNumScale = engine::tween::scale(*text, glm::vec3(1, 1, 1), m_fShowNumTime)
                       .setDelay(kGrowDelay)
                       .setEase(engine::Ease::InOutBack)
                       .onComplete([callback = std::move(callback)] { callback(); });
}

void CGridNum::closeGridNum(base::Callback<> callback) {
    engine::Transform* text = textTransform();
    if (!text) {
        callback();
        return;
    }
    // Growing and closing share one handle, so a growth still waiting in its delay is dropped and
    // the two never write the scale together.
    m_twNumScale.kill();
    m_twNumScale = engine::tween::scale(*text, glm::vec3(0, 0, 1), m_fShowNumTime)
                       .setEase(engine::Ease::InBack)
                       .onComplete([callback = std::move(callback)] { callback(); });
}

// The sequence's sound step uses this label, so no animation may outlive it.
void CGridNum::OnDestroy() {
    m_seqNumShow.kill();
    m_twNumScale.kill();
}

}  // namespace BonusGame05

/*
 * Draws the wheel button from the player's wait, turn count and speed-up flag. Start puts it in
 * INIT and refreshes everything; after that Update calls refreshTimer about once a second, which
 * reads the wait afresh and picks the mode. setUIMode turns a mode into visible parts and drives
 * CWheelEffect, which animates the icon only while the wheel is ready.
 */
#include "activities/entrance/CWheelEntrance.h"

#include <fmt/core.h>

#include "core/player/CPlayerMgr.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/effects/LoopedEffect.h"
#include "ui/effects/rotate.h"

namespace activities {

void CWheelEffect::describe(engine::Type<CWheelEffect>& type) {
    type.field("m_wheel", &CWheelEffect::m_wheel).field("m_wheelRotate", &CWheelEffect::m_wheelRotate);
}

void CWheelEffect::Awake() {
    // Emptied first, so that collecting again cannot list a particle system twice.
    m_aryWheelParticle.clear();
    engine::Object& root = m_wheel ? m_wheel->object() : object();
    for (engine::ParticleSystem* particles : root.getComponentsInChildren<engine::ParticleSystem>(true))
        m_aryWheelParticle.emplace_back(particles);
}

void CWheelEffect::SetOpenWheelEffect(bool on) {
    ui::switchLoopedEffect(m_wheel.get(), m_aryWheelParticle, on);
    if (ui::rotate* turning = m_wheelRotate.get()) {
        turning->setEnabled(on);
        // Turning is stopped at whatever angle it had reached, so the rotation is put back to
        // identity for the icon to stand upright.
        if (!on) turning->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    }
}

void CWheelEntrance::describe(engine::Type<CWheelEntrance>& type) {
    type.required("m_wheelBtn", &CWheelEntrance::m_wheelBtn)
        .required("m_charGenTimer", &CWheelEntrance::m_charGenTimer)
        .field("m_charSpeedupTimer", &CWheelEntrance::m_charSpeedupTimer)
        .field("m_TimerFrame", &CWheelEntrance::m_TimerFrame)
        .field("m_imgFreeSpin", &CWheelEntrance::m_imgFreeSpin)
        .field("m_aryLevelBar", &CWheelEntrance::m_aryLevelBar)
        .field("m_imageSpeedUp", &CWheelEntrance::m_imageSpeedUp)
        .field("m_wheelEffect", &CWheelEntrance::m_wheelEffect);
}

engine::Button* CWheelEntrance::wheelButton() const {
    return m_wheelBtn.get();
}

// Hours wrap at 24 and whole days go in front: 86,399 gives "23:59:59" and 90,061 gives
// "1.01:01:01".
std::string CWheelEntrance::sec2strHMS(uint32_t seconds) {
    const std::string time = fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    return seconds >= 86'400 ? fmt::format("{}.{}", seconds / 86'400, time) : time;
}

void CWheelEntrance::setUIMode(EuiMode mode) {
    // An unchanged mode does nothing, so the effect is not restarted each second. The field begins
    // as NULL_MODE, which lets the INIT from Start through.
    if (mode == m_eUIModeNow) return;
    m_eUIModeNow = mode;
    const bool counting = mode == EuiMode::TIME_NOR || mode == EuiMode::TIME_SPEEDUP;
    const bool ready = mode == EuiMode::TIME_UP || mode == EuiMode::NULL_MODE;
    if (engine::Text* text = m_charGenTimer.get()) text->object().setActive(mode == EuiMode::TIME_NOR);
    if (engine::Text* text = m_charSpeedupTimer.get()) text->object().setActive(mode == EuiMode::TIME_SPEEDUP);
    if (engine::Object* picture = m_imgFreeSpin.get()) picture->setActive(ready);
    if (engine::Object* frame = m_TimerFrame.get()) frame->setActive(counting);
    // This switches the image component, while refreshStatus switches its whole object; the offer
    // is seen only when both are on.
    if (engine::Image* offer = m_imageSpeedUp.get()) offer->setEnabled(counting);
    // INIT leaves the effect alone, since it is not yet known whether the wheel is ready.
    if (mode != EuiMode::INIT)
        if (CWheelEffect* effect = m_wheelEffect.get()) effect->SetOpenWheelEffect(ready);
}

uint32_t CWheelEntrance::secondsToWheel() {
    // The marker for "no figure yet" is turned into 0, so callers see a ready wheel rather than a
    // huge wait.
    const uint32_t wait = core::CPlayerMgr::instance()._iNextWheelSec();
    return wait == core::CPlayerMgr::kNoWheelYet ? 0 : wait;
}

void CWheelEntrance::refreshAll() {
    refreshStatus();
    refeshWheelTimes();
    refreshTimer();
}

void CWheelEntrance::refreshStatus() {
    const bool ready = secondsToWheel() == 0;
    if (engine::Object* picture = m_imgFreeSpin.get()) picture->setActive(ready);
    if (engine::Image* offer = m_imageSpeedUp.get()) offer->object().setActive(!ready);
}

void CWheelEntrance::refeshWheelTimes() {
    const uint32_t turns = core::CPlayerMgr::instance()._iWheelPlayCount();
    // With four turns the bars 0 to 3 are lit and the rest dark; more turns than bars simply light
    // them all.
    for (size_t i = 0; i < m_aryLevelBar.size(); ++i)
        if (engine::Object* pip = m_aryLevelBar[i].get()) pip->setActive(i < turns);
}

void CWheelEntrance::refreshTimer() {
    m_iNowSec = secondsToWheel();
    if (m_iNowSec == 0) {
        setUIMode(EuiMode::TIME_UP);
        refreshStatus();
        return;
    }
    m_sTime = sec2strHMS(m_iNowSec);
    updateUITimer(m_sTime, core::CPlayerMgr::instance()._bWheelSpeedUpMode());
}

void CWheelEntrance::updateUITimer(const std::string& text, bool speedUp) {
    // The text is written before the mode changes, so a timer that becomes visible already shows
    // the current wait.
    if (engine::Text* timer = (speedUp ? m_charSpeedupTimer : m_charGenTimer).get()) timer->setText(text);
    setUIMode(speedUp ? EuiMode::TIME_SPEEDUP : EuiMode::TIME_NOR);
}

void CWheelEntrance::Start() {
    setUIMode(EuiMode::INIT);
    refreshAll();
}

void CWheelEntrance::Update() {
    m_fTime += world().clock().deltaTime();
    if (m_fTime <= 1) return;
    // Subtracting rather than zeroing keeps the remainder: 1.02 leaves 0.02, so the ticks do not
    // drift.
    m_fTime -= 1;
    refreshTimer();
}

}  // namespace activities

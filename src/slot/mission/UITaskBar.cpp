/*
 * Shows progress towards a target as a fill, a rotation and a number, and animates it from one
 * percentage to another. setBarPercent stores the value with its target and jumps there, while
 * RunBarVaule changes only the value and starts a run that Update carries forward to the end
 * event. The target therefore has to be set before a run, since a zero target gives 0 percent.
 */
#include "slot/mission/UITaskBar.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "core/Hooks.h"
#include "core/stats/AttributionMgr.h"
#include "core/stats/AttributionTokens.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "slot/mission/CUILoadMissionIcon.h"
#include "slot/show/CButtonClick.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace slot {

void UITaskBar::describe(engine::Type<UITaskBar>& type) {
    type.required("m_imageBarPercent", &UITaskBar::m_imageBarPercent)
        .field("m_genertorNum", &UITaskBar::m_genertorNum)
        .field("m_missionIcon", &UITaskBar::m_missionIcon)
        .field("m_btnClick", &UITaskBar::m_btnClick)
        .field("m_transCircle", &UITaskBar::m_transCircle)
        .field("m_particleEffect", &UITaskBar::m_particleEffect);
}

void UITaskBar::Start() {
    // The click handler captures a Ref that it tests on each click, not a bare pointer to this
    // component.
    engine::Ref<UITaskBar> self(this);
    CButtonClick::SetButtonOnClick(
        m_btnClick.get(),
        [self] {
            if (self) self->onClick();
        },
        true);
}

void UITaskBar::onClick() {
    if (m_onEventClickBtn) m_onEventClickBtn(&object());
    if (!core::hooks().courseFinished()) {
        core::AttributionMgr::SendEvent(core::AttributionTokens::EventTokens::ClickGuideTeachingAutoSpinReady);
        core::AttributionMgr::StartWatchEvent(core::AttributionTokens::EventTokens::GuideTeachingAutoSpinPush);
    }
}

// Keeps the three displays in step, skipping those that are not assigned. A fraction of 0.5 gives
// a fill of 0.44 and a rotation of -156 degrees.
void UITaskBar::draw(float fraction, int32_t shownPercent) {
    if (m_imageBarPercent) m_imageBarPercent->setFillAmount(kFullFill * fraction);
    if (m_transCircle) m_transCircle->setLocalEulerAngles({0, 0, kFullTurn * fraction});
    if (m_genertorNum) m_genertorNum->ShowWords(std::to_string(shownPercent) + "%");
}

void UITaskBar::setBarPercent(int32_t _iCurrentVaule, int32_t _iTargetVaule) {
    // A refused pair leaves the stored values and the picture as they were. Equal values pass and
    // draw a full bar.
    if (_iTargetVaule < _iCurrentVaule) {
        base::log::write(base::LogType::Warning,
                         "當前值:" + std::to_string(_iCurrentVaule) + " 超過目標值:" + std::to_string(_iTargetVaule));
        return;
    }
    m_iCurrentVaule = _iCurrentVaule;
    m_iTargetVaule = _iTargetVaule;
    m_iCurrentPercent = percentOf(m_iCurrentVaule, m_iTargetVaule);
    // With both ends of the range equal, the next run starts from the percentage drawn here.
    m_iLastPercent = m_iCurrentPercent;
    draw(float(m_iCurrentPercent) / 100.0f, m_iCurrentPercent);
}

void UITaskBar::RunBarVaule(int32_t iCurrentVaule) {
    // An unchanged value still raises the end event, because UITaskUnit waits for one end from
    // each bar. The event then runs inside this call and not in a later Update.
    if (iCurrentVaule == m_iCurrentVaule) {
        m_eventRunTaskBarEnd.raise();
        return;
    }
    m_iCurrentVaule = iCurrentVaule;
    // m_iLastPercent is left alone here, as it is the point from which the run starts.
    m_iCurrentPercent = percentOf(m_iCurrentVaule, m_iTargetVaule);
    m_fBarTime = 0;
    m_bRunBar = true;
    if (m_particleEffect) m_particleEffect->Play();
}

void UITaskBar::Update() {
    if (!m_bRunBar) return;
    // The time is used before it is advanced, so the first frame draws the old percentage. From 20
    // to 50 percent, half a second in, p is 35.
    const float t = std::clamp(m_fBarTime / kRunSeconds, 0.0f, 1.0f);
    const float p = float(m_iLastPercent) + float(m_iCurrentPercent - m_iLastPercent) * t;
    m_fBarTime += world().clock().deltaTime();
    const int32_t shown = int32_t(std::floor(p));
    draw(float(shown) / 100.0f, shown);
    if (m_fBarTime < kRunSeconds) return;
    m_bRunBar = false;
    // The step above was drawn with the time before this frame, so the end state needs a draw of
    // its own.
    m_iLastPercent = m_iCurrentPercent;
    draw(float(m_iCurrentPercent) / 100.0f, m_iCurrentPercent);
    // A value of 12 for a target of 10 makes 120 percent; the display is held at 100 while
    // percent() still returns 120.
    if (_RunBar100Percent()) draw(1.0f, 100);
    // Raised last, when the run is closed and drawn, so that a listener may start the next run
    // from here.
    m_eventRunTaskBarEnd.raise();
}

void UITaskBar::reset() {
    // A run stopped here raises no end event. The stored values and percentages stay until
    // setBarPercent replaces them.
    m_bRunBar = false;
    if (m_imageBarPercent) m_imageBarPercent->setFillAmount(kFullFill);
}

void UITaskBar::setLoadIcon(const std::string& sLoadIcon) {
    if (m_missionIcon) m_missionIcon->setLoadMissionIcon(sLoadIcon);
}

void UITaskBar::AddEventLoadMissionIconEnd(base::Callback<engine::Object*> action) {
    if (m_missionIcon) m_missionIcon->AddEventLoadMissionEnd(std::move(action));
}

}  // namespace slot

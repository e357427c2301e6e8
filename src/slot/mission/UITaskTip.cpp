/*
 * Slides a text frame between a hidden place below and its open place at height 0. OpenTip and
 * SwitchTip set the direction in m_bOpenTip and restart m_fMoveTime, the progress from 0 to 1,
 * which Update then advances. A closed frame is switched off by reset.
 */
#include "slot/mission/UITaskTip.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace slot {

namespace {
constexpr float kHiddenDepth = -1.5f;  // frame heights below its open place
}

void UITaskTip::describe(engine::Type<UITaskTip>& type) {
    type.required("m_imageFrame", &UITaskTip::m_imageFrame)
        .required("m_textTip", &UITaskTip::m_textTip)
        .field("m_vec2DefaultSize", &UITaskTip::m_vec2DefaultSize);
}

void UITaskTip::reset() {
    m_bOpenTip = false;
    // Progress of 1 or more means at rest, so Update does nothing until a slide starts.
    m_fMoveTime = std::numeric_limits<float>::max();
    if (m_imageFrame) m_imageFrame->object().setActive(false);
}

void UITaskTip::setMissionTip(const std::string& sMissionTip) {
    if (m_textTip) m_textTip->setText(sMissionTip);
    if (m_imageFrame) {
        // The text is set first because its height is read here. A text 40 high with the default
        // size gives a frame of 74.
        const float height = m_vec2DefaultSize.y + (m_textTip ? m_textTip->preferredHeight() : 0.0f);
        m_imageFrame->transform().setSizeDelta({m_vec2DefaultSize.x, height});
    }
}

std::string UITaskTip::text() const {
    return m_textTip ? m_textTip->text() : std::string();
}

void UITaskTip::startSlide() {
    if (m_imageFrame) m_imageFrame->object().setActive(true);
    m_fMoveTime = 0;
}

void UITaskTip::OpenTip(bool bOpen) {
    // Asking for the present state starts no slide. Unlike SwitchTip, a change is accepted even
    // during a slide.
    if (m_bOpenTip == bOpen) return;
    startSlide();
    m_bOpenTip = bOpen;
}

void UITaskTip::SwitchTip() {
    if (sliding()) return;
    startSlide();
    m_bOpenTip = !m_bOpenTip;
}

void UITaskTip::Update() {
    if (!sliding() || !m_imageFrame) return;
    // Capped at 1 so that the frame lands exactly on its place after a long frame.
    m_fMoveTime = std::min(1.0f, m_fMoveTime + kSlideSpeed * world().clock().deltaTime());
    auto& frame = m_imageFrame->transform();
    // A frame 100 high hides at -150.
    const float hidden = kHiddenDepth * frame.sizeDelta().y;
    const float from = m_bOpenTip ? hidden : 0.0f;
    const float to = m_bOpenTip ? 0.0f : hidden;
    glm::vec3 at = frame.localPosition();
    at.y = from + (to - from) * m_fMoveTime;
    frame.setLocalPosition(at);
    if (m_fMoveTime < 1.0f) return;
    m_eventMoveToPosEnd.raise(this);
    // The flag is read after the event, so a tip that a listener has just reopened stays on.
    if (!m_bOpenTip) reset();
}

}  // namespace slot

/*
 * Fits a frame to its text by trying sizes: starting from the minimum, the frame grows until the
 * text's preferred height fits the text area, or until the maximum is reached and the mask and
 * scrollbars come on. `Awake` works out the growth step and ties the area to its parent's size, so
 * it has to run before the first `resize`. A new text leads to `resize` directly or, for the first
 * one, through a task that waits a frame.
 */
#include "ui/text/UITextScrollbar.h"

#include <algorithm>

#include "core/timers/CTaskRunner.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Scrollbar.h"

namespace UITools {

namespace {
constexpr int kMostSteps = 1000;  // A frame reaches its maximum long before; this only guards odd settings.
}

void UITextScrollbar::describe(engine::Type<UITextScrollbar>& type) {
    type.field("m_scrollrect", &UITextScrollbar::m_scrollrect)
        .field("m_recttf", &UITextScrollbar::m_recttf)
        .field("m_recttfText", &UITextScrollbar::m_recttfText)
        .field("m_text", &UITextScrollbar::m_text)
        .field("m_mask", &UITextScrollbar::m_mask)
        .field("m_recttfFrame", &UITextScrollbar::m_recttfFrame)
        .field("m_v2FrameMin", &UITextScrollbar::m_v2FrameMin)
        .field("m_v2FrameMax", &UITextScrollbar::m_v2FrameMax);
}

void UITextScrollbar::Awake() {
    const glm::vec2 d = m_v2FrameMax - m_v2FrameMin;
    const float f = m_text ? m_text->fontSize() : 0.0f;
    // The smaller extent grows by one font size a step and the other in proportion: both reach the maximum together.
    if (d.x > d.y) {
        // The default sizes leave 360 by 296 to grow; font size 24 gives steps of 360 * 24 / 296 =
        // 29.2 by 24, and both sides pass the maximum on step 13. The test for 0 keeps a side
        // without room out of the division.
        m_v2Aliquot = d.y <= 0 ? glm::vec2(f, d.y) : glm::vec2(d.x * f / d.y, f);
    } else {
        m_v2Aliquot = d.x <= 0 ? glm::vec2(d.x, f) : glm::vec2(f, d.y * f / d.x);
    }
    if (engine::Transform* area = m_recttf.get()) {
        const glm::vec2 size = area->rect().size;
        area->setAnchorMin({0, 0});
        area->setAnchorMax({1, 1});
        area->setPivot({0.5f, 0.5f});
        const glm::vec2 parent = area->parentTransform() ? area->parentTransform()->rect().size : size;
        // With stretched anchors this is the difference to the parent: 500 in 540 gives -40, so a
        // parent of 900 makes the area 860. The size was read first because moving the anchors
        // changes the rect.
        area->setSizeDelta(size - parent);
        area->setAnchoredPosition({0, 0});
    }
    if (engine::ScrollRect* scroll = m_scrollrect.get()) scroll->setMovementType(engine::MovementType::Clamped);
}

const std::string& UITextScrollbar::text() const {
    static const std::string none;
    return m_text ? m_text->text() : none;
}

void UITextScrollbar::text(const std::string& value) {
    engine::Text* label = m_text.get();
    if (!label) return;
    if (value == label->text() && !value.empty()) return;
    label->setText(value);
    // The first text waits a frame for the layout, on the shared runner: the area may still be inactive.
    if (m_bIsFirst) {
        core::CTaskRunner::getInstance().RunStartTask(resizeLater(this));
    } else {
        resize();
    }
}

engine::Task UITextScrollbar::resizeLater(engine::Ref<UITextScrollbar> self) {
    if (!self) co_return;
    if (self->m_bIsFirst) {
        co_await engine::nextFrame();
        // The component may be destroyed during the wait, so the reference is tested again.
        if (!self) co_return;
        self->m_bIsFirst = false;
    }
    self->resize();
}

glm::vec2 UITextScrollbar::_v2TextSpacingSize() const {
    return m_recttf ? m_recttf->rect().size : glm::vec2(0.0f);
}

void UITextScrollbar::backInPlace() {
    if (engine::Transform* content = m_recttfText.get()) content->setAnchoredPosition({0, 0});
}

void UITextScrollbar::setFrameSize(glm::vec2 size) {
    engine::Transform* frame = m_recttfFrame.get();
    if (!frame) return;
    frame->setSizeWithCurrentAnchors(0, size.x);
    frame->setSizeWithCurrentAnchors(1, size.y);
}

void UITextScrollbar::showScrollbars(bool on) {
    engine::ScrollRect* scroll = m_scrollrect.get();
    if (!scroll) return;
    for (engine::Scrollbar* bar : {scroll->horizontalScrollbar(), scroll->verticalScrollbar()}) {
        if (bar) bar->transform().setLocalScale(glm::vec3(on ? 1.0f : 0.0f));
    }
}

void UITextScrollbar::resize() {
    engine::Text* label = m_text.get();
    engine::Transform* frame = m_recttfFrame.get();
    engine::Transform* area = m_recttf.get();
    if (!label || !frame || !area) return;
    if (engine::RectMask2D* mask = m_mask.get()) mask->setEnabled(false);
    if (engine::Transform* content = m_recttfText.get()) content->setLocalPosition(glm::vec3(0.0f));
    // Starting from the minimum each time lets a shorter text shrink the frame again.
    setFrameSize(m_v2FrameMin);
    showScrollbars(false);
    for (int pass = 0; pass < kMostSteps; ++pass) {
        if (pass > 0) setFrameSize(frame->rect().size + m_v2Aliquot);
        const glm::vec2 size = frame->rect().size;
        // A side with step 0 may sit at its maximum from the start and must not end the growth of
        // the other.
        if ((size.x >= m_v2FrameMax.x && m_v2Aliquot.x != 0) || (size.y >= m_v2FrameMax.y && m_v2Aliquot.y != 0)) {
            if (engine::RectMask2D* mask = m_mask.get()) mask->setEnabled(true);
            showScrollbars(true);
            // The last step can overshoot, as 304 + 13 * 24 = 616 does against 600, so the exact
            // maximum is set.
            setFrameSize(m_v2FrameMax);
            break;
        }
        if (label->preferredHeight() <= area->rect().size.y) break;
    }
    engine::Transform& textRect = label->transform();
    // A preferred height of 150 in an area of 264 becomes 264; one of 900 stays 900 and scrolls.
    textRect.setSizeWithCurrentAnchors(1, std::max(label->preferredHeight(), area->rect().size.y));
}

}  // namespace UITools

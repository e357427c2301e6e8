/*
 * Moves a content rectangle behind a viewport by drag, wheel, scrollbars or code. Positions are
 * judged by comparing the content's bounds with the viewport's, both in the viewport's space:
 * `offsetFor` tells how far the content must go back to leave no gap. The pointer handlers set the
 * position at once, while `LateUpdate` adds gliding and the spring back, measures the drag's
 * speed, and then updates the bars and reports the change. `m_updatingBars` keeps the bars and the
 * content from driving each other in a circle.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

constexpr float kStopSpeed = 1.0f;  // Canvas units a second below which gliding ends.
constexpr float kUnitsPerWheelStep = 20.0f;

// Gives how far the content may show past the edge for a given pull. It grows ever more slowly and
// stays below the view size: a pull of 100 in a view of 400 gives (1 - 1 / 1.1375) * 400, about
// 48. The sign follows the pull.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`; `velocity` carries over between frames.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) without the call: for x = 1 it gives 1 / 2.715 = 0.368. It stays
    // between 0 and 1 for any positive step, so a long frame cannot make the spring burst.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or passed the target from the side it started on; it then lands
    // exactly there and stops, so there is no swing.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

}  // namespace

void ScrollRect::describe(Type<ScrollRect>& type) {
    type.field("m_content", &ScrollRect::m_content)
        .field("m_viewport", &ScrollRect::m_viewport)
        .field("m_horizontal", &ScrollRect::m_horizontal)
        .field("m_vertical", &ScrollRect::m_vertical)
        .field("m_movementType", &ScrollRect::m_movementType)
        .field("m_elasticity", &ScrollRect::m_elasticity)
        .field("m_inertia", &ScrollRect::m_inertia)
        .field("m_decelerationRate", &ScrollRect::m_decelerationRate)
        .field("m_scrollSensitivity", &ScrollRect::m_scrollSensitivity)
        .field("m_horizontalScrollbar", &ScrollRect::m_horizontalScrollbar)
        .field("m_verticalScrollbar", &ScrollRect::m_verticalScrollbar)
        .field("m_autoHideBars", &ScrollRect::m_autoHideBars)
        .field("m_onValueChanged", &ScrollRect::m_onValueChanged);
}

Scrollbar* ScrollRect::horizontalScrollbar() const {
    return m_horizontalScrollbar.get();
}

Scrollbar* ScrollRect::verticalScrollbar() const {
    return m_verticalScrollbar.get();
}

void ScrollRect::setScrollbars(Scrollbar* horizontal, Scrollbar* vertical) {
    m_horizontalScrollbar = horizontal;
    m_verticalScrollbar = vertical;
}

Transform* ScrollRect::content() const {
    return m_content.get();
}

void ScrollRect::setContent(Transform* content) {
    m_content = content;
}

Transform* ScrollRect::viewport() const {
    // Without a viewport of its own the object's rectangle is the view.
    return m_viewport ? m_viewport.get() : &transform();
}

void ScrollRect::OnEnable() {
    if (Scrollbar* bar = m_horizontalScrollbar.get()) {
        bar->onValueChanged().addListener(base::Callback<float>(lifetime(), [this](float v) { onBarChanged(0, v); }));
    }
    if (Scrollbar* bar = m_verticalScrollbar.get()) {
        bar->onValueChanged().addListener(base::Callback<float>(lifetime(), [this](float v) { onBarChanged(1, v); }));
    }
    // Both are taken before the first frame, so that the place where the content already stands
    // counts neither as a movement nor as a change to report.
    if (m_content) m_previousPosition = m_content->anchoredPosition();
    m_reported = normalizedPosition();
    updateBars();
}

// Without this a drag cut off by disabling would go on, and an old glide would resume, on the next
// enable.
void ScrollRect::OnDisable() {
    m_dragging = false;
    m_velocity = glm::vec2(0.0f);
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
    const Rect r = viewport()->rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::contentBounds() const {
    const Transform* content = m_content.get();
    if (!content) return {};
    const Transform* view = viewport();
    // Starts inside out, so the first corner sets both ends. Going through the world corners takes
    // in any rotation or scale between content and viewport.
    Bounds b{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (const glm::vec3& corner : content->worldCorners()) {
        const glm::vec2 p(view->inverseTransformPoint(corner));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    const Bounds v = viewBounds();
    const glm::vec2 pivot = content->pivot();
    for (int a = 0; a < 2; ++a) {
        // Content smaller than the view is padded to the view's size, shared out by its pivot, so
        // the callers need no special case. Content 300 high in a view of 400 with pivot y 1 gets
        // all 100 below it and so rests at the top.
        const float excess = v.size()[a] - b.size()[a];
        if (excess > 0) {
            b.min[a] -= excess * pivot[a];
            b.max[a] += excess * (1.0f - pivot[a]);
        }
    }
    return b;
}

// `delta` is a move not yet made, so callers can test a position before setting it. Zero means
// that no gap would show, or that movement is unrestricted.
glm::vec2 ScrollRect::offsetFor(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (m_movementType == MovementType::Unrestricted || !m_content) return offset;
    const Bounds v = viewBounds();
    Bounds c = contentBounds();
    c.min += delta;
    c.max += delta;
    // The padded content is at least as large as the view, so only one side can gap at a time.
    // With the view's left edge at 0 and the content's at 30, the offset is -30.
    if (m_horizontal) {
        if (c.min.x > v.min.x) {
            offset.x = v.min.x - c.min.x;
        } else if (c.max.x < v.max.x) {
            offset.x = v.max.x - c.max.x;
        }
    }
    if (m_vertical) {
        if (c.max.y < v.max.y) {
            offset.y = v.max.y - c.max.y;
        } else if (c.min.y > v.min.y) {
            offset.y = v.min.y - c.min.y;
        }
    }
    return offset;
}

void ScrollRect::setContentPosition(glm::vec2 anchored) {
    Transform* content = m_content.get();
    if (!content) return;
    const glm::vec2 current = content->anchoredPosition();
    // An axis that does not scroll keeps its present value, whatever the caller worked out for it.
    if (!m_horizontal) anchored.x = current.x;
    if (!m_vertical) anchored.y = current.y;
    if (anchored != current) content->setAnchoredPosition(anchored);
}

glm::vec2 ScrollRect::normalizedPosition() const {
    if (!m_content) return glm::vec2(0.0f);
    const Bounds v = viewBounds(), c = contentBounds();
    glm::vec2 out;
    for (int a = 0; a < 2; ++a) {
        const float hidden = c.size()[a] - v.size()[a];
        // 0 shows the left or bottom end, 1 the right or top. A view from 0 to 400 over content
        // from -150 to 850 hides 600 and gives 150 / 600 = 0.25. Content that fits has nothing to
        // divide by and gives just 0 or 1.
        out[a] = hidden <= 0 ? (v.min[a] > c.min[a] ? 1.0f : 0.0f) : (v.min[a] - c.min[a]) / hidden;
    }
    return out;
}

void ScrollRect::setNormalizedPosition(glm::vec2 position) {
    setNormalizedAxis(0, position.x);
    setNormalizedAxis(1, position.y);
}

void ScrollRect::setNormalizedAxis(int axis, float value) {
    Transform* content = m_content.get();
    if (!content) return;
    const Bounds v = viewBounds(), c = contentBounds();
    const float hidden = c.size()[axis] - v.size()[axis];
    // The inverse of `normalizedPosition`: with 600 hidden and the view starting at 0, a value of
    // 0.5 wants the content's low edge at -300.
    const float wantedMin = v.min[axis] - value * hidden;
    glm::vec2 anchored = content->anchoredPosition();
    const float move = wantedMin - c.min[axis];
    // Tiny moves are dropped, so rounding between a bar's value and the position does not shift
    // the content again.
    if (std::abs(move) < 0.001f) return;
    anchored[axis] += move;
    content->setAnchoredPosition(anchored);
    // A jump ends the glide on this axis. Recording the new position as the previous one keeps
    // `LateUpdate` from taking the jump for drag speed.
    m_velocity[axis] = 0;
    m_previousPosition = anchored;
    updateBars();
    reportIfMoved();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    m_velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!isActiveAndEnabled() || !m_content) return;
    // From the press, so that the content stays under the finger once the drag starts.
    const std::optional<glm::vec2> local = screenToLocal(*viewport(), data.pressPosition);
    // With no point to start from, `m_dragging` stays false and the `OnDrag` calls that follow do
    // nothing.
    if (!local) return;
    m_pointerStart = *local;
    m_contentStart = m_content->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!m_dragging || !isActiveAndEnabled() || !m_content) return;
    const std::optional<glm::vec2> local = screenToLocal(*viewport(), data.position);
    if (!local) return;
    // Worked out from the start of the drag, not from the last event, so errors and rubber
    // resistance do not add up and the content returns with the pointer.
    glm::vec2 position = m_contentStart + (*local - m_pointerStart);
    const glm::vec2 offset = offsetFor(position - m_content->anchoredPosition());
    // First puts the content right at the edge; elastic movement then lets part of the pull back
    // out. Pulled 100 too far in a view of 400, it shows about 48 past the edge.
    position += offset;
    if (m_movementType == MovementType::Elastic) {
        const glm::vec2 view = viewBounds().size();
        for (int a = 0; a < 2; ++a) {
            if (offset[a] != 0) position[a] -= rubberDelta(offset[a], view[a]);
        }
    }
    setContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is kept, as `LateUpdate` glides on with it.
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!isActiveAndEnabled() || !m_content) return;
    glm::vec2 delta = data.scrollDelta * kUnitsPerWheelStep * m_scrollSensitivity;
    delta.y = -delta.y;  // Away from the user shows what is above.
    // A list that only scrolls vertically also follows a mostly sideways wheel or swipe.
    if (m_vertical && !m_horizontal && std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    glm::vec2 position = m_content->anchoredPosition() + delta;
    // Only clamped movement is held at the edge here; elastic content may overshoot and is drawn
    // back by `LateUpdate`.
    if (m_movementType == MovementType::Clamped) position += offsetFor(position - m_content->anchoredPosition());
    setContentPosition(position);
}

void ScrollRect::LateUpdate() {
    Transform* content = m_content.get();
    if (!content) return;
    const float dt = world().clock().unscaledDeltaTime();
    const glm::vec2 offset = offsetFor(glm::vec2(0.0f));
    if (!m_dragging && dt > 0 && (offset != glm::vec2(0.0f) || m_velocity != glm::vec2(0.0f))) {
        glm::vec2 position = content->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // Past the edge the spring takes over from gliding, even with inertia off, and starts
            // from the glide's speed.
            if (m_movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = m_velocity[a];
                position[a] = smoothDamp(position[a], position[a] + offset[a], speed, m_elasticity, dt);
                m_velocity[a] = std::abs(speed) < kStopSpeed ? 0 : speed;
            } else if (m_inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.1, a speed of 1000 falls to 100 in a second.
                m_velocity[a] *= std::pow(m_decelerationRate, dt);
                if (std::abs(m_velocity[a]) < kStopSpeed) m_velocity[a] = 0;
                position[a] += m_velocity[a] * dt;
            } else {
                m_velocity[a] = 0;
            }
        }
        if (m_movementType == MovementType::Clamped) position += offsetFor(position - content->anchoredPosition());
        setContentPosition(position);
    }
    if (m_dragging && m_inertia && dt > 0) {
        const glm::vec2 fresh = (content->anchoredPosition() - m_previousPosition) / dt;
        // Smooths the speed over several frames: a frame of 0.02 s takes in 20% of the new value,
        // and one of 0.1 s or more takes all of it. Holding still before letting go thus lets the
        // speed die away.
        m_velocity += (fresh - m_velocity) * std::min(1.0f, dt * 10.0f);
    }
    // Must follow the speed measurement above, which needs last frame's position.
    m_previousPosition = content->anchoredPosition();
    updateBars();
    reportIfMoved();
}

void ScrollRect::updateBars() {
    if (m_updatingBars || !m_content) return;
    m_updatingBars = true;
    const Bounds v = viewBounds(), c = contentBounds();
    const glm::vec2 position = normalizedPosition();
    Scrollbar* bars[2] = {m_horizontalScrollbar.get(), m_verticalScrollbar.get()};
    for (int a = 0; a < 2; ++a) {
        if (!bars[a]) continue;
        // The handle's share of the bar is the visible share of the content: 400 of 1000 gives
        // 0.4.
        bars[a]->setSize(c.size()[a] > 0 ? std::clamp(v.size()[a] / c.size()[a], 0.0f, 1.0f) : 1.0f);
        bars[a]->setValueWithoutNotify(position[a]);
        // The half unit of slack keeps rounding from showing a bar for content that just fits.
        if (m_autoHideBars) bars[a]->object().setActive(c.size()[a] > v.size()[a] + 0.5f);
    }
    m_updatingBars = false;
}

void ScrollRect::onBarChanged(int axis, float value) {
    // Changes that `updateBars` itself causes must not move the content.
    if (m_updatingBars) return;
    setNormalizedAxis(axis, value);
}

void ScrollRect::reportIfMoved() {
    const glm::vec2 now = normalizedPosition();
    if (m_reported && glm::all(glm::lessThan(glm::abs(*m_reported - now), glm::vec2(1e-5f)))) return;
    // Stored before the listeners run, so one that scrolls again is compared with this position,
    // not with the older one.
    m_reported = now;
    m_onValueChanged.invoke(*this, now);
}

}  // namespace engine

/*
 * Answers what size an object wants along an axis, and whether a layout should leave it out, by
 * asking its enabled components through ILayoutElement and ILayoutIgnorer. The size queries share
 * pick, which settles disagreement between components.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace engine::layout {
namespace {

float pick(const Object& object, float (ILayoutElement::*getter)() const, float fallback) {
    float best = fallback;
    int bestPriority = -1 << 30;
    for (const auto& component : object.components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        if (!element || !component->enabled()) continue;
        const float value = (element->*getter)();
        // Skipped before priorities are compared, so an element without an opinion cannot mask one
        // of lower priority.
        if (value < 0) continue;
        const int priority = element->layoutPriority();
        // Priority beats size: 40 at priority 1 replaces 100 at priority 0, while at equal
        // priority 40 and 100 give 100.
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return best;
}

}  // namespace

float minSize(const Object& object, int axis) {
    return pick(object, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0);
}

float preferredSize(const Object& object, int axis) {
    const float preferred =
        pick(object, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0);
    // A minimum of 50 with a preferred size of 30 gives 50, so callers may rely on preferred >=
    // minimum.
    return std::max(minSize(object, axis), preferred);
}

float flexibleSize(const Object& object, int axis) {
    return pick(object, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0);
}

// One enabled ignorer that says yes is enough, whatever the others answer.
bool ignored(const Object& object) {
    for (const auto& component : object.components()) {
        auto* ignorer = dynamic_cast<ILayoutIgnorer*>(component.get());
        if (ignorer && component->enabled() && ignorer->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace engine::layout

namespace engine {

void RectOffset::describe(Type<RectOffset>& type) {
    type.field("m_left", &RectOffset::m_left)
        .field("m_right", &RectOffset::m_right)
        .field("m_top", &RectOffset::m_top)
        .field("m_bottom", &RectOffset::m_bottom);
}

}  // namespace engine

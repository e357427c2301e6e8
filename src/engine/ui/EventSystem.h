#pragma once
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Raycast.h"

namespace engine {

/// The nearest object from `start` up the tree with an active and enabled component implementing `H`, or null.
template <class H>
Object* handlerOf(Object* start) {
    for (Object* at = start; at; at = at->parent()) {
        if (!at->activeInHierarchy()) continue;
        for (const auto& component : at->components()) {
            if (dynamic_cast<H*>(component.get()) && component->enabled()) return at;
        }
    }
    return nullptr;
}

/// Calls `fn` on every component of `target` implementing `H` (active and enabled ones, unless `evenDisabled`), each
/// call an error boundary. Returns whether any ran.
template <class H, class F>
bool executeOn(Object* target, F&& fn, bool evenDisabled = false) {
    if (!target || (!evenDisabled && !target->activeInHierarchy())) return false;
    std::vector<H*> handlers;
    for (const auto& component : target->components()) {
        auto* handler = dynamic_cast<H*>(component.get());
        if (handler && (evenDisabled || component->enabled())) handlers.push_back(handler);
    }
    const Ref<Object> alive(target);
    for (H* handler : handlers) {
        if (!alive) break;
        try {
            fn(*handler);
        } catch (const std::exception& e) {
            base::log::exception(e);
        }
    }
    return !handlers.empty();
}

/// Turns the pointer's samples into pointer events, keeps the selected object, and runs the interface's frame work:
/// canvases placed and layouts rebuilt before drawing. One lives in the persistent scene; it starts the input's frame
/// (`Input::beginFrame`) in the input phase, after the hooks that feed it (order below 100).
class EventSystem : public Component {
public:
    static void describe(Type<EventSystem>& type);
    static EventSystem* current();

    /// Screen pixels the pointer must move from the press before a drag begins.
    float dragThreshold() const { return m_dragThreshold; }
    void setDragThreshold(float pixels) { m_dragThreshold = pixels; }

    Object* selectedObject() const { return m_selected.get(); }
    /// Deselects the previous object (its end of editing runs now), then selects `object`.
    void setSelectedObject(Object* object);
    const PointerEventData& pointer() const { return m_pointer; }
    bool pointerOver(const Object& object) const;

    /// The input phase's work, for callers that run frames by hand.
    void processInput();
    /// Places root canvases and rebuilds their layouts (the layout phase).
    static void updateCanvases();

    // For the drive tool and journeys.
    /// The object a press and release at the point would click (the click handler of the topmost hit), or null.
    static Object* clickTargetAt(glm::vec2 screenPoint);
    /// The object a drag from the point would move (the drag handler of the topmost hit), or null.
    static Object* dragTargetAt(glm::vec2 screenPoint);
    /// The screen point at the centre of an object's rectangle; none off any canvas.
    static std::optional<glm::vec2> screenCenterOf(const Object& object);
    /// The screen points of an object's rectangle's corners, in turn around it (turned and scaled as shown); none off
    /// any canvas.
    static std::optional<std::array<glm::vec2, 4>> screenCornersOf(const Object& object);
    /// Whether something else would take a click at the centre of `object` (covered, outside a mask, not a target).
    static bool isCovered(Object& object);
    /// How many clicks have reached a handler that takes them (a control that is interactable, or a plain click
    /// handler) since the process began: a press and release that the count does not see did nothing.
    static uint64_t clicksTaken();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void processSample(const PointerSample& sample);
    void press(Object* hit);
    void release(Object* hit);
    void drag();
    void hover(Object* hit);

    float m_dragThreshold = 10.0f;
    Ref<Object> m_selected;
    PointerEventData m_pointer;
};

}  // namespace engine

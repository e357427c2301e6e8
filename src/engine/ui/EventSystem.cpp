/*
 * Drives pointer input and canvas layout through two world hooks. In the input phase
 * `processInput` replays the pointer samples in order; each is hit-tested once and passed on to
 * hover, press, drag or release. These share `m_pointer`: press fills in the click, press and drag
 * targets, drag may cancel the click, and release delivers what is left and clears them. In the
 * layout phase `updateCanvases` places root canvases before it rebuilds their layouts. Presses,
 * clicks, drags and scrolls go to the nearest ancestor with a matching handler, while enter and
 * exit go to a chain of objects.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// After the hooks that feed the input (the app loop's window events).
constexpr int kInputOrder = 100;

uint64_t& clickCount() {
    static uint64_t count = 0;  // The engine thread's alone.
    return count;
}

std::vector<EventSystem*>& systems() {
    // The last one to wake is current; when it is destroyed, the one before it takes over again.
    static std::vector<EventSystem*> list;
    return list;
}

Object* topHit(glm::vec2 screenPoint) {
    std::vector<RaycastHit> hits = raycastAll(screenPoint);
    return hits.empty() ? nullptr : &hits.front().graphic->object();
}

}  // namespace

void EventSystem::describe(Type<EventSystem>& type) {
    type.field("m_dragThreshold", &EventSystem::m_dragThreshold);
}

EventSystem* EventSystem::current() {
    return systems().empty() ? nullptr : systems().back();
}

void EventSystem::Awake() {
    systems().push_back(this);
    world().addPhaseHook(Phase::Input, base::Callback<>(lifetime(), [this] { processInput(); }), kInputOrder);
    world().addPhaseHook(Phase::Layout, base::Callback<>(lifetime(), [] { updateCanvases(); }));
}

void EventSystem::OnDestroy() {
    std::erase(systems(), this);
}

void EventSystem::setSelectedObject(Object* object) {
    if (m_selected.get() == object) return;
    Object* previous = m_selected.get();
    m_selected = object;
    // m_selected is already the new object when OnDeselect runs. That handler may select something
    // else, and the check below then skips an OnSelect that would come too late.
    executeOn<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); }, true);
    if (m_selected.get() == object) executeOn<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

bool EventSystem::pointerOver(const Object& object) const {
    for (Object* at = m_pointer.pointerEnter.get(); at; at = at->parent()) {
        if (at == &object) return true;
    }
    return false;
}

void EventSystem::processInput() {
    // Begins the input's frame even when this component is disabled, and before the samples are
    // read.
    Input::beginFrame();
    if (!isActiveAndEnabled()) return;
    for (const PointerSample& sample : Input::pointerSamples()) processSample(sample);
    if (Input::wheelDelta() != glm::vec2(0.0f)) {
        m_pointer.scrollDelta = Input::wheelDelta();
        Object* target = handlerOf<IScrollHandler>(topHit(m_pointer.position));
        executeOn<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(m_pointer); });
    }
    if (Object* selected = m_selected.get()) {
        executeOn<IUpdateSelectedHandler>(selected, [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
    }
}

void EventSystem::processSample(const PointerSample& sample) {
    m_pointer.delta = sample.position - m_pointer.position;
    m_pointer.position = sample.position;
    m_pointer.used = false;
    Object* hit = topHit(sample.position);
    switch (sample.kind) {
        case PointerSample::Kind::Down:
            // Hover comes first: a touch can go down with no move before it, and the object should
            // see enter before down.
            hover(hit);
            press(hit);
            break;
        case PointerSample::Kind::Move:
            hover(hit);
            drag();
            break;
        case PointerSample::Kind::Up:
            // A release can arrive at a new position with no move in between; the drag gets that
            // last step before it ends.
            if (m_pointer.delta != glm::vec2(0.0f)) drag();
            release(hit);
            hover(hit);
            break;
    }
}

void EventSystem::press(Object* hit) {
    PointerEventData& p = m_pointer;
    p.pressPosition = p.position;
    p.delta = glm::vec2(0.0f);
    p.eligibleForClick = true;
    p.dragging = false;
    p.rawPointerPress = hit;
    // A press elsewhere ends the selection first, so an input field's end of editing precedes what the press does.
    Object* selectable = handlerOf<ISelectHandler>(hit);
    if (selectable != m_selected.get()) setSelectedObject(nullptr);

    Object* pressed = handlerOf<IPointerDownHandler>(hit);
    p.pointerClick = handlerOf<IPointerClickHandler>(hit);
    // An object with a click handler but no down handler still becomes the pressed one, and so the
    // target of OnPointerUp.
    p.pointerPress = pressed ? pressed : p.pointerClick.get();
    p.pointerDrag = handlerOf<IDragHandler>(hit);
    executeOn<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    executeOn<IInitializePotentialDragHandler>(
        p.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

void EventSystem::release(Object* hit) {
    PointerEventData& p = m_pointer;
    Object* pressed = p.pointerPress.get();
    // Sent even if the object was disabled during the press, so it can leave its pressed state.
    executeOn<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p); }, true);
    Object* clickHere = handlerOf<IPointerClickHandler>(hit);
    Object* clicked = p.pointerClick.get();
    // Press and release must resolve to the same click handler: press on one button, release on
    // its neighbour, and neither is clicked.
    if (clicked && clicked == clickHere && p.eligibleForClick) {
        const Selectable* control = clicked->getComponent<Selectable>();
        // A control that is not interactable is left out of the count but still receives
        // OnPointerClick, so it must check for itself, as Dropdown does.
        if (!control || control->isInteractable()) ++clickCount();
        executeOn<IPointerClickHandler>(clicked, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    }
    if (p.dragging) {
        executeOn<IEndDragHandler>(p.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(p); }, true);
    }
    // Cleared last, because OnEndDrag is still handed these targets. With no drag target, later
    // moves leave drag() at once.
    p.pointerPress.reset();
    p.pointerClick.reset();
    p.rawPointerPress.reset();
    p.pointerDrag.reset();
    p.dragging = false;
    p.eligibleForClick = false;
}

void EventSystem::drag() {
    PointerEventData& p = m_pointer;
    Object* target = p.pointerDrag.get();  // Set only between a press and its release.
    if (!target) return;
    if (!p.dragging) {
        // With the default threshold of 10, a press at (100, 100) moved to (105, 105) is about 7
        // away and waits; (106, 108) is exactly 10 away and starts the drag.
        if (glm::distance(p.position, p.pressPosition) < m_dragThreshold) return;
        p.dragging = true;
        p.eligibleForClick = false;  // A drag is no tap.
        executeOn<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
    }
    // A drag that another object takes ends the press: no click follows.
    if (p.pointerPress.get() != target && p.pointerPress) {
        executeOn<IPointerUpHandler>(p.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p); }, true);
        // Without this, release() would send the same object a second OnPointerUp.
        p.pointerPress.reset();
        p.eligibleForClick = false;
    }
    executeOn<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(p); });
}

void EventSystem::hover(Object* hit) {
    PointerEventData& p = m_pointer;
    Object* old = p.pointerEnter.get();
    if (old == hit) return;
    // Exits up to the common ancestor, then enters down from it.
    Object* common = nullptr;
    // Moving from one button to its sibling in a panel finds the panel, which then gets neither
    // exit nor enter. With no hit, exits run up to the root.
    for (Object* a = old; a && !common; a = a->parent()) {
        if (hit && hit->isChildOf(*a)) common = a;
    }
    // Stored before the calls, so handlers that ask pointerOver() get the new state.
    p.pointerEnter = hit;
    for (Object* at = old; at && at != common; at = at->parent()) {
        executeOn<IPointerExitHandler>(at, [&](IPointerExitHandler& h) { h.OnPointerExit(p); }, true);
    }
    for (Object* at = hit; at && at != common; at = at->parent()) {
        executeOn<IPointerEnterHandler>(at, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
    }
}

void EventSystem::updateCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Canvas::all()) {
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) roots.push_back(canvas);
    }
    for (Canvas* root : roots) {
        root->updatePlacement();
        LayoutRebuilder::rebuildTree(root->object());
    }
}

uint64_t EventSystem::clicksTaken() {
    return clickCount();
}

Object* EventSystem::clickTargetAt(glm::vec2 screenPoint) {
    return handlerOf<IPointerClickHandler>(topHit(screenPoint));
}

Object* EventSystem::dragTargetAt(glm::vec2 screenPoint) {
    return handlerOf<IDragHandler>(topHit(screenPoint));
}

std::optional<glm::vec2> EventSystem::screenCenterOf(const Object& object) {
    const Transform& t = object.transform();
    return localToScreen(t, t.rect().center());
}

std::optional<std::array<glm::vec2, 4>> EventSystem::screenCornersOf(const Object& object) {
    const Transform& t = object.transform();
    const Rect local = t.rect();
    // Goes round the rectangle: for (0, 0) to (4, 2) the order is (0, 0), (4, 0), (4, 2), (0, 2).
    const std::array<glm::vec2, 4> corners{local.min(), glm::vec2(local.xMax(), local.yMin()), local.max(),
                                           glm::vec2(local.xMin(), local.yMax())};
    std::array<glm::vec2, 4> shown{};
    for (size_t i = 0; i < corners.size(); ++i) {
        const std::optional<glm::vec2> point = localToScreen(t, corners[i]);
        if (!point) return std::nullopt;
        shown[i] = *point;
    }
    return shown;
}

bool EventSystem::isCovered(Object& object) {
    const std::optional<glm::vec2> centre = screenCenterOf(object);
    if (!centre) return true;
    Object* receiver = clickTargetAt(*centre);
    // A receiver above or inside the object counts as reaching it: a label whose button takes the
    // click is not covered.
    return !receiver || !(receiver == &object || object.isChildOf(*receiver) || receiver->isChildOf(object));
}

}  // namespace engine

#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Ref.h"

namespace engine {

class Object;

/// What a pointer handler learns. Positions are screen pixels from the bottom-left.
struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};  // Since the previous pointer event.
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    Ref<Object> pointerEnter;     // The object under the pointer.
    Ref<Object> pointerPress;     // The handler that took the press.
    Ref<Object> rawPointerPress;  // The object hit by the press.
    Ref<Object> pointerDrag;      // The handler that takes drags.
    Ref<Object> pointerClick;     // The handler that a release there clicks.
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;  // A handler marks the event handled.
};

// Handler interfaces. A pointer event goes to the nearest object, from the one hit up the tree, with an active and
// enabled component implementing the interface; every such component on that object receives it.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
/// The release goes to the object that took the press, even when it was disabled or locked in between.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
/// At the press, on the object that would take a drag (scroll views stop gliding).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};
/// Selection (focus): an input field edits while selected.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
/// Each frame, on the selected object, after the pointer events.
class IUpdateSelectedHandler {
public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected() = 0;
};

}  // namespace engine

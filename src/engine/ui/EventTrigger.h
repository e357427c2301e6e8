#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick };

/// Maps pointer events on its object to stored method calls ("Type.Method"), for touch areas that are no button.
/// It takes no drags, so a drag still reaches a scroll view above a tap area. Handlers must not add entries.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    struct Entry {
        EventTriggerType m_eventID = EventTriggerType::PointerClick;
        UiEvent<> m_callback;
        static void describe(Type<Entry>& type);
    };
    static void describe(Type<EventTrigger>& type);

    std::vector<Entry>& triggers() { return m_triggers; }
    /// The entry of a kind, made when missing, for adding listeners from code.
    UiEvent<>& on(EventTriggerType type);

    void OnPointerEnter(PointerEventData&) override { raise(EventTriggerType::PointerEnter); }
    void OnPointerExit(PointerEventData&) override { raise(EventTriggerType::PointerExit); }
    void OnPointerDown(PointerEventData&) override { raise(EventTriggerType::PointerDown); }
    void OnPointerUp(PointerEventData&) override { raise(EventTriggerType::PointerUp); }
    void OnPointerClick(PointerEventData&) override { raise(EventTriggerType::PointerClick); }

private:
    void raise(EventTriggerType type);

    std::vector<Entry> m_triggers;
};

}  // namespace engine

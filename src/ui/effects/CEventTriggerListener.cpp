/*
 * Registers the listener as a kind of EventTrigger and gives each object one listener through Get,
 * so repeated calls reach the same callbacks.
 */
#include "ui/effects/CEventTriggerListener.h"

#include "engine/scene/Type.h"

namespace ui {

void CEventTriggerListener::describe(engine::Type<CEventTriggerListener>& type) {
    type.base<engine::EventTrigger>();
}

CEventTriggerListener& CEventTriggerListener::Get(engine::Object& object) {
    if (auto* listener = object.getComponent<CEventTriggerListener>()) return *listener;
    return object.addComponent<CEventTriggerListener>();
}

}  // namespace ui

#include "ui/effects/CEventTriggerListener.h"

namespace ui {

CEventTriggerListener& CEventTriggerListener::Get(engine::Object& object) {
    if (auto* listener = object.getComponent<CEventTriggerListener>()) return *listener;
    return object.addComponent<CEventTriggerListener>();
}

}  // namespace ui

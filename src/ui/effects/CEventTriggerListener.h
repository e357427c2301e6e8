#pragma once
#include <functional>

#include "engine/scene/Object.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/EventTrigger.h"

namespace ui {

/// Hands an object's pointer and selection events to callbacks that code sets, each given the object.
class CEventTriggerListener : public engine::EventTrigger,
                              public engine::ISelectHandler,
                              public engine::IUpdateSelectedHandler {
public:
    using VoidDelegate = std::function<void(engine::Object*)>;
    static void describe(engine::Type<CEventTriggerListener>& type);

    /// The object's listener, added when it has none.
    static CEventTriggerListener& Get(engine::Object& object);

    VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;

    void OnPointerEnter(engine::PointerEventData&) override { run(onEnter); }
    void OnPointerExit(engine::PointerEventData&) override { run(onExit); }
    void OnPointerDown(engine::PointerEventData&) override { run(onDown); }
    void OnPointerUp(engine::PointerEventData&) override { run(onUp); }
    void OnPointerClick(engine::PointerEventData&) override { run(onClick); }
    void OnSelect() override { run(onSelect); }
    void OnUpdateSelected() override { run(onUpdateSelect); }

private:
    void run(const VoidDelegate& callback) {
        if (callback) callback(&object());
    }
};

}  // namespace ui

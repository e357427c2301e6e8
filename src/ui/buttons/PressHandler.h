#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace ui {

/// Raises `OnPress` when a pointer goes down on its object: on the press, not on the release.
class PressHandler : public engine::Component, public engine::IPointerDownHandler {
public:
    using ButtonPressEvent = engine::UiEvent<>;
    static void describe(engine::Type<PressHandler>& type);

    void OnPointerDown(engine::PointerEventData&) override { OnPress.invoke(*this); }

    ButtonPressEvent OnPress;
};

}  // namespace ui

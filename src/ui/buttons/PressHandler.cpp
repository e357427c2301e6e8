/*
 * Registers the press event as a field under the name `OnPress`.
 */
#include "ui/buttons/PressHandler.h"

#include "engine/scene/Type.h"

namespace ui {

void PressHandler::describe(engine::Type<PressHandler>& type) {
    type.field("OnPress", &PressHandler::OnPress);
}

}  // namespace ui

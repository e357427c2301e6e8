/*
 * Registers no fields, as the component finds its image on its own object.
 */
#include "ui/effects/CAutoSetNetiveSize.h"

#include "engine/scene/Type.h"

namespace ui {

void CAutoSetNetiveSize::describe(engine::Type<CAutoSetNetiveSize>&) {}

}  // namespace ui

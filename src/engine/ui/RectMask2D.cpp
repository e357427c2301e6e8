/*
 * Registers no fields, as the mask has no settings.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/scene/Type.h"

namespace engine {

void RectMask2D::describe(Type<RectMask2D>&) {}

}  // namespace engine

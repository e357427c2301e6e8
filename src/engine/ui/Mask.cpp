/*
 * Registers the mask's one setting, whether its own graphic shows.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/Type.h"

namespace engine {

void Mask::describe(Type<Mask>& type) {
    type.field("m_showMaskGraphic", &Mask::m_showMaskGraphic);
}

}  // namespace engine

/*
 * Ties the component class to the name string under which it is registered.
 */
#include "games/041/Game041Types.h"

#include "engine/scene/Type.h"
#include "games/041/EffectLayer.h"

namespace GameService041 {

void registerGame041Types() {
    engine::registerType<EffectLayer>("GameService041::EffectLayer");
}

}  // namespace GameService041

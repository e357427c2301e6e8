/*
 * Looks the canvas up in Start, because describe names no field through which a scene could set
 * it.
 */
#include "games/041/EffectLayer.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace GameService041 {

void EffectLayer::describe(engine::Type<EffectLayer>&) {}

void EffectLayer::Start() {
    m_Canvas = object().getComponent<engine::Canvas>();
    if (!m_Canvas) return;
    m_Canvas->setOverrideSorting(true);
    m_Canvas->setSortingOrder(-1);
}

}  // namespace GameService041

/*
 * Converts a win display's world position into its root canvas's space and hands it to the game's
 * coin hook.
 */
#include "slot/show/CoinEruption.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "slot/Hooks.h"

namespace slot {

glm::vec2 screenPlaceOf(const engine::Transform& display) {
    engine::Canvas* canvas = display.object().getComponentInParent<engine::Canvas>(true);
    engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (!root) return glm::vec2(display.localPosition());
    return glm::vec2(root->transform().inverseTransformPoint(display.position()));
}

void eruptGameCoins(int64_t win, float seconds, const engine::Transform& display) {
    // Zero and negative wins raise no coins, so callers pass the amount unchecked.
    if (win > 0) hooks().showGameCoinEmissionAni(win, seconds, screenPlaceOf(display));
}

}  // namespace slot

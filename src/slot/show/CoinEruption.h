#pragma once
#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {
class Transform;
}

namespace slot {

/// Where a win display stands on the screen: reference pixels from the centre of its root canvas, which is what the
/// game coins take as their eruption point. A display's own local place says that only when its parent is the
/// screen's centre; machines put their popups under stages that sit lower or are scaled.
glm::vec2 screenPlaceOf(const engine::Transform& display);

/// The game coins of `win` burst from the win display over `seconds` and land on the floor below it.
void eruptGameCoins(int64_t win, float seconds, const engine::Transform& display);

}  // namespace slot

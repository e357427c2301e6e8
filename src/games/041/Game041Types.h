#pragma once

namespace GameService041 {

/// Registers machine 041's one component, "GameService041::EffectLayer".
void registerGame041Types();

}  // namespace GameService041

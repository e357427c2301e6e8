#pragma once

namespace GameService006 {

/// Registers game 006's components as "GameService006::...".
void registerGame006Types();

}  // namespace GameService006

#pragma once

namespace GameService012 {

/// Registers game 012's components as "GameService012::...".
void registerGame012Types();

}  // namespace GameService012

#pragma once

namespace GameService033 {

/// Registers game 033's components as "GameService033::...".
void registerGame033Types();

}  // namespace GameService033

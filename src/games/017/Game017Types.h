#pragma once

namespace GameService017 {

/// Registers game 017's components as "GameService017::...".
void registerGame017Types();

}  // namespace GameService017

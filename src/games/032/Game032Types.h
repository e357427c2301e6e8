#pragma once

namespace GameService032 {

/// Registers game 032's components as "GameService032::...".
void registerGame032Types();

}  // namespace GameService032

#pragma once

namespace GameService023 {

/// Registers game 023's components as "GameService023::...".
void registerGame023Types();

}  // namespace GameService023

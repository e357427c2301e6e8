#pragma once

namespace GameService007 {

/// Registers game 007's scene components under "GameService007::Name".
void registerGame007Types();

}  // namespace GameService007

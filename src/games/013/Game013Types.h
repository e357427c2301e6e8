#pragma once

namespace GameService013 {

/// Registers game 013's components and its cover shader.
void registerGame013Types();

}  // namespace GameService013

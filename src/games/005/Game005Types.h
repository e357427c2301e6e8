#pragma once

namespace GameService005 {

/// Registers game 005's components (its machines' scenes name them).
void registerGame005Types();

}  // namespace GameService005

#pragma once

namespace games {

/// Registers the components of every game in `src/games` (each game's `registerGameNNNTypes`): a game folder joins
/// by being there.
void registerGameTypes();

}  // namespace games

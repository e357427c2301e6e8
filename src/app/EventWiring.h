#pragma once

namespace app {

/// Connects the festival events, the lobby free-spin event and the machine trial.
void connectEvents();

}  // namespace app

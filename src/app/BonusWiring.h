#pragma once

namespace app {

/// Connects the machine framework's bonus hooks to the bonus host.
void connectBonus();

}  // namespace app

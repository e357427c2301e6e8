#pragma once

namespace app {

/// Machine mode, its ranks, the test list of machines and the settings: the main service's messages 17 and 253/17,
/// the service list and the player's stage reach them; the lobby root reopens machine mode after its games.
void connectMachineMode();

}  // namespace app

#pragma once

namespace app {

/// Connects friends, other players' pages and chat to the messages, the player records and the toolbar, and the
/// in-room social panel to main message 18 and the slot games' panel hooks.
void connectSocial();

}  // namespace app

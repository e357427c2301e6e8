#pragma once
#include <string>

namespace slot {

/// Files a machine's report of a figure that differs from the server's (a wallet, a win, a packet it cannot read):
/// the player's nickname and the game before the content, the trace as its stack trace; each distinct report once
/// per run.
void sendScoreError(const std::string& content, const std::string& trace);

}  // namespace slot

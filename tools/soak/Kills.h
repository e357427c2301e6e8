#pragma once
#include <string>

#include "Soak.h"

namespace soak {

/// Kills the client or the server at random moments `kills` times while the client spins in a machine. After each
/// kill both must start again from what they left on disk, the client as the same player, and the server's wallet
/// must hold every win the client was told of. Returns the exit status.
int runKills(const SoakOptions& options, int kills);

/// The client of a kill run, in a process of its own: signs in, enters the machine and spins until it is killed,
/// printing "player ID", "spin BET" as it presses and "confirmed COINS" with each result.
struct KilledClient {
    std::filesystem::path home;
    std::string gateway, assets, accounts;
};
int runKilledClient(const SoakOptions& options, const KilledClient& client);

}  // namespace soak

#pragma once
#include "server/accounts/Accounts.h"
#include "server/lobby/LobbyService.h"

namespace server::lobby {

/// Main messages 0 and 1 on 25000: a device guest's id ([0, 0]) and its login ([1, 0]), the login of an account of
/// the account service ([1, 2]), the binding of the logged-in player to an account's new type ([1, 3]) and of a
/// device guest to a social profile ([0, 101]). Every login checks its token; a refusal carries system message 3.
void registerLogin(LobbyService& lobby, accounts::Accounts& accounts);

/// Coins below which a player cannot afford the smallest bet of any machine, and is topped up at the next login.
inline constexpr int64_t kSmallestBet = 20;
/// The message of a refused login or binding: "You have been signed out. Please sign in again."
inline constexpr int kRefusedMessage = 3;

}  // namespace server::lobby

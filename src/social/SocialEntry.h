#pragma once
#include <string>

namespace Social {

/// Opens another player's page, as any list of players does: from the cached profile when it is fresh, else after
/// asking the server. The own id opens the own profile in the lobby and nothing inside a machine.
void openPlayerPage(const std::string& id);
/// Opens the chat room straight at the private conversation with that player (the nickname names a partner seen
/// for the first time).
void openPrivateChat(const std::string& id, const std::string& nickName);

}  // namespace Social

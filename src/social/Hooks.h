#pragma once
#include <memory>
#include <string>

#include "base/Event.h"

namespace Public {
class CFriendInfo;
}

namespace Social {

/// What this folder needs of the features built on top of it, or of neighbours not built yet; `src/app` connects
/// them. An unconnected hook means that feature does not exist, and the button that would reach it is hidden.
struct Hooks {
    /// Opens another player's page by id (no close callback).
    base::Event<std::string> showPlayerPage;
    /// Opens the chat at a private conversation with a player (id, nickname).
    base::Event<std::string, std::string> openPrivateChat;
    /// Asks the server to make the player a friend (when suggested or of no relation yet).
    base::Event<std::shared_ptr<Public::CFriendInfo>> sendAddFriend;
};

Hooks& hooks();  // one per process

}  // namespace Social

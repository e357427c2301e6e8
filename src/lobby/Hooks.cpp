#include "lobby/Hooks.h"

namespace Lobby {

Hooks& hooks() {
    // Never destroyed: managers held by other statics still unhook themselves as the process ends.
    static Hooks* instance = new Hooks;
    return *instance;
}

}  // namespace Lobby

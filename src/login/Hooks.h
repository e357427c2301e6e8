#pragma once
#include "base/Event.h"

namespace login {

/// What this folder needs of the folders built on top of it; `src/app/Wiring.cpp` connects them. An unconnected
/// hook means that feature does not exist.
struct Hooks {
    // The application's test mode, which the login scene's hidden test panel shows and switches.
    base::Query<bool> testMode{false};
    base::Event<bool> setTestMode;
    // The friends list: the suggested players are asked again after this login.
    base::Event<> clearSuggestedFriends;
};

Hooks& hooks();  // one per process

}  // namespace login

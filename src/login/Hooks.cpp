#include "login/Hooks.h"

namespace login {

Hooks& hooks() {
    // Never destroyed: managers held by other statics still unhook themselves as the process ends.
    static Hooks* instance = new Hooks;
    return *instance;
}

}  // namespace login

#include "social/Hooks.h"

namespace Social {

Hooks& hooks() {
    // Never destroyed: components held by other statics still unhook themselves as the process ends.
    static Hooks* instance = new Hooks;
    return *instance;
}

}  // namespace Social

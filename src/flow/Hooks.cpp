#include "flow/Hooks.h"

namespace flow {

Hooks& hooks() {
    // Never destroyed: managers held by other statics still unhook themselves as the process ends.
    static Hooks* instance = new Hooks;
    return *instance;
}

}  // namespace flow

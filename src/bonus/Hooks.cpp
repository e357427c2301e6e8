#include "bonus/Hooks.h"

namespace Bonus {

Hooks& hooks() {
    static Hooks* instance = new Hooks;  // Never destroyed, like the other folders' hooks.
    return *instance;
}

}  // namespace Bonus

/*
 * Builds the shared hooks on first use, whatever the static-initialisation order.
 */
#include "assets/Hooks.h"

namespace assets {

Hooks& hooks() {
    static Hooks instance;
    return instance;
}

}  // namespace assets

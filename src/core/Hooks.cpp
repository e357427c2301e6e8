/*
 * Holds the one hook table, built on first use.
 */
#include "core/Hooks.h"

namespace core {

Hooks& hooks() {
    static Hooks instance;
    return instance;
}

}  // namespace core

/*
 * Holds the one Hooks object, built on the first call.
 */
#include "ui/Hooks.h"

namespace ui {

Hooks& hooks() {
    static Hooks instance;
    return instance;
}

}  // namespace ui

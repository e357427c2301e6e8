#pragma once
#include "base/Event.h"

namespace slot {

/// What this folder needs of the folders built on top of it; `src/app/Wiring.cpp` connects them. An unconnected
/// hook means that feature does not exist.
struct Hooks {};

Hooks& hooks();  // one per process

}  // namespace slot

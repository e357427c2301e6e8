#pragma once

namespace slot {

/// Registers the machine framework's components by their qualified names.
void registerSlotTypes();

}  // namespace slot

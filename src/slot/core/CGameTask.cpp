/*
 * Leaves the type description of the abstract task panel empty.
 */
#include "slot/core/CGameTask.h"

#include "engine/scene/Type.h"

namespace slot {

void CGameTask::describe(engine::Type<CGameTask>&) {}

}  // namespace slot

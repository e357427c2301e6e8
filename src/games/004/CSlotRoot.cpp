/*
 * Places the cloned reel frame at its configured position; the columns and the effect parent come
 * from the fields registered here, not from a search.
 */
#include "games/004/CSlotRoot.h"

#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace GameService004 {

void CSlotRoot::describe(engine::Type<CSlotRoot>& type) {
    type.field("m_v3initPosition", &CSlotRoot::m_v3initPosition)
        .field("m_arySlotColumn", &CSlotRoot::m_arySlotColumn)
        .required("m_tfBonusFx", &CSlotRoot::m_tfBonusFx);
}

void CSlotRoot::init() {
    engine::placeAt(object(), m_v3initPosition);
}

}  // namespace GameService004

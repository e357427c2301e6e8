#include "games/004/CSlotRoot.h"

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace GameService004 {

void CSlotRoot::describe(engine::Type<CSlotRoot>& type) {
    type.field("m_v3initPosition", &CSlotRoot::m_v3initPosition)
        .field("m_arySlotColumn", &CSlotRoot::m_arySlotColumn)
        .required("m_tfBonusFx", &CSlotRoot::m_tfBonusFx);
}

void CSlotRoot::init() {
    transform().setLocalPosition(m_v3initPosition);
    transform().setLocalScale({1, 1, 1});
}

}  // namespace GameService004

#include "bonus/04/CFlowingPosition.h"

#include "engine/scene/Type.h"

namespace BonusGame04 {

void CFlowingPosition::describe(engine::Type<CFlowingPosition>& type) {
    type.field("m_tfSelf", &CFlowingPosition::m_tfSelf)
        .required("m_tfTarget", &CFlowingPosition::m_tfTarget)
        .field("m_imgTarget", &CFlowingPosition::m_imgTarget)
        .field("m_v3Offset", &CFlowingPosition::m_v3Offset);
    type.method("initShadow", &CFlowingPosition::initShadow);
}

}  // namespace BonusGame04

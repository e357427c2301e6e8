/*
 * Registers two members with the engine's type description, each under the text name given here.
 */
#include "flow/scenes/CGameSelectUnitGroup.h"

#include "engine/scene/Type.h"

namespace flow {

void CGameSelectUnitGroup::describe(engine::Type<CGameSelectUnitGroup>& type) {
    type.field("m_aryItem", &CGameSelectUnitGroup::m_aryItem)
        .field("m_iCurrentBarIdx", &CGameSelectUnitGroup::m_iCurrentBarIdx);
}

}  // namespace flow

/*
 * Registers the block's three references by name, marking none of them as required.
 */
#include "slot/panel/CBetBtns.h"

#include "engine/scene/Type.h"

namespace slot {

void CBetBtns::describe(engine::Type<CBetBtns>& type) {
    type.field("m_btnLeft", &CBetBtns::m_btnLeft)
        .field("m_btnRight", &CBetBtns::m_btnRight)
        .field("m_recttfBg", &CBetBtns::m_recttfBg);
}

}  // namespace slot

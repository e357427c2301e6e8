/*
 * Shows the number of free spins and a shine while free mode lasts.
 */
#include "slot/panel/UIFreeSpinTip.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace slot {

void UIFreeSpinTip::describe(engine::Type<UIFreeSpinTip>& type) {
    type.field("m_shinyEffect", &UIFreeSpinTip::m_shinyEffect)
        .required("m_charFreeSpinCount", &UIFreeSpinTip::m_charFreeSpinCount);
}

void UIFreeSpinTip::init() {
    object().setActive(false);
}

// Closing only ends the shine and clears the flag; the object stays visible until init hides it,
// which the panel calls right afterwards.
void UIFreeSpinTip::setFreeMode(bool bOpen) {
    m_bShowView = bOpen;
    if (bOpen) {
        object().setActive(true);
        setShinyEffect(true);
    } else {
        setShinyEffect(false);
    }
}

void UIFreeSpinTip::setFreeSpinCount(uint8_t byteSpinCount) {
    if (m_charFreeSpinCount) m_charFreeSpinCount->ShowWords(std::to_string(byteSpinCount));
}

void UIFreeSpinTip::setShinyEffect(bool bOpen) {
    // Compares with the current state first, so repeated calls do not switch the effect again.
    if (m_shinyEffect && m_shinyEffect->activeSelf() != bOpen) m_shinyEffect->setActive(bOpen);
}

}  // namespace slot

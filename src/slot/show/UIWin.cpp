/*
 * Writes the win amount to the counter's character generator as grouped digits, and does nothing
 * while no generator is bound.
 */
#include "slot/show/UIWin.h"

#include "base/NumberFormat.h"
#include "engine/scene/Type.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace slot {

void UIWin::describe(engine::Type<UIWin>& type) {
    type.required("m_charMoney", &UIWin::m_charMoney);
}

void UIWin::setTxtMoney(int32_t iWin) {
    if (m_charMoney) m_charMoney->ShowWords(base::formatNumber(int64_t(iWin), "N0"));
}

}  // namespace slot

/*
 * Shows the total won in free spins and offers the way back to the lobby. The total travels in a
 * static field: the opening call stores it, the dialog reads it when it starts, and closing clears
 * it.
 */
#include "slot/panel/UIFreeSpinCongeratulations.h"

#include "base/NumberFormat.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "slot/Hooks.h"
#include "slot/show/CButtonClick.h"
#include "ui/dialog/CGenerallyDialogView.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace slot {

void UIFreeSpinCongeratulations::describe(engine::Type<UIFreeSpinCongeratulations>& type) {
    type.field("m_btnOk", &UIFreeSpinCongeratulations::m_btnOk)
        .required("m_charWon", &UIFreeSpinCongeratulations::m_charWon)
        .field("m_dialogView", &UIFreeSpinCongeratulations::m_dialogView)
        .method("goTOLobby", &UIFreeSpinCongeratulations::goTOLobby);
}

void UIFreeSpinCongeratulations::openUIFreeSpinCongeratulation(uint32_t iScore) {
    // Stored before opening, since the dialog reads it in Start. If a dialog is already open, the
    // new total is kept but the text on screen stays as it was.
    m_iWonScore = iScore;
    if (!engine::SceneSingleton<UIFreeSpinCongeratulations>::live())
        ui::DialogViewSetUp::openFreeSpinCongeratulations();
}

void UIFreeSpinCongeratulations::Awake() {
    engine::SceneSingleton<UIFreeSpinCongeratulations>::claim(*this);
    // References set beforehand win; the search is only a fallback.
    if (!m_dialogView) m_dialogView = object().getComponent<ui::CGenerallyDialogView>();
    if (!m_btnOk) m_btnOk = object().getComponentInChildren<engine::Button>(true);
    engine::Ref<UIFreeSpinCongeratulations> self(this);
    CButtonClick::SetButtonOnClick(
        m_btnOk.get(),
        [self] {
            if (self) self->goTOLobby();
        },
        false);
}

void UIFreeSpinCongeratulations::Start() {
    // Widening to 64 bits keeps a total above the signed 32-bit range, such as 3000000000, from
    // turning negative.
    if (m_charWon) m_charWon->ShowWords(base::formatNumber(int64_t(m_iWonScore), "N0"));
    if (m_dialogView) m_dialogView->startShowDialog();
}

void UIFreeSpinCongeratulations::OnDestroy() {
    engine::SceneSingleton<UIFreeSpinCongeratulations>::release(*this);
    // Keeps wonScore from reporting an old total once the dialog is gone.
    m_iWonScore = 0;
}

// Without a game toolbar the press does nothing.
void UIFreeSpinCongeratulations::goTOLobby() {
    if (hooks().gameToolbarExists()) hooks().exitToLobby();
}

}  // namespace slot

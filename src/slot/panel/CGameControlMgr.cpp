/*
 * Connects the shared control panel to a single total-bet selector. The base panel's bet
 * operations are passed on to that selector, or skipped when there is none. The selector is made
 * with the other sub-panels and takes the core only later, when the panel starts.
 */
#include "slot/panel/CGameControlMgr.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "slot/panel/UITotalBet.h"

namespace slot {

// This panel's createSubPanels is empty, so waking makes no parts here; the part references
// registered by the base types are the way to supply them.
void CGameGemControlMgr::describe(engine::Type<CGameGemControlMgr>& type) {
    type.base<CGameControlMgr>();
}

void CGameControlMgr::describe(engine::Type<CGameControlMgr>& type) {
    type.base<CGameControlPanel>()
        .field("m_templateTotalBet", &CGameControlMgr::m_templateTotalBet)
        .field("m_v3UITotalBet", &CGameControlMgr::m_v3UITotalBet)
        .field("m_uitotalbet", &CGameControlMgr::m_uitotalbet);
}

// Callers must expect null: Mission has no button here, and a button whose part is absent gives
// null too.
engine::Button* CGameControlMgr::GetButton(EButtonType type) const {
    auto* buttons = m_uiallbutton.get();
    switch (type) {
        case EButtonType::SPIN:
            return buttons ? buttons->spinButton() : nullptr;
        case EButtonType::PLUS:
            return m_uitotalbet ? m_uitotalbet->plusButton() : nullptr;
        case EButtonType::SUB:
            return m_uitotalbet ? m_uitotalbet->minusButton() : nullptr;
        case EButtonType::INFO:
            return m_uiinfo ? m_uiinfo->button() : nullptr;
        case EButtonType::STOP:
            return buttons ? buttons->stopButton() : nullptr;
        case EButtonType::AUTOSTP:
            return buttons ? buttons->autoSpinButton() : nullptr;
        case EButtonType::CUSTOMIZE:
            return buttons ? buttons->customizeButton() : nullptr;
        case EButtonType::Mission:
            return nullptr;
    }
    return nullptr;
}

// Goes through SetWinMoney where setTotalWin goes through AddWinMoney. The counter then shows the
// amount read back from the core, not the argument.
void CGameControlMgr::fixTotalWin(int32_t money) {
    SetWinMoney(money);
    if (m_uiwin) m_uiwin->setTxtMoney(iWinMoney());
}

void CGameControlMgr::setBetGameState(bool bRunning) {
    if (m_uitotalbet) m_uitotalbet->setGameState(bRunning);
}

void CGameControlMgr::setMoneyText() {
    if (m_uitotalbet) m_uitotalbet->SetTextBetMoney();
}

void CGameControlMgr::createBetSelector() {
    engine::Object* made = createUnderBackground(m_templateTotalBet, m_v3UITotalBet);
    m_uitotalbet = made ? made->getComponent<UITotalBet>() : nullptr;
}

void CGameControlMgr::initBetSelector() {
    if (m_uitotalbet) m_uitotalbet->init(*this);
}

void CGameControlMgr::setBetFreeSpinMode(bool bOpen) {
    if (m_uitotalbet) m_uitotalbet->setFreeSpinMode(bOpen);
}

void CGameControlMgr::resetBetSelector() {
    if (m_uitotalbet) m_uitotalbet->reset();
}

}  // namespace slot

/*
 * Compares the client's wallet with the server's at the end of a spin. The game's result and the
 * bonus host's win are stored first, and the check then uses them. A gift bought during the spin
 * is allowed for, since the two wallets may differ by its cost.
 */
#include "slot/core/CScoreCorrection.h"

#include <chrono>
#include "lobbymap/levels/CGameMissionInfo.h"

#include "base/DateFormat.h"
#include "core/player/CPlayerMgr.h"
#include "core/util/CArrays.h"
#include "flow/dispatch/MainService.h"
#include "slot/Hooks.h"
#include "slot/core/CBuyGiftAmount.h"
#include "slot/core/CGameControlStructure.h"

namespace slot {

// m_lifetime is declared before m_bonusEnd, so it already exists when the callback is bound to it.
CScoreCorrection::CScoreCorrection(CBuyGiftAmount& giftAmount)
    : m_giftAmount(giftAmount), m_bonusEnd(m_lifetime, [this](int32_t win) { bonusEndcallback(win); }) {
    hooks().addBonusEndCall(m_bonusEnd);
    m_bRegistered = true;
}

CScoreCorrection::~CScoreCorrection() {
    DoDestory();
}

// The flag makes a second call harmless: an explicit call may come before the destructor's.
void CScoreCorrection::DoDestory() {
    if (!m_bRegistered) return;
    m_bRegistered = false;
    hooks().removeBonusEndCall(m_bonusEnd);
}

void CScoreCorrection::setGameResultInfo(const base::ByteArray& aryByte, uint32_t iServerFinalMoney,
                                         uint32_t iServerWin) {
    m_aryByteGameResult = aryByte;
    m_iServerFinalMoney = iServerFinalMoney;
    m_iServerWinMoney = iServerWin;
}

std::string CScoreCorrection::checkServerClientFinalScore(int32_t _iBetMoney) {
    ++m_iGamePlayCount;
    auto* core = CGameControlStructure::_gamecontrolstructure();
    const bool gem = core && core->_isGemMachineMode();
    const auto kind = m_giftAmount._Item();
    // The cost counts only if the gift was paid from the wallet being compared: money in either
    // mode, diamonds just in gem-machine mode.
    uint32_t giftCost = (kind == CBuyGiftAmount::eItem::Money || (gem && kind == CBuyGiftAmount::eItem::Diamond))
                            ? m_giftAmount._GiftCost()
                            : 0;
    const uint32_t wallet = core ? core->_iUseMoeny() : 0;
    if (giftCost != 0 && m_iServerFinalMoney == wallet) {
        // The server took the gift before this spin, while the spin was on its way: the spin's final wallet already
        // holds it, and the purchase's own final wallet is older than the spin's, so it is not applied after it.
        m_giftAmount.reset();
        giftCost = 0;
    }
    std::string text;
    // Adds the gift's cost back to the client's side. With a wallet of 900 and a gift of 100, a
    // server final of 1000 agrees; a server final of 900 was handled above by dropping the cost.
    if (m_iServerFinalMoney != wallet + giftCost) {
        text = "BET:" + std::to_string(_iBetMoney) + " GameCount:" + std::to_string(m_iGamePlayCount) +
               " [server] final:" + std::to_string(m_iServerFinalMoney) + " win:" + std::to_string(m_iServerWinMoney) +
               " [Client] final:" + std::to_string(wallet + giftCost) + " win:" + std::to_string(m_itempGameWin) +
               " BonusWin:" + std::to_string(m_iTempBonusWin) + " GetGiftCost:" + std::to_string(giftCost);
        if (m_aryByteGameResult) {
            const auto now = base::toLocalDateTime(std::chrono::system_clock::now());
            text += " [game]:" + core::CArrays::ToString(std::span<const uint8_t>(m_aryByteGameResult->bytes())) +
                    " ID:" + core::CPlayerMgr::instance()._sID() + " " + base::formatDate(now, "yyyy/MM/dd HH:mm:ss");
            if (core) core->_iUseMoeny(m_iServerFinalMoney);
        }
        flow::MainService::sendScoreErrorToGoogle(
            text, "GameNo:" + std::to_string(LobbyMap::CGameMissionInfo::_instance()._iCurrentGameNo()));
    }
    // Cleared whether or not the wallets agreed, so a later spin's report doesn't repeat this
    // bonus.
    m_iTempBonusWin = 0;
    return text;
}

}  // namespace slot

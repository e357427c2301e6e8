#include "slot/core/CBuyGiftAmount.h"

#include "base/Log.h"
#include "core/player/CPlayerMgr.h"
#include "flow/dispatch/CClientToServer.h"
#include "slot/core/CGameControlStructure.h"

namespace slot {

namespace {

constexpr int kGiftPurchase = 2;
constexpr int kRefused = 0;
constexpr int kSuccess = 1;
constexpr int kWhole = 11;  // 18, 2, result, kind, final (4), cost (3)

void setWallet(CBuyGiftAmount::eItem kind, uint32_t amount) {
    auto& player = core::CPlayerMgr::instance();
    if (kind == CBuyGiftAmount::eItem::Diamond) {
        player.set_iGamePoint(amount);
    } else {
        player.set_iMoney(amount);
    }
}

uint32_t wallet(CBuyGiftAmount::eItem kind) {
    auto& player = core::CPlayerMgr::instance();
    return kind == CBuyGiftAmount::eItem::Diamond ? player._iGamePoint() : player._iMoney();
}

}  // namespace

void CBuyGiftAmount::RevPlayerGiftSuccess(const base::ByteArray& data) {
    if (data.length() < 2 || data[1] != kGiftPurchase) return;
    if (data.length() > 2 && data[2] == kRefused) return;
    // A purchase's reply that cannot be read (cut short, of no known result or kind) may have been paid all the
    // same: the counts are asked again, so that the wallet comes to the server's.
    const int kind = data.length() > 3 ? data[3] : -1;
    if (data.length() < kWhole || data[2] != kSuccess || (kind != int(eItem::Money) && kind != int(eItem::Diamond))) {
        base::log::warn("room gift: a reply that cannot be read ({} bytes); the counts are asked again", data.length());
        flow::CClientToServer::sendToServer255();
        return;
    }
    base::ByteArray reader(data.bytes());
    reader.setPosition(4);
    m_byteBuyKind = eItem(kind);
    m_iBuyGiftFinalAmount = reader.readUInt(4);
    m_iBuyGiftCost = reader.readUInt(3);
    if (CGameControlStructure::isPlaying()) {
        setWallet(m_byteBuyKind, wallet(m_byteBuyKind) - m_iBuyGiftCost);
        m_bWaitFinalChage = true;
        return;
    }
    setWallet(m_byteBuyKind, m_iBuyGiftFinalAmount);
    m_bWaitFinalChage = false;
    m_iBuyGiftCost = 0;
}

void CBuyGiftAmount::UpdateFinalAmount() {
    if (m_bWaitFinalChage) setWallet(m_byteBuyKind, m_iBuyGiftFinalAmount);
    m_bWaitFinalChage = false;
    m_iBuyGiftCost = 0;
}

void CBuyGiftAmount::reset() {
    m_bWaitFinalChage = false;
    m_iBuyGiftCost = 0;
}

}  // namespace slot

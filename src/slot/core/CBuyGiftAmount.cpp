#include "slot/core/CBuyGiftAmount.h"

#include "base/Log.h"
#include "core/player/CPlayerMgr.h"
#include "slot/core/CGameControlStructure.h"

namespace slot {

namespace {

constexpr int kGiftPurchase = 2;
constexpr int kSuccess = 1;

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
    if (data.length() < 3 || data[1] != kGiftPurchase || data[2] != kSuccess) return;
    base::ByteArray reader(data.bytes());
    reader.setPosition(3);
    const int kind = reader.readUnsignedByte();
    if (kind != int(eItem::Money) && kind != int(eItem::Diamond)) {
        base::log::write(base::LogType::Warning, "RevPlayerGiftSuccess error iKind:" + std::to_string(kind));
        return;
    }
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

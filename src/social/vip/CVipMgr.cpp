/*
 * Turns the player's VIP experience into a level by walking the VIP table, and packs the requests
 * of the coin-to-diamond transfer. The level is worked out anew at each call, so nothing needs a
 * refresh when the experience changes. Without a table the level is 0 and there are no rows.
 */
#include "social/vip/CVipMgr.h"

#include <algorithm>

#include "core/player/CPlayerMgr.h"
#include "core/stats/AttributionMgr.h"
#include "core/tables/CGameDataMgr.h"
#include "core/tables/CReadGameSetting.h"
#include "core/tables/CVipLv.h"
#include "flow/dispatch/CClientToServer.h"

namespace Vip {

namespace {
constexpr uint8_t kBank = 2;
constexpr uint8_t kTransfer = 19;
constexpr uint8_t kAllowance = 20;
}  // namespace

CVipMgr& CVipMgr::_instance() {
    if (!s_instance) {
        s_instance = std::make_unique<CVipMgr>();
        // Taken once, when the instance is made: a table set later is seen only after DoDestory
        // and a new _instance().
        s_instance->m_vip = core::CGameDataMgr::instance().m_vipLv;
    }
    return *s_instance;
}

uint32_t CVipMgr::_iCurrentTotalExp() const {
    return core::CPlayerMgr::instance()._VipExp;
}

namespace {

/// The rows that make the ladder: a blank line (a row of zeros after row 0, the table's trailing line break among
/// them) is no level and ends it.
size_t ladderRows(const ReadFile::CVipLv& table) {
    // Row 0 counts whatever its level, since a zero there is a real level and not a blank line.
    size_t rows = std::min<size_t>(table.size(), 1);
    for (size_t k = 1; k < table.size(); ++k) {
        const ReadFile::CVipData* row = table.GetVipData(static_cast<int>(k));
        if (!row || row->GetItem(ReadFile::CVipData::E_ITEM::VipLv) == 0) break;
        rows = k + 1;
    }
    return rows;
}

}  // namespace

uint32_t CVipMgr::levelOf(const ReadFile::CVipLv& table, uint32_t experience) {
    const uint32_t e = experience / VipExpRatio;
    uint32_t level = 0;
    // With thresholds of, say, 0, 10 and 50, an experience of 4,999 gives e = 49: row 1 is
    // reached, row 2 is not, and the level is that of row 1.
    for (size_t k = 0; k < ladderRows(table); ++k) {
        const ReadFile::CVipData* row = table.GetVipData(static_cast<int>(k));
        if (!row || e < row->GetItem(ReadFile::CVipData::E_ITEM::LvEXP)) break;
        level = row->GetItem(ReadFile::CVipData::E_ITEM::VipLv);
    }
    return level;
}

uint32_t CVipMgr::GetVipLv() const {
    return m_vip ? levelOf(*m_vip, _iCurrentTotalExp()) : 0;
}

const ReadFile::CVipData* CVipMgr::GetVipLvData(uint32_t level) const {
    // The level serves as the row index, so row k has to hold level k.
    return m_vip && level < ladderRows(*m_vip) ? m_vip->GetVipData(static_cast<int>(level)) : nullptr;
}

uint32_t CVipMgr::_MaxVipLv() const {
    if (!m_vip || ladderRows(*m_vip) == 0) return 0;
    const ReadFile::CVipData* top = m_vip->GetVipData(static_cast<int>(ladderRows(*m_vip) - 1));
    return top ? top->GetItem(ReadFile::CVipData::E_ITEM::VipLv) : 0;
}

int32_t CVipMgr::_GetCoinToDiamondRatio() {
    const auto& settings = core::CGameDataMgr::instance().m_gameSetting;
    return settings ? settings->GetItemToInt(ReadFile::CReadGameSetting::E_ITEM::MoneyToDiamondRatio) : 0;
}

void CVipMgr::AskCanTranserDimandNumber() {
    flow::CClientToServer::sendMessage(base::Bytes{kBank, kAllowance});
}

void CVipMgr::SendCoinToDimand(uint32_t diamonds) {
    // A negative ratio becomes 0 before the cast. Both numbers go high byte first, the ratio in
    // two bytes and the diamonds in three: 70,000 is sent as 1, 17, 112.
    const auto ratio = static_cast<uint32_t>(std::max(_GetCoinToDiamondRatio(), 0));
    flow::CClientToServer::sendMessage(base::Bytes{kBank, kTransfer, uint8_t(ratio >> 8), uint8_t(ratio),
                                                   uint8_t(diamonds >> 16), uint8_t(diamonds >> 8), uint8_t(diamonds)});
}

void CVipMgr::SendCoinToDimandOK() {
    flow::CClientToServer::sendToServer255();
    // Closes the watch that CVipTranser::Start began.
    core::AttributionMgr::TrackWatchEvent(kTransferWatch);
    core::AttributionMgr::EndWatchEvent(kTransferWatch);
}

}  // namespace Vip

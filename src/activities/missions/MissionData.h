#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/ByteArray.h"

namespace Mission {

enum class EMissionStatus { NOT_YET_REACHED = 0, REACHED = 1, RECEIVED = 2 };
enum class EItemType { NULL_TYPE = 0, COIN = 1, DIAMOND = 2 };

/// One reward shown on a mission row.
struct CRewardItem {
    EItemType m_eItemType = EItemType::COIN;
    uint32_t m_iItemValue = 0;
    CRewardItem() = default;
    CRewardItem(EItemType type, uint32_t value) : m_eItemType(type), m_iItemValue(value) {}
    /// From the wire's item type: 1 coins, 2 diamonds, anything else none.
    static CRewardItem fromWire(int type, uint32_t value) { return {ServerItemType2EItemType(type), value}; }
    static EItemType ServerItemType2EItemType(int type) {
        return type == 1 ? EItemType::COIN : type == 2 ? EItemType::DIAMOND : EItemType::NULL_TYPE;
    }
};

/// One daily task, filled from the daily challenge table by its mission number.
struct CDailyMissionItemData {
    int32_t iMissionID = 0;
    int32_t iMissionOrder = 0;
    int32_t iMissionTypeNum = 0;
    std::string sMissionSummary;
    std::array<CRewardItem, 2> aryRewardItem{CRewardItem{EItemType::COIN, 0}, CRewardItem{EItemType::DIAMOND, 0}};
    uint32_t iNowProgress = 0;
    uint32_t iTargetProgress = 0;
    EMissionStatus eMissionStatus = EMissionStatus::NOT_YET_REACHED;

    /// The task of a mission number with the server's status and progress; a number the table lacks gives no
    /// rewards, type, order, target or text.
    static CDailyMissionItemData fromTable(int32_t mission, EMissionStatus status, uint32_t progress);
    /// Claimable first, claimed last: `REACHED` 0, `NOT_YET_REACHED` 1, `RECEIVED` 2.
    static int getOrder(EMissionStatus status);
    /// Status rank, then the table's sort order, ascending.
    int CompareTo(const CDailyMissionItemData* other) const;
    bool Equals(const CDailyMissionItemData& other) const {
        return iMissionOrder == other.iMissionOrder && eMissionStatus == other.eMissionStatus;
    }
};

/// The day's list as the server sent it ([14, 10]), kept sorted.
struct CDailyMissionData {
    std::vector<CDailyMissionItemData> listDailyItemData;
    bool bMissionLock = true;  // the server sent no task
    uint32_t iDailyInitSec = 0;

    /// Reads [14, 10] from byte 2: the count, the records, and the reset seconds when there is a record.
    static CDailyMissionData read(base::ByteArray& reader);
    /// Stable: tasks of equal rank and order keep the server's order.
    void sort();
    /// The claimed task at `index` becomes the task of `mission` (not reached, progress 0), keeping its sort order.
    void setNewDailyMissionItem(size_t index, int32_t mission);
};

}  // namespace Mission

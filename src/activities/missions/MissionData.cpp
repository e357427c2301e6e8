/*
 * Turns the server's daily mission message into a sorted list of tasks. read takes the records in
 * wire order, fromTable joins each one with its row of the daily challenge table, and sort ranks
 * them through CompareTo. setNewDailyMissionItem replaces an entry in place and does not sort, so
 * the list keeps its arrangement until sort is called.
 */
#include "activities/missions/MissionData.h"

#include <algorithm>

#include "core/tables/CGameDataMgr.h"

namespace Mission {

CDailyMissionItemData CDailyMissionItemData::fromTable(int32_t mission, EMissionStatus status, uint32_t progress) {
    CDailyMissionItemData item;
    item.iMissionID = mission;
    item.eMissionStatus = status;
    item.iNowProgress = progress;
    const ReadFile::CDailyChallengeData* row = core::CGameDataMgr::getDailyChallenge(mission);
    if (!row) return item;
    item.iMissionOrder = row->_iSort;
    item.iMissionTypeNum = row->_iMissionType;
    item.sMissionSummary = row->_sMsg();
    // Negative table values are raised to 0 before the cast; -5 would otherwise turn into
    // 4294967291.
    item.aryRewardItem = {CRewardItem{EItemType::COIN, static_cast<uint32_t>(std::max(0, row->_iCompleteCoin))},
                          CRewardItem{EItemType::DIAMOND, static_cast<uint32_t>(std::max(0, row->_iCompleteGem))}};
    item.iTargetProgress = static_cast<uint32_t>(std::max(0, row->_iMissionLimit));
    return item;
}

int CDailyMissionItemData::getOrder(EMissionStatus status) {
    switch (status) {
        case EMissionStatus::REACHED:
            return 0;
        case EMissionStatus::NOT_YET_REACHED:
            return 1;
        default:
            return 2;
    }
}

int CDailyMissionItemData::CompareTo(const CDailyMissionItemData* other) const {
    if (!other) return 1;
    // Status outweighs the table's order: a REACHED task of order 9 comes before a NOT_YET_REACHED
    // task of order 1.
    const int a = getOrder(eMissionStatus), b = getOrder(other->eMissionStatus);
    if (a != b) return a < b ? -1 : 1;
    return iMissionOrder < other->iMissionOrder ? -1 : iMissionOrder > other->iMissionOrder ? 1 : 0;
}

CDailyMissionData CDailyMissionData::read(base::ByteArray& reader) {
    CDailyMissionData data;
    const int count = reader.readUnsignedByte();
    data.bMissionLock = count == 0;
    for (int i = 0; i < count; ++i) {
        // A record is the number, the status and the progress, read in just this order because
        // each read moves the reader on. The status is clamped before the cast, so a 7 counts as
        // RECEIVED.
        const auto mission = static_cast<int32_t>(reader.readUInt(2));
        const int status = reader.readUnsignedByte();
        const uint32_t progress = reader.readUInt(4);
        data.listDailyItemData.push_back(
            CDailyMissionItemData::fromTable(mission, static_cast<EMissionStatus>(std::clamp(status, 0, 2)), progress));
    }
    if (count > 0) data.iDailyInitSec = reader.readUInt(3);
    data.sort();
    return data;
}

void CDailyMissionData::sort() {
    std::ranges::stable_sort(listDailyItemData, [](const CDailyMissionItemData& a, const CDailyMissionItemData& b) {
        return a.CompareTo(&b) < 0;
    });
}

void CDailyMissionData::setNewDailyMissionItem(size_t index, int32_t mission) {
    if (index >= listDailyItemData.size()) return;
    // Saved first, because the next line replaces the whole entry, order included.
    const int32_t order = listDailyItemData[index].iMissionOrder;
    listDailyItemData[index] = CDailyMissionItemData::fromTable(mission, EMissionStatus::NOT_YET_REACHED, 0);
    listDailyItemData[index].iMissionOrder = order;
}

}  // namespace Mission

#include "core/tables/CMapStageSet.h"

#include <fmt/format.h>

#include "core/tables/TableText.h"

namespace ReadFile {

namespace {

enum E_ReadIndex { Stage, GameNo, ServiceNo, BetSetEasy, BetSetNormal, BetSetHard, MapNo };

std::string_view trimCarriageReturns(std::string_view text) {
    while (!text.empty() && text.front() == '\r') text.remove_prefix(1);
    while (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    return text;
}

}  // namespace

CMapStageSet::CMapStageSet(std::string_view sReadString) {
    const auto stop = forEachRow(sReadString, [&](const Fields& fields) {
        CMapStageData row;
        row.m_iStage = fields.integer(Stage);
        row.m_iGameNo = fields.integer(GameNo);
        row.m_iServiceNo = fields.integer(ServiceNo);
        for (size_t level = 0; level < row.m_listBetLv.size(); ++level)
            row.m_listBetLv[level] = readBetList(fields.text(BetSetEasy + level));
        row.m_sMapNo = trimCarriageReturns(fields.text(MapNo));
        const auto pair = splitText(row.m_sMapNo, ',');
        if (pair.size() < 2) throw RowFault(fmt::format("map '{}' is not 'map,area'", row.m_sMapNo));
        row.m_iMapIndex = strictInteger(pair[0]);
        row.m_iMapAreaIndex = strictInteger(pair[1]);
        m_rows.emplace(row.m_iStage, std::move(row));
    });
    if (stop) logStop("initGameLevelData false", *stop);
}

int32_t CMapStageSet::getMaxMapCount() const {
    const int32_t rows = getMaxMapLevelCount();
    return rows / kStagesPerMap + (rows % kStagesPerMap != 0 ? 1 : 0);
}

int32_t CMapStageSet::getMapAreaIndex(int32_t area_index) const {
    for (int32_t stage = 0; stage < getMaxMapLevelCount(); ++stage) {
        const CMapStageData* row = m_rows.get(stage);
        if (row && row->m_iMapIndex == area_index + 1) return row->m_iMapAreaIndex - 1;
    }
    return 0;
}

}  // namespace ReadFile

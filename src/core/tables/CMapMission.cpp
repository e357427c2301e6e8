#include "core/tables/CMapMission.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "base/NumberParse.h"
#include "core/messages/CMessageLibrary.h"
#include "core/tables/TableText.h"

namespace ReadFile {

namespace {

enum E_MISSION {
    Stage,
    StarLevel,
    Unused2,
    MissionFlag,
    MissionLimitRequests,
    MissionBonus,
    Unused6,
    MissionMsgIdx,
    MissionMsgArg,
    MissionIcon
};

std::vector<std::string> textList(std::string_view text) {
    std::vector<std::string> list;
    for (std::string_view entry : splitText(text, ';')) list.emplace_back(entry);
    return list;
}

}  // namespace

std::string CMapMissionData::_sMissonMsg() const {
    const std::string argument = m_listMissionArg.empty() ? std::string() : m_listMissionArg.front();
    return core::CMessageLibrary::GetSystemMsg(static_cast<int32_t>(_iMissonMsgIdx()), argument, false);
}

int32_t CMapMissionData::_iIcon() const {
    if (m_listIcon.empty()) return 0;
    const auto pieces = splitText(m_listIcon.front(), '_');
    return base::parseInt32(pieces.back()).value_or(0);
}

CMapMission::CMapMission(std::string_view sReadString) {
    const auto stop = forEachRow(sReadString, [&](const Fields& fields) {
        CMapMissionData row;
        row.m_iStage = fields.integer(Stage);
        row.m_iStarLevel = fields.integer(StarLevel);
        row.m_bNeedFinishAllMission = fields.text(MissionFlag) == "0";
        for (std::string& limit : textList(fields.text(MissionLimitRequests)))
            if (limit != "0") row.m_listMissionLimit.push_back(std::move(limit));
        row.m_listMissionBonus = textList(fields.text(MissionBonus));
        for (std::string_view number : splitText(fields.text(MissionMsgIdx), ';'))
            row.m_listMissionMsgIdx.push_back(base::parseUInt32(number).value_or(0));
        row.m_listMissionArg = textList(fields.text(MissionMsgArg));
        row.m_listIcon = textList(fields.text(MissionIcon));
        m_rows.emplace(stageStarLevelToKey(row.m_iStage, row.m_iStarLevel), std::move(row));
    });
    if (stop) logStop("initGameLevelData false", *stop);
}

std::string CMapMission::stageStarLevelToKey(int32_t iStage, int32_t iStarLevel) {
    return fmt::format("{}_{}", iStage, iStarLevel);
}

const CMapMissionData* CMapMission::getMapMission(int32_t iStage, int32_t iStarLevel) const {
    if (const CMapMissionData* row = m_rows.get(stageStarLevelToKey(iStage, iStarLevel))) return row;
    base::log::info("查無任務:關卡{} 星級:{}", iStage, iStarLevel);
    return nullptr;
}

}  // namespace ReadFile

#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"

namespace ReadFile {

/// The icons of a level mission.
enum class E_ICON { MissionIcon1 = 0, MissionIcon2 = 1 };

/// The missions of one star level of a stage.
struct CMapMissionData {
    int32_t m_iStage = 0;
    int32_t m_iStarLevel = 0;
    bool m_bNeedFinishAllMission = false;
    std::vector<std::string> m_listMissionLimit;  // "0" entries dropped
    std::vector<std::string> m_listMissionBonus;
    std::vector<uint32_t> m_listMissionMsgIdx;  // system-message numbers; 0 for an entry that does not parse
    std::vector<std::string> m_listMissionArg;  // the comma-separated arguments of the message at the same place
    std::vector<std::string> m_listIcon;

    int32_t _iStage() const { return m_iStage; }
    int32_t _iStarLevel() const { return m_iStarLevel; }
    bool _bNeedFinishAllMission() const { return m_bNeedFinishAllMission; }
    std::vector<std::string> _listMissionBonus() const { return m_listMissionBonus; }
    std::vector<uint32_t> _listMissionMsgIdx() const { return m_listMissionMsgIdx; }
    std::vector<std::string> _listMissionMsgArg() const { return m_listMissionArg; }
    std::vector<std::string> _listMissionLimit() const { return m_listMissionLimit; }
    std::vector<std::string> _listIcon() const { return m_listIcon; }
    /// The first mission's text: its message filled with its arguments.
    std::string _sMissonMsg() const;
    uint32_t _iMissonMsgIdx() const { return m_listMissionMsgIdx.empty() ? 0 : m_listMissionMsgIdx.front(); }
    /// The number after the last "_" of the first icon name, 0 when it is none.
    int32_t _iIcon() const;
};

/// "readMapmission.ver": stage, star level, -, "0" when every mission must be finished, then semicolon lists of
/// limits, bonuses, -, message numbers, message arguments and icons. Keyed by "stage_star".
class CMapMission {
public:
    explicit CMapMission(std::string_view sReadString);

    /// The table the game data manager holds now, or null.
    static const CMapMission* _instance();

    static std::string stageStarLevelToKey(int32_t iStage, int32_t iStarLevel);
    /// The row, or null (logged).
    const CMapMissionData* getMapMission(int32_t iStage, int32_t iStarLevel) const;
    size_t size() const { return m_rows.size(); }

private:
    base::OrderedMap<std::string, CMapMissionData> m_rows;
};

}  // namespace ReadFile

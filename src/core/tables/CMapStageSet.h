#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"

namespace ReadFile {

/// The difficulties of a stage, each with its own bets.
enum class E_BetLv { Easy = 0, Normal = 1, Hard = 2 };

/// One stage (map level) of the world map: the game played there, its bets and its place on the map.
struct CMapStageData {
    int32_t m_iStage = 0;
    int32_t m_iGameNo = 0;
    int32_t m_iServiceNo = 0;                         // as written
    std::array<std::vector<int32_t>, 3> m_listBetLv;  // by E_BetLv, each in E_BetType order
    std::string m_sMapNo;                             // "map,area"
    int32_t m_iMapIndex = 0;                          // the map number
    int32_t m_iMapAreaIndex = 0;

    int32_t _iStage() const { return m_iStage; }
    int32_t _iGameNo() const { return m_iGameNo; }
    int32_t _iServiceNo() const { return m_iServiceNo; }
    const std::vector<int32_t>& getBetLv(E_BetLv eLv) const { return m_listBetLv.at(static_cast<size_t>(eLv)); }
    int32_t _iMapNo() const { return m_iMapIndex; }
    int32_t _iMapIndex() const { return m_iMapIndex; }
    int32_t _iMapBgNo() const { return m_iMapAreaIndex; }
    int32_t _iMapAreaIndex() const { return m_iMapAreaIndex; }
    const std::string& _sMapNO() const { return m_sMapNo; }
    int32_t _iStar() const { return 0; }
    bool _bReplay() const { return false; }
};

/// "readMaplevel.ver": stage (key), game, service, the bet lists of the three difficulties, "map,area".
class CMapStageSet {
public:
    /// Stages per map.
    static constexpr int32_t kStagesPerMap = 6;

    explicit CMapStageSet(std::string_view sReadString);

    const base::OrderedMap<int32_t, CMapStageData>& getMapStageData() const { return m_rows; }
    const CMapStageData* getMapStageData(int32_t index) const { return m_rows.get(index); }
    int32_t getMaxMapLevelCount() const { return static_cast<int32_t>(m_rows.size()); }
    /// Maps of six stages, a part-filled one counting.
    int32_t getMaxMapCount() const;
    /// The area index of map `area_index` + 1: its first stage among 0 .. count - 1, area minus 1; 0 when none.
    int32_t getMapAreaIndex(int32_t area_index) const;

private:
    base::OrderedMap<int32_t, CMapStageData> m_rows;
};

}  // namespace ReadFile

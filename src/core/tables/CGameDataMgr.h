#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/tables/CAchievement.h"
#include "core/tables/CDailyChallengeRead.h"
#include "core/tables/CGameMachine.h"
#include "core/tables/CMachineModeList.h"
#include "core/tables/CMapMission.h"
#include "core/tables/CMapStageSet.h"
#include "core/tables/CVipMachineList.h"

namespace ReadFile {
class CSocialGiftList;
class CPatchQuestionList;
class CPlayerIconList;
class CVipLv;
class CReadGameSetting;
}  // namespace ReadFile

namespace core {

/// The data tables, one slot per table, and the lookups the game makes on them. A slot is empty until its file has
/// been read once; each later read replaces the table, and whoever holds the old one keeps reading it. The registry's
/// slot lives for the process. Engine thread.
class CGameDataMgr {
public:
    /// Data tables live for the process: the per-login reset keeps this manager.
    static constexpr bool kKeptAcrossLogins = true;

    /// The registry's manager (`CGameMgr::_gameDataMgr`).
    static CGameDataMgr& instance();

    /// Reads `text` into the slot of the table file `fileName`; false when no slot takes that file.
    bool storeTable(std::string_view fileName, std::string_view text);

    std::shared_ptr<const ReadFile::CGameMachine> m_gameMachine;
    std::shared_ptr<const ReadFile::CMachineModeList> m_machineModeList;
    std::shared_ptr<const ReadFile::CVipMachineList> m_vipMachineModeList;
    std::shared_ptr<const ReadFile::CMapMission> m_mapMission;
    std::shared_ptr<const ReadFile::CAchievement> m_achievement;
    std::shared_ptr<const ReadFile::CMapStageSet> m_mapStageSet;
    std::shared_ptr<const ReadFile::CDailyChallengeRead> m_dailCallenge;
    std::shared_ptr<const ReadFile::CSocialGiftList> m_SocialGiftList;
    std::shared_ptr<const ReadFile::CPatchQuestionList> m_PatchQuestionList;
    std::shared_ptr<const ReadFile::CPlayerIconList> m_playIconList;
    std::shared_ptr<const ReadFile::CVipLv> m_vipLv;
    std::shared_ptr<const ReadFile::CReadGameSetting> m_gameSetting;

    /// The game's service number (the main service plus the machine table's offset), or -1 when not listed.
    static int32_t getGameNoToServiceNo(int32_t iGameNO);
    /// The same for the game being entered or played.
    static int32_t getGameNoToServiceNo();
    /// "GameService" and the service offset in at least three digits ("GameService003").
    static std::string getGameNoToStringGameServiceNo(int32_t iGameNo);
    /// The machine lists, empty while their tables are unread.
    static const base::OrderedMap<int32_t, ReadFile::GameMachineData>& getGameMachine();
    static const base::OrderedMap<int32_t, ReadFile::LobbyMachineData>& getLobbyMachine();
    static const base::OrderedMap<int32_t, ReadFile::LobbyVipMachineData>& getVipMachine();
    static const ReadFile::CMapStageData* getStageData(int32_t iLevel);
    static int32_t getMapAreaIndex(int32_t iMapIndex);
    static int32_t getMaxMapLevelCount();
    static int32_t getMaxMapCount();
    static const ReadFile::CMapMissionData* getMapMission(int32_t iStage, int32_t iStarLevel);
    /// The mission of the current map level at the star level above those already won.
    static const ReadFile::CMapMissionData* getMapMission();
    static const ReadFile::CDailyChallengeData* getDailyChallenge(int32_t index);
    static const ReadFile::CAchievementData* getAchievement(int32_t index);
};

}  // namespace core

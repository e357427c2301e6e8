#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace LobbyMap {

/// The mission context of the slot game being played: which game, level and star tier, how it was entered, the
/// goals and limits of level missions as the server reported them, and a level reached during the game. One per
/// login (dropped by the per-login reset); every folder reads it through `_instance`.
class CGameMissionInfo {
public:
    enum class EGameMode { Mission = 0, Machine = 1, GemMahcine = 2, FreeSpin = 3, TestMode = 4 };

    struct CMissionData {
        int32_t m_iMissionTarget = 0;
        int32_t m_iMissionValue = 0;
        int32_t m_iCurrentCountdown = 0;
        int32_t m_iTotalCountdown = 0;
    };
    struct CMissionLimitData {
        int32_t m_iLimitType = 0;  // 1 least bet, 2 game rounds, 3 count-down; 0 none
        int32_t _iLimitVaule = 0;
    };

    static CGameMissionInfo& _instance();
    static void doDestroy();

    void enterLevelInfo(int32_t gameNo, int32_t level, int32_t star);
    void missionmCompleted(int32_t passLevel, int32_t passStar);
    void SetGameMode(EGameMode mode) { m_eGameMode = mode; }
    EGameMode _eGameMode() const { return m_eGameMode; }
    bool _isMahcineMode() const { return m_eGameMode == EGameMode::Machine; }
    bool _isGemMahcineMode() const { return m_eGameMode == EGameMode::GemMahcine; }

    int32_t _iCurrentGameNo() const { return m_iCurrentGameNo; }
    void set_iCurrentGameNo(int32_t gameNo) { m_iCurrentGameNo = gameNo; }
    int32_t _iCurrentLevel() const { return m_iCurrentLevel; }
    int32_t _iCurrentStar() const { return m_iCurrentStar; }
    int32_t _iPassLevel() const { return m_iPassLevel; }
    int32_t _iPassStar() const { return m_iPassStar; }
    /// The star level the running mission awards: tier + 1, at most 3.
    int32_t _iNextStar() const { return m_iCurrentStar >= 2 ? 3 : m_iCurrentStar + 1; }
    bool _bTaskIsSatisfyBet() const { return m_bTaskIsSatisfyBet; }
    void set_bTaskIsSatisfyBet(bool on) { m_bTaskIsSatisfyBet = on; }
    int32_t _iSatisfyBetVaule() const { return m_iSatisfyBetVaule; }
    void set_iSatisfyBetVaule(int32_t value) { m_iSatisfyBetVaule = value; }
    int32_t _iGamePassLevel() const { return m_iGamePassLevel; }
    void set_iGamePassLevel(int32_t level) { m_iGamePassLevel = level; }
    /// Whether a level mission is played in this game: not in the machine modes or test mode, and only while the
    /// level has not yet won the tier being played.
    bool _getMission() const;

    void setLevelMissionInfo(int32_t level, int32_t star, std::vector<CMissionData> goals);
    std::vector<CMissionData>* getLevelMissionInfo();
    std::vector<CMissionData>* getLevelMissionInfo(int32_t level, int32_t star);
    /// Goal `index` under the current key takes the value; nothing without a list or past its end.
    void updateMissionValue(int32_t value, int32_t index);
    void setLevelMissionLimitInfo(int32_t level, int32_t star, std::vector<CMissionLimitData> limits);
    std::vector<CMissionLimitData>* getMissionLimitData();
    std::vector<CMissionLimitData>* getMissionLimitData(int32_t level, int32_t star);
    /// Every limit of that type under the current key takes the value.
    void updateLimitInfoData(int32_t type, int32_t value);
    static std::string getStringByLevelStar(int32_t level, int32_t star);

private:
    int32_t m_iCurrentGameNo = 0;
    int32_t m_iCurrentLevel = 0;
    int32_t m_iCurrentStar = 0;
    int32_t m_iPassLevel = 0;
    int32_t m_iPassStar = 0;
    bool m_bTaskIsSatisfyBet = false;
    int32_t m_iSatisfyBetVaule = -1;
    int32_t m_iGamePassLevel = 0;
    EGameMode m_eGameMode = EGameMode::Mission;
    std::map<std::string, std::vector<CMissionData>> m_dictionaryMissionData;
    std::map<std::string, std::vector<CMissionLimitData>> m_dictionaryLimitData;
};

}  // namespace LobbyMap

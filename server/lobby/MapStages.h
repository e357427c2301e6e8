#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "base/MapLevels.h"
#include "server/lobby/LobbyService.h"

namespace server::lobby {

/// Main 11, the map's stages: a level's mission [11, 1] (status 1 with its goals, or 2 once it holds three stars),
/// the consent to play a level at a star tier [11, 2], a map's stars [11, 10] and the tutorial's progress [11, 20]
/// (stored, no reply). A level mission played in a game advances through `progress`: [11, 3] after each counted
/// spin, [11, 5] when every goal is reached, and with it the stars, the next stage (pushed as field 6 of [10, 1] by
/// the player data) and the star number of the login record. One mission is in play at a time: entering it again
/// goes on from its counts, entering another level or tier starts that one's goals from nothing.
///
/// Stars are kept per level among the player's named values; the goals come from the mission table of the asset
/// host ("readMapmission.ver": its message numbers and their first arguments as targets).
class MapStages {
public:
    static constexpr int kLevels = base::kMapLevels;
    static constexpr int kLevelsPerMap = 6;
    static constexpr int kMaxStars = 3;
    static constexpr int kMessageNotLoaded = 1200;  // "The mission could not be loaded."

    // The goal kinds of the mission table (message numbers).
    static constexpr uint32_t kGoalCoins = 4001;
    static constexpr uint32_t kGoalSpins = 4002;
    static constexpr uint32_t kGoalBigWins = 4003;
    static constexpr uint32_t kGoalOneSpin = 4004;

    struct Goal {
        uint32_t kind = 0;
        int32_t target = 0;
    };
    struct Limit {
        uint8_t type = 0;
        int32_t value = 0;
    };
    struct Reward {
        int kind = 0;  // 1 coins, 2 diamonds
        int64_t amount = 0;
    };
    struct Mission {
        std::vector<Goal> goals;
        std::vector<Limit> limits;
        std::vector<Reward> rewards;
    };
    static constexpr uint8_t kRewardsMain = 251;
    static constexpr uint8_t kWaitingReward = 12;
    static constexpr uint8_t kMissionPassReward = 2;  // the kind of a waiting reward that a passed mission leaves

    MapStages(LobbyService& lobby, std::map<std::string, Mission> missions)
        : m_lobby(lobby), m_missions(std::move(missions)) {}

    /// The missions of a mission table's text, keyed "stage_starLevel".
    static std::map<std::string, Mission> readMissions(std::string_view table);

    void receive(Request& request);
    /// [251, 12]: the oldest reward a passed mission left, paid into the wallet before the answer [251, 12, 2,
    /// rewards, 0 (3), text, rewards still waiting]; a refusal [251, 12, 0, message (3)] when none waits.
    void deliverReward(Request& request);
    /// A spin of `player` in the game being played for a level mission: the bet, the win and whether it was a big
    /// win. Pushes the progress, and the pass when every goal is reached.
    void progress(int64_t player, int64_t bet, int64_t win, bool bigWin);

    /// Told of every consent with the connection it went to: a player inside a game starts the next mission there.
    void onEnter(std::function<void(uint32_t session)> listener) { m_entered.push_back(std::move(listener)); }
    /// Told of every stage rise that a pass brings: the player, the stage before and the new stage.
    void onStageRise(std::function<void(int64_t, int, int)> listener) { m_stageRise.push_back(std::move(listener)); }

    int stars(int64_t player, int level);
    /// The star number of the login record: the stars of the map of level stage - 1, lowest digit first.
    int starNumber(int64_t player, int stage);

private:
    void mission(Request& request, int level);
    void enter(Request& request, int level, int tier);
    void mapStars(Request& request, int first);
    void pass(int64_t player, int level, int stars);
    std::vector<std::string> waitingRewards(int64_t player);
    int named(int64_t player, const std::string& key);
    void setNamed(int64_t player, const std::string& key, int value);
    const Mission* missionOf(int level, int starLevel) const;

    LobbyService& m_lobby;
    std::map<std::string, Mission> m_missions;
    std::vector<std::function<void(uint32_t)>> m_entered;
    std::vector<std::function<void(int64_t, int, int)>> m_stageRise;
};

/// Registers main 11 on the lobby service; `tables` is the asset host's folder with the mission table. The game
/// services report their spins to the returned stages (`progress`).
std::shared_ptr<MapStages> registerMapStages(LobbyService& lobby, const std::filesystem::path& tables);

}  // namespace server::lobby

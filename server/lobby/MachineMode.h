#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "server/lobby/LobbyService.h"

namespace server::lobby {

/// Main 17, machine mode, and [253, 17], the machines' ranks. A normal machine unlocks by play once the player's
/// stage reaches the machine's unlock level, or for its diamond price ([17, 2]); a rise of the stage pushes [17, 0]
/// for every machine it unlocks. Entering ([17, 3], VIP [17, 11]) needs an unlocked machine, a running game
/// service and, for a VIP machine, the machine's VIP level. [17, 99] (test mode) has no answer.
///
/// The ranks of a machine are a few house players with fixed scores, and the player with what they won in that
/// machine's room (counted with every settled spin). A game's coin room and its VIP room share a service but keep
/// their tallies apart: a game number ranks its coin room, or its VIP room when it has no coin room.
class MachineMode {
public:
    static constexpr int kMessageNoDiamonds = 30;
    static constexpr int kMessageClosed = 2007;    // "This machine is not available right now."
    static constexpr int kMessageLocked = 2020;    // the machine is still locked
    static constexpr int kMessageVipLevel = 2021;  // the player's VIP level is below the machine's

    struct Machine {
        int diamonds = 0;     // the unlock price
        int unlockLevel = 0;  // the stage that unlocks it by play
    };

    /// `games`: the game numbers whose services run.
    MachineMode(LobbyService& lobby, std::map<int, Machine> machines, std::map<int, int> vipLevels, std::set<int> games)
        : m_lobby(lobby),
          m_machines(std::move(machines)),
          m_vipLevels(std::move(vipLevels)),
          m_games(std::move(games)) {}

    /// The rows of "readLobbys.ver" (game, price, unlock level) and the VIP levels of "readGemLobby.ver" by game.
    static std::map<int, Machine> readMachines(std::string_view table);
    static std::map<int, int> readVipLevels(std::string_view table);

    void receive(Request& request);
    void ranks(Request& request);
    /// The player's stage rose from `from` to `to`: each machine that this unlocks is pushed.
    void stageRose(int64_t player, int from, int to);
    /// A settled spin of `player` in `game` won `win` coins, or diamonds in its VIP room (`gems`).
    void recordWin(int64_t player, int game, int64_t win, bool gems);

    bool unlocked(int64_t player, int stage, int game);

    /// Told of every entry granted: the connection, the game, and whether it was to the game's VIP room.
    using EnterListener = std::function<void(uint32_t session, int game, bool vip)>;
    void onEnter(EnterListener listener) { m_onEnter = std::move(listener); }

private:
    void unlock(Request& request, int game);
    void enter(Request& request, uint8_t sub, int game);
    static base::ByteArray refusal(uint8_t sub, int message);

    LobbyService& m_lobby;
    std::map<int, Machine> m_machines;
    std::map<int, int> m_vipLevels;
    std::set<int> m_games;
    EnterListener m_onEnter;
};

/// Registers main 17 and [253, 17] on the lobby service; `tables` is the asset host's folder with the two machine
/// tables.
std::shared_ptr<MachineMode> registerMachineMode(LobbyService& lobby, const std::filesystem::path& tables,
                                                 std::set<int> games);

}  // namespace server::lobby

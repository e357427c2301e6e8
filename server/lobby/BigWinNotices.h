#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "base/ByteArray.h"
#include "server/Xorshift.h"
#include "server/lobby/LobbyService.h"

namespace server::lobby {

/// Another player's big win for the notices of every other signed-in player: [253, 2, system message (3), account
/// (text), arguments (text: name, amount, machine), head number, head frame]. A player alone on the server hears the
/// big wins of a few made-up players now and then, after one of its own spins, in the coins or diamonds that spin
/// played for.
class BigWinNotices {
public:
    static constexpr uint8_t kMain = 253;
    static constexpr uint8_t kBigWin = 2;
    static constexpr int kMessage = 1240;          // "{0} just won {1} coins on {2}!"
    static constexpr int kMessageDiamonds = 1241;  // "{0} just won {1} diamonds on {2}!" (a VIP room)
    static constexpr int kMadeUpEvery = 6;         // a made-up player's big win after every this many spins of a player

    struct Spin {
        int64_t player = 0;
        int game = 0;
        int64_t bet = 0;
        int64_t win = 0;
        bool gems = false;    // a VIP room's spin, bet and won in diamonds
        bool bigWin = false;  // the win reaches its game's big-win rule: it is announced
    };

    BigWinNotices(LobbyService& lobby, std::map<int, std::string> machineNames, uint64_t seed)
        : m_lobby(lobby), m_machineNames(std::move(machineNames)), m_random(seed) {}

    /// The machine names of a machine table's text ("readGameMachine.ver": game number, service, bets, name).
    static std::map<int, std::string> readMachineNames(std::string_view table);
    /// The announcement of a big win.
    static base::ByteArray announcement(const std::string& account, const std::string& name, int64_t win,
                                        const std::string& machine, int head, int headFrame, bool gems = false);

    /// A settled spin: a big win goes to everyone else; every few spins a made-up win goes to this player.
    void spin(const Spin& spin);

private:
    std::string machineName(int game) const;

    LobbyService& m_lobby;
    std::map<int, std::string> m_machineNames;
    std::map<int64_t, int> m_spins;  // by player: spins settled this run
    Xorshift m_random;
};

/// Reads the machine names from the host's tables.
std::shared_ptr<BigWinNotices> makeBigWinNotices(LobbyService& lobby, const std::filesystem::path& tables,
                                                 uint64_t seed);

}  // namespace server::lobby

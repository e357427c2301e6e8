#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace LobbyMap {

/// The outcomes of stage replies that the map acts on.
enum class ELobbyMessageType {
    QUERY_SUCCESS = 104,
    ENTER_GAME_SUCCESS = 106,
    QUERY_STARS_NUMBER_OF_SMALL_MAP = 111,
    MISSION_FINISH = 112,
};

/// What `SendLobbyMapMessage` sends; only `ENTER_GAME` sends anything.
enum class eCommandType { ENTER_GAME = 0, UNLOCK_GAME_UNIT_BY_STARS = 1, QUERY_SKIP_MESSAGE = 2, BACK_TO_LOBBY = 3 };

/// The map's side of the stage conversation on main message 11: builds and sends the requests, and turns the
/// replies' outcomes into actions on the map (open the enter dialog, enter the game, redraw stars). Made on first
/// use, dropped when the lobby root goes.
class LobbyMapMessageCenter {
public:
    static constexpr uint8_t kMain = 11;
    enum Sub : uint8_t { MISSION = 1, ENTER = 2, PROGRESS = 3, FAILURE = 4, PASS = 5, STARS = 10, GUIDE = 20 };

    static LobbyMapMessageCenter& _Instance();
    static void doDestroy();

    /// [11, cmd, index as 2 bytes], and `type`'s low byte when it is not -1.
    void SendToServer(int32_t cmd, int32_t index, int32_t type);
    /// [11, 2, level, tier]; `tier` is the chosen star tier plus 1.
    static void enterStageSendToServer(int32_t level, uint8_t tier);
    /// True when it sent something (an enter request needs the current game unit).
    bool SendLobbyMapMessage(eCommandType type, const std::string& param = {});
    void DoLobbyAction(ELobbyMessageType type);

    /// Every request of the map goes out here, on the main service.
    static void send(std::vector<uint8_t> message);
};

}  // namespace LobbyMap

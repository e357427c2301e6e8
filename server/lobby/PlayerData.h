#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/ByteArray.h"
#include "server/lobby/DailyRound.h"
#include "server/lobby/LobbyService.h"
#include "server/lobby/Services.h"
#include "server/store/Players.h"

namespace server::lobby {

/// Main 10, the player's data. Once a login has joined the lobby service it pushes [10, 1] with the guide progress
/// alone (field 14), which sends the client on to the lobby; the lobby then asks [10, 0] and gets the service list
/// [13, 2] first, then the full record. [10, 255] is answered with the changed-fields form [10, 1]; [10, 8, name]
/// (paid in diamonds, judged by the client's own `base::NicknameRule`) and [10, 16, head] change the nickname and the
/// head picture; each accepted change is followed by [10, 1] with the new value and the diamond balance. A head is
/// accepted only when the head icon table has it and the player's total map stars reach its unlock stars.
///
/// Numbers that other features own are read from the player's named values (`Players::value`) under the keys
/// below; a key never set reads as 0.
class PlayerData {
public:
    static constexpr std::string_view kLottoTickets = "lotto.tickets";
    static constexpr std::string_view kMapStars = "map.stars";  // stars of the current map
    static constexpr std::string_view kTotalStars = "map.totalStars";
    static constexpr std::string_view kTrophies = "achievements.done";
    static constexpr std::string_view kLikes = "social.likes";

    static constexpr int kTooFewDiamonds = 30;
    static constexpr int kHeadLocked = 1207;
    /// What a new nickname costs, as the game settings' ModifyNickNameDiamond tell the player.
    static constexpr int64_t kNicknameDiamonds = 20;  // until the game settings say (setNicknamePrice)

    /// Head number to the map stars that unlock it, as the head icon table lists them.
    using HeadTable = std::map<int, int>;
    /// The head icon table's text ("readPlayerIcon.ver": number, tab, unlock stars; the first row of a number wins).
    static HeadTable readHeads(std::string_view text);

    /// `daily`, when given, adds the wheel's fields and the sign-in flag to what is sent.
    PlayerData(LobbyService& lobby, ServiceList services, std::shared_ptr<DailyRound> daily = {})
        : m_lobby(lobby), m_services(std::move(services)), m_daily(std::move(daily)) {}

    /// The full record [10, 0, ...] of a player.
    base::ByteArray record(const store::PlayerRecord& player);
    /// [10, 1, ...] with the numbers a screen shows; the VIP level (field 24) only when it rose since it was last
    /// sent, since the client opens its level-up view for every such field.
    base::ByteArray changedFields(const store::PlayerRecord& player);
    /// [10, 1, 1, 14, guide (2)].
    static base::ByteArray loginRoute(const store::PlayerRecord& player);
    /// [10, 1] carrying the level alone: the stage rise that a passed mission brings.
    static base::ByteArray levelChange(int level);
    /// [10, 1] carrying the diamonds alone: a purchase paid in diamonds.
    static base::ByteArray diamondChange(int64_t diamonds);

    /// The diamonds a nickname change costs: the game settings' price that the client shows.
    void setNicknamePrice(int64_t diamonds) { m_nicknameDiamonds = diamonds; }
    /// The coin-to-diamond allowance left, sent as field 22 right after the login's record and with the changed
    /// fields; unset: not sent.
    void setAllowance(std::function<int(const store::PlayerRecord&)> allowance) { m_allowance = std::move(allowance); }
    /// The red-dot marks of the player record (bit 0 a daily task to claim, bit 1 a trophy); unset: none.
    void setNoticeMarks(std::function<int(int64_t player)> marks) { m_noticeMarks = std::move(marks); }

    /// The heads a player may choose; a head not in the table, or whose stars are above the player's total, is
    /// refused. Unset: every head change is refused.
    void setHeads(HeadTable heads) { m_heads = std::move(heads); }
    /// The forbidden-word list's text; a nickname with one of its words is refused as the client refuses it.
    void setForbiddenWords(std::string_view listText);

    void receive(Request& request);
    void lobbyJoined(const Client& lobby, int64_t player);

private:
    int named(int64_t player, std::string_view key);
    void changeNickname(Request& request, store::PlayerRecord player);
    void changeHead(Request& request, store::PlayerRecord player);
    static base::ByteArray refusal(uint8_t sub, int message);

    LobbyService& m_lobby;
    ServiceList m_services;
    std::shared_ptr<DailyRound> m_daily;
    std::map<int64_t, int> m_vipSent;
    std::function<int(int64_t)> m_noticeMarks;
    int64_t m_nicknameDiamonds = kNicknameDiamonds;
    std::function<int(const store::PlayerRecord&)> m_allowance;  // by player: the VIP level the client last heard
    HeadTable m_heads;
    std::vector<std::string> m_forbiddenWords;  // lower case
};

/// Registers main 10 and the push after the lobby is joined.
std::shared_ptr<PlayerData> registerPlayerData(LobbyService& lobby, ServiceList services,
                                               std::shared_ptr<DailyRound> daily = {},
                                               PlayerData::HeadTable heads = {});

}  // namespace server::lobby

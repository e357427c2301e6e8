#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "base/protocol/FriendMessages.h"
#include "server/Xorshift.h"
#include "server/lobby/LobbyService.h"
#include "server/social/Cast.h"

namespace server::social {

/// The friends family, main number 12 on the social service: relations between the player and other players,
/// real or of the cast, kept in the table `social_relations` (one row per side) and committed before every answer.
///
/// Requests: [12, 1, id] accept, [12, 2, id] invite, [12, 3, id] remove (a friend, an invitation either way),
/// [12, 10] suggestions, [12, 15, id as raw UTF-16LE] a profile, [12, 16] the own play history. Pushes: the lists
/// [12, 11] friends, [12, 12] invited, [12, 13] inviting once the social service is joined (13 only when there is
/// one); [12, 13] when someone invites, [12, 11] when someone accepts, [12, 4] when someone removes the player.
///
/// The cast answers as players would: a member accepts an invitation a few seconds later, and once per login one of
/// them asks the player to be friends (`requestAfter` seconds after the social service is joined).
class Friends {
public:
    static constexpr uint8_t kMain = base::protocol::friends::kMain;
    static constexpr int kMaxFriends = 20;  // a player's friends; 100 with a social-network account
    static constexpr int kMaxFriendsSocial = 100;
    static constexpr int kMaxInvitations = 30;            // open invitations a player may have sent
    static constexpr int kSuggestionsShown = 8;           // players in one suggestion list
    static constexpr int64_t kNaturalRequestAfter = 150;  // seconds after joining until a cast member asks
    static constexpr int64_t kAcceptAfter = 4;            // seconds until a cast member accepts an invitation

    // Refusals, as system messages.
    static constexpr int kErrorFriendsFull = 1160;
    static constexpr int kErrorTheirFriendsFull = 1161;
    static constexpr int kErrorAlreadyRelated = 1162;
    static constexpr int kErrorNoSuchPlayer = 1163;
    static constexpr int kErrorNotInvited = 1164;
    static constexpr int kErrorTooManyInvitations = 1165;

    enum class Relation : int { Friend = 0, Invited = 2, BeInvited = 3 };

    /// `requestAfter`: seconds from joining the social service until a cast member asks the player to be friends
    /// (once per login); none: the natural pace.
    Friends(lobby::LobbyService& lobby, uint64_t seed, std::optional<int64_t> requestAfter = std::nullopt);

    /// The relation of `player` to `other` (a player id in decimal), none without one.
    std::optional<Relation> relation(int64_t player, const std::string& other);
    /// The ids of a player's friends, in the order they became friends.
    std::vector<std::string> friendsOf(int64_t player);
    /// The record of any player, real or of the cast, as every list carries it; false for an unknown id.
    bool writeRecord(base::ByteArray& m, const std::string& id);

    /// Told the player and their count of friends each time they make a friend.
    void onFriendMade(std::function<void(int64_t player, int64_t friends)> listener) {
        m_onFriendMade = std::move(listener);
    }
    /// A settled spin, for the player's own play history ([12, 16]).
    void recordSpin(int64_t player, int game, int64_t bet, int64_t win, bool gems);

    void handle(lobby::Request& request);
    /// The login's lists, on the social service just joined.
    void joined(const Client& social, int64_t player);
    /// Sends what has come due (cast answers and requests). Gateway thread only, about once a second.
    void tick();

private:
    struct Due {
        int64_t at = 0;
        int64_t player = 0;
        int64_t member = 0;
        bool accept = false;  // true: the member accepts the player's invitation; false: the member invites
    };

    void accept(lobby::Request& request, const std::string& id);
    void invite(lobby::Request& request, const std::string& id);
    void remove(lobby::Request& request, const std::string& id);
    void suggestions(lobby::Request& request);
    void profile(lobby::Request& request, const std::string& id);
    void history(lobby::Request& request);

    void writeHistory(base::ByteArray& m, int64_t player);
    int countOf(int64_t player, Relation relation);
    int limitOf(int64_t player);
    void setRelation(int64_t player, const std::string& other, Relation relation);
    void dropRelation(int64_t player, const std::string& other);
    base::ByteArray list(int64_t player, Relation relation, uint8_t sub);
    void pushToPlayer(int64_t player, const base::ByteArray& message);
    bool isOnline(int64_t player) const;
    std::optional<int64_t> realPlayer(const std::string& id);
    void friendMade(int64_t player);

    lobby::LobbyService& m_lobby;
    Xorshift m_random;
    std::optional<int64_t> m_requestAfter;
    std::vector<Due> m_due;
    std::function<void(int64_t, int64_t)> m_onFriendMade;
};

/// Registers main number 12 and the login's lists; `server/main.cpp` ticks the object.
std::shared_ptr<Friends> registerFriends(lobby::LobbyService& lobby, uint64_t seed,
                                         std::optional<int64_t> requestAfter = std::nullopt);

}  // namespace server::social

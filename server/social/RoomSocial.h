#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/ByteArray.h"
#include "server/lobby/LobbyService.h"
#include "server/social/RoomCast.h"

namespace server::social {

/// Main 18, the social life of a machine room. Each machine has three seats that made-up players of the cast
/// take, never a real player; the players in the machine see them like, gift and win on a timer, come and go, and
/// can like them, send them gifts (paid here, committed with their count before the answer) and invite others to
/// sit down.
///
/// Requests: [18, 0] the seats ([18, 0, n, (seat 1-3, record, money (4)) x n]); [18, 1, id] a like ([18, 1, 1,
/// likes left (2)], or [18, 1, 0, message (3), count (2)]); [18, 2, id, gift (2)] a gift ([18, 2, 1, kind (1),
/// final balance (4), cost (3)], or [18, 2, 0, message (3)]); [18, 3] the players that can be invited ([18, 3, n,
/// records]); [18, 4, id] an invitation ([18, 4, 1], or [18, 4, 0, code (3)]). Notices to the players in the room:
/// [18, 5, action, ...] a seat's player left, won or changed money, [18, 6, category, source, target, gift] a like
/// or gift between players of the room, [18, 7, ...] players who sat down. Numbers in texts are decimal, below
/// 2^31. The player's own likes and gifts are not told back.
class RoomSocial {
public:
    static constexpr uint8_t kMain = 18;
    static constexpr int kSeats = 3;
    static constexpr int kLikesPerDay = 10;
    static constexpr int kMessageAlreadyLiked = 12;
    static constexpr int kMessageNoLikesLeft = 36;
    static constexpr int kMessageNoCoins = 22;
    static constexpr int kMessageNoDiamonds = 30;
    static constexpr int kMessageNotSeated = 2030;   // that player is no longer at the machine
    static constexpr int kMessageNoSuchGift = 2031;  // that gift is not on offer
    static constexpr int kRefusedNotInvitable = 1;   // invitation codes
    static constexpr int kRefusedRoomFull = 2;
    static constexpr int64_t kEventSeconds = 7;   // between two things happening in a room
    static constexpr int64_t kInviteSeconds = 5;  // an invited player sits down this long after the invitation

    /// A gift of the social gift table.
    struct Gift {
        bool diamonds = false;
        int64_t price = 0;
    };
    /// What a practice setting brings on at once: a like or a gift for the player after each of their spins, or
    /// an invited player sitting down at once.
    enum class Practice { None, Like, Gift, Invite };
    using GameOf = std::function<int(uint32_t session)>;  // the machine a connection plays, 0 for none
    using Send = std::function<void(uint32_t session, const base::ByteArray& message)>;
    using FriendsOf = std::function<std::vector<std::string>(int64_t player)>;  // ids, oldest friend first

    RoomSocial(store::Players& players, const RoomCast& cast, std::map<int, Gift> gifts, uint64_t seed, GameOf gameOf,
               Send send, FriendsOf friendsOf = {});

    /// The offered rows of "readSocialGift.ver": gift number, "kind,price" (kind 2 diamonds), switch (1 offered).
    static std::map<int, Gift> readGifts(std::string_view table);
    /// The games of "readGemLobby.ver" that "readLobbys.ver" does not also offer for coins (field 2, the game).
    static std::set<int> readGemRooms(std::string_view coinTable, std::string_view gemTable);

    void setPractice(Practice practice) { m_practice = practice; }
    /// The games whose rooms are played for diamonds: their seats show diamonds.
    void setGemRooms(std::set<int> games) { m_gemRooms = std::move(games); }
    /// The connection was let into `game` from machine mode, into its VIP room when `vip`. A game that has a coin
    /// room and a VIP room keeps two rooms: the VIP one, with its seats in diamonds, is the one of a VIP entry
    /// (entering from the map is entering the coin room).
    void entered(uint32_t session, int game, bool vip);
    /// One request of a signed-in player's connection; `now` is seconds since 1970.
    void receive(uint32_t session, int64_t player, const base::ByteArray& payload, int64_t now);
    /// What counts each gift: it runs the payment (true when paid) in the commit that counts the gift, and tells
    /// whether it was paid. None: the payment is committed alone.
    using CountGift = std::function<bool(int64_t player, const std::function<bool()>& pay)>;
    void countGiftsWith(CountGift count) { m_countGift = std::move(count); }
    /// Time goes on: each room with players in it comes alive now and then.
    void tick(int64_t now);
    /// A settled spin of the connection (the practice settings act on it).
    void spun(uint32_t session);
    /// The connection left the lobby or its game.
    void left(uint32_t session);
    /// The connection signed out: its room and its last entry are forgotten.
    void signedOut(uint32_t session);

private:
    struct Seat {
        int member = -1;  // index into the cast; -1 empty
        int64_t money = 0;
    };
    struct Room {
        std::array<Seat, kSeats> seats;
        std::set<uint32_t> sessions;
        int64_t nextEvent = 0;
        std::vector<std::pair<int64_t, int>> arrivals;  // (when, member) of accepted invitations
    };
    struct Visitor {
        int64_t player = 0;
        int game = 0;
        int room = 0;  // the key of its room
    };
    struct Entry {
        int game = 0;
        bool vip = false;
    };

    // Rooms are keyed by the game for its coin room, or by the negative game for the VIP room of a game that has
    // both; a game with a VIP room alone keeps its number.
    int roomKey(int game, bool vip) const { return vip && !m_gemRooms.contains(game) ? -game : game; }
    bool diamondRoom(int key) const { return key < 0 || m_gemRooms.contains(key); }
    Room& room(int key);
    int64_t startMoney(int key, int member) const;
    std::optional<int> seatOf(const Room& r, const std::string& id) const;
    bool seatedAnywhere(int member) const;
    std::vector<int> invitable(const Room& r, int64_t player) const;
    base::ByteArray seatList(uint8_t sub, const Room& r, const std::vector<int>& seats) const;
    void tell(const Room& r, const base::ByteArray& message);
    void sitDown(int key, int seat, int member);
    void liven(int key, Room& r);

    void seats(uint32_t session, int64_t player);
    void like(uint32_t session, int64_t player, base::ByteArray& body, int64_t now);
    void gift(uint32_t session, int64_t player, base::ByteArray& body);
    void inviteList(uint32_t session);
    void invite(uint32_t session, base::ByteArray& body, int64_t now);

    store::Players& m_players;
    std::vector<RoomGuest> m_cast;
    std::map<int, Gift> m_gifts;
    uint64_t m_seed;
    std::mt19937_64 m_random;
    GameOf m_gameOf;
    Send m_send;
    FriendsOf m_friendsOf;
    CountGift m_countGift;
    Practice m_practice = Practice::None;
    std::set<int> m_gemRooms;
    std::map<int, Room> m_rooms;
    std::map<uint32_t, Visitor> m_visitors;
    std::map<uint32_t, Entry> m_entries;  // by connection: its last entry from machine mode, until its seats are asked
    std::map<uint32_t, int64_t> m_waiting;  // connections that asked for seats before their game joined
};

/// Registers main 18 on the lobby service; the gift table comes from the asset host's folder `tables`.
std::shared_ptr<RoomSocial> registerRoomSocial(lobby::LobbyService& service, const RoomCast& cast,
                                               const std::filesystem::path& tables, uint64_t seed,
                                               RoomSocial::GameOf gameOf, RoomSocial::FriendsOf friendsOf = {});

}  // namespace server::social

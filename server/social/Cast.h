#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ByteArray.h"
#include "server/store/Players.h"

namespace server::social {

/// One of the practice server's made-up players. Their ids lie far above the real players' (which count up from
/// 100,001), so an id tells which is which.
struct CastMember {
    int64_t id = 0;
    std::string nickname;
    int head = 0;  // the built-in head picture's number ("playerHead/photo_N.png")
    int headFrame = 0;
    int vip = 0;
    int level = 1;  // the highest map level reached
    int64_t coins = 0;
    int64_t diamonds = 0;
    int likes = 0;
    int stars = 0;
    bool online = false;
    int daysAway = 0;  // while offline: days since last seen, 1 to 40
    std::string country;

    std::string idText() const { return std::to_string(id); }
    /// The account text of the record: the maker's account service, "@", the id.
    std::string account() const { return "1@" + idText(); }
    /// The online-status byte of the record: 255 online, else the days away.
    uint8_t onlineStatus() const;
};

/// The small fixed cast of made-up players who live on the practice server: they are friends, send and answer
/// friend requests, chat, and sit at the machines, so that the social features are alive on a new machine. Two of
/// them share a nickname on purpose. The cast never changes while the server runs; what they do is drawn from the
/// server's seed by the features that play them.
class Cast {
public:
    static constexpr int64_t kFirstId = 900'001;
    static constexpr uint8_t kOnline = 255;

    /// Every member, in id order.
    static const std::vector<CastMember>& members();
    static const CastMember* find(int64_t id);
    /// A member by the id as the wire carries it (decimal text); none for any other text.
    static const CastMember* find(std::string_view id);
    static bool isCast(int64_t id) { return find(id) != nullptr; }
    /// The members who are online, in id order.
    static std::vector<const CastMember*> online();

    /// The public record of a member as every player list carries it: id, account, nickname (texts with their
    /// counts), head, head frame, online status, VIP level (one byte each).
    static void writeRecord(base::ByteArray& m, const CastMember& member);
    /// The same record of a real player.
    static void writeRecord(base::ByteArray& m, const store::PlayerRecord& player, bool online);
    /// A member's profile after its record: the base numbers, the play history and the like count.
    static void writeProfile(base::ByteArray& m, const CastMember& member);

    /// A seeded draw of `count` different online members (fewer when fewer are online), the same for the same
    /// `draw`: who sits at a machine, who speaks next.
    static std::vector<const CastMember*> pick(uint64_t draw, size_t count);
};

/// Writes the low `bytes` bytes of `value`, most significant first (sizes up to 8 bytes, which `writeI` lacks).
void writeUnsigned(base::ByteArray& m, uint64_t value, int bytes);

}  // namespace server::social

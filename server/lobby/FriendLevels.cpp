/*
 * Serves a range of map levels from one fixed list of friends: the registered handler reads the
 * two levels, and answer() filters the list and writes the count, then one record for each match.
 */
#include "server/lobby/FriendLevels.h"

#include <algorithm>

namespace server::lobby {

namespace {

constexpr uint8_t kOnline = 255;
constexpr uint8_t kDaysAway = 2;
constexpr int kAccountType = 1;  // the maker's account service

}  // namespace

const std::vector<FriendLevels::Friend>& FriendLevels::friends() {
    static const std::vector<Friend> list{
        {2, "910001", "Maya", 5, 1, true},     {4, "910002", "Theo", 8, 0, false},
        {9, "910003", "Lena", 2, 3, true},     {14, "910004", "Oskar", 10, 0, false},
        {21, "910005", "Priya", 3, 2, true},   {33, "910006", "Jonas", 6, 0, false},
        {47, "910007", "Aiko", 9, 4, true},    {62, "910008", "Marco", 1, 0, false},
        {80, "910009", "Zoe", 4, 1, true},     {97, "910010", "Henrik", 7, 5, false},
        {104, "910011", "Sofia", 11, 2, true},
    };
    return list;
}

base::ByteArray FriendLevels::answer(int first, int last) {
    // Matches are gathered first because their count goes ahead of the records; levels 4 to 14
    // find Theo, Lena and Oskar, so the answer begins 253, 12, 3. The pointers stay valid because
    // friends() returns a static list.
    std::vector<const Friend*> found;
    for (const Friend& f : friends())
        if (f.level >= first && f.level <= last) found.push_back(&f);
    base::ByteArray m(base::Bytes{kMain, kSub, static_cast<uint8_t>(found.size())});
    for (const Friend* f : found) {
        m.writeI(f->level, 2);
        m.writeS(f->id, true);
        m.writeS(std::to_string(kAccountType) + "@" + f->id, true);
        m.writeS(f->nickname, true);
        m.writeByte(f->head);
        m.writeByte(0);  // head frame
        m.writeByte(f->online ? kOnline : kDaysAway);
        m.writeByte(f->vip);
    }
    return m;
}

void registerFriendLevels(LobbyService& lobby) {
    lobby.handle(FriendLevels::kMain, FriendLevels::kSub, [](Request& request) {
        base::ByteArray body = request.payload();
        body.setPosition(2);
        // Reading starts behind the main and sub numbers. A reversed range shrinks to its first
        // level: 9 to 4 becomes 9 to 9 and finds only Lena.
        const int first = static_cast<int>(body.readUInt(2));
        const int last = static_cast<int>(body.readUInt(2));
        request.reply(FriendLevels::answer(first, std::max(first, last)));
    });
}

}  // namespace server::lobby

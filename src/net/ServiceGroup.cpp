/*
 * Unpacks a group message into its players, code and name, checking the length before each part is
 * read.
 */
#include "net/ServiceGroup.h"

#include "base/ServiceHardSocket.h"

namespace net {

ServiceGroup::ServiceGroup(std::span<const uint8_t> data) {
    if (data.size() < 3) throw base::CodecError("a group needs its player count");
    const size_t n = base::ServiceHardSocket::bytetoShort(data, 1);
    // With 2 players the code starts at 3 + 32 = 35, so at least 39 bytes are needed; the name is
    // whatever follows and may be empty.
    const size_t codeAt = 3 + ServiceOuterPlayer::kBytes * n;
    if (data.size() < codeAt + 4) throw base::CodecError("a group of " + std::to_string(n) + " players is cut short");
    // If a player code occurs twice in the data, the later player replaces the earlier.
    for (size_t i = 0; i < n; ++i) addPlayer(ServiceOuterPlayer(data.subspan(3 + ServiceOuterPlayer::kBytes * i)));
    codeBt.assign(data.begin() + codeAt, data.begin() + codeAt + 4);
    code = base::ServiceHardSocket::bytetoInt(codeBt[0], codeBt[1], codeBt[2], codeBt[3]);
    keyCode = std::to_string(code);
    name = base::ServiceHardSocket::bytesToString(data.subspan(codeAt + 4));
}

void ServiceGroup::addPlayer(const ServiceOuterPlayer& player) {
    players.erase(player.keyCode);
    players.emplace(player.keyCode, player);
}

void ServiceGroup::removePlayer(int32_t playerCode) {
    players.erase(std::to_string(playerCode));
}

}  // namespace net

/*
 * Splits a 16-byte player record into its code and two raw addresses and derives the text key from
 * the code.
 */
#include "net/ServiceOuterPlayer.h"

#include <algorithm>

#include "base/ServiceHardSocket.h"

namespace net {

ServiceOuterPlayer::ServiceOuterPlayer(std::span<const uint8_t> data) {
    if (data.size() < kBytes) throw base::CodecError("a group's player needs 16 bytes");
    codebt.assign(data.begin(), data.begin() + 4);
    ipbt1.assign(data.begin() + 4, data.begin() + 10);
    ipbt2.assign(data.begin() + 10, data.begin() + 16);
    code = base::ServiceHardSocket::bytetoInt(codebt[0], codebt[1], codebt[2], codebt[3]);
    keyCode = std::to_string(code);
    // Looks at the four address octets only; a port without an address does not count as set.
    gotUDP = std::any_of(ipbt2.begin(), ipbt2.begin() + 4, [](uint8_t b) { return b != 0; });
}

}  // namespace net

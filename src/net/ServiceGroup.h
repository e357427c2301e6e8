#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "base/ByteArray.h"
#include "base/OrderedMap.h"
#include "net/ServiceOuterPlayer.h"

namespace net {

/// A group of other players as a service user sees it.
class ServiceGroup {
public:
    /// From [-, n (2), n players of 16 bytes, the code (4, big-endian), the name in big-endian 16-bit units];
    /// throws `base::CodecError` when the players or the code do not fit.
    explicit ServiceGroup(std::span<const uint8_t> data);

    /// Adds `player`, in place of one with the same code.
    void addPlayer(const ServiceOuterPlayer& player);
    void removePlayer(int32_t playerCode);

    base::Bytes codeBt;
    int32_t code = 0;
    std::string keyCode;  // `code` in decimal.
    std::string name;
    base::OrderedMap<std::string, ServiceOuterPlayer> players;  // By `keyCode`.
};

}  // namespace net

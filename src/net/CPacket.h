#pragma once
#include "base/ByteArray.h"
#include "base/Clock.h"

namespace net {

/// One numbered data frame sent, kept for resending.
struct CPacket {
    int packetNo = 0;
    base::ByteArray buffer;  // The whole frame body, from its command byte on.
    base::TimePoint sendTime;
};

}  // namespace net

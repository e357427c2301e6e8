#pragma once
#include <vector>

#include "net/CDispatcherAddr.h"

namespace net {

/// The built-in gateway list. It is deployment configuration: the practice server on loopback until the client is
/// given gateways of its own.
struct CShuntIp {
    static constexpr int kGatewayPort = 13200;
    static std::vector<CDispatcherAddr> getAllShunt();
};

}  // namespace net

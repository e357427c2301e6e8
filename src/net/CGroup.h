#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "base/ByteArray.h"
#include "base/OrderedMap.h"
#include "base/ServiceHardSocket.h"
#include "net/CFarPlayer.h"

namespace net {

/// A relay group of one service: the other players that the client can send to through their gateways. `L_Sync`
/// guards the players and every player's fields but its history.
class CGroup {
public:
    CGroup(int32_t code, std::string name)
        : 編號bt(base::ServiceHardSocket::intto4BytesR(code)), 編號(code), 名稱(std::move(name)) {}

    const base::Bytes 編號bt;
    const int32_t 編號;
    const std::string 名稱;
    std::mutex L_Sync;
    base::OrderedMap<std::string, std::shared_ptr<CFarPlayer>> c玩家;  // By player code in decimal.

    std::string key() const { return std::to_string(編號); }
};

}  // namespace net

#pragma once
#include "server/ServiceHandler.h"

namespace server {

/// A service for tests of the transport: sends every message back, and answers [kBurst, count (4)] with `count`
/// messages [kBurstItem, index (4)], index from 0.
class EchoService final : public ServiceHandler {
public:
    static constexpr int kService = 29'999;
    static constexpr uint8_t kBurst = 0xB0;
    static constexpr uint8_t kBurstItem = 0xB1;

    void receive(const Client& client, const base::ByteArray& payload) override;
};

}  // namespace server

/*
 * Answers through the Client it is handed: an ordinary payload goes back as it came, while a
 * five-byte burst request becomes a run of numbered items that ends early once a push is refused.
 */
#include "server/EchoService.h"

namespace server {

void EchoService::receive(const Client& client, const base::ByteArray& payload) {
    if (payload.length() == 5 && payload[0] == kBurst) {
        base::ByteArray request = payload;
        request.setPosition(1);
        const uint32_t count = request.readUInt(4);
        for (uint32_t i = 0; i < count; ++i) {
            base::ByteArray item;
            item.writeByte(kBurstItem);
            item.writeI(static_cast<int>(i), 4);
            if (!client.push(item)) return;
        }
        return;
    }
    client.push(payload);
}

}  // namespace server

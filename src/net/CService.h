#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "base/Clock.h"
#include "base/OrderedMap.h"
#include "net/CGroup.h"
#include "net/CPacket.h"

namespace net {

/// The send record of one joined service: numbers the client's data frames 1 .. 60000 (then 1 again), keeps those
/// of the last minute for resending after a reconnect, and holds the number expected next from the server.
/// `L_Packet` guards the send number and the history (both threads send); `recvNum` and the resume marks are read
/// and written under the connection manager's service-table lock.
class CService {
public:
    static constexpr int kMaxSendNumber = 60'000;

    CService(int num, const base::Clock& clock);

    const int serviceID;
    const base::ByteArray serviceIDBytes;
    int recvNum = 1;
    const int packetKeepTime = 60'000;  // ms

    /// The data frame [30, service, number, data...], recorded in the history.
    base::ByteArray addPacket(const base::ByteArray& data);
    /// The frames from the one numbered `serverRecvNum` on; older ones leave the history. A number that is not in
    /// the history empties it.
    std::vector<CPacket> getSendHistory(int serverRecvNum);
    int getNewSendNumber();
    int lastSendNumber() const;
    size_t historySize() const;

    // During a reconnect: a service that the server has already resumed keeps the frames sent until the whole
    // reconnect is done, and they go out then; otherwise they would never be asked for again.
    bool resumed = false;
    std::vector<base::ByteArray> held;

    // The service's relay groups, by code in decimal and by name; `L_群組Sync` guards both maps.
    std::mutex L_群組Sync;
    base::OrderedMap<std::string, std::shared_ptr<CGroup>> c群組_編號;
    base::OrderedMap<std::string, std::shared_ptr<CGroup>> c群組_名稱;

private:
    int nextNumber();

    const base::Clock& m_clock;
    mutable std::mutex L_Packet;
    int m_iSendNum = 0;
    std::vector<CPacket> sendHistory;
};

}  // namespace net

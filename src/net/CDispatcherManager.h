#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "base/ByteArray.h"
#include "net/CDispatcherAddr.h"

namespace net {

/// The table of interchangeable gateways. The first pick of a manager is at a random position, each later pick takes
/// the next entry in table order, wrapping at the end. The server may replace the table (command 8), add to it (202)
/// or remove from it (203). Every read and change holds one lock: the network thread picks, the engine thread changes.
class CDispatcherManager {
public:
    /// `builtIn` empty: the built-in list (`CShuntIp`). `seed` draws the first position.
    CDispatcherManager(std::vector<CDispatcherAddr> builtIn, uint64_t seed);

    /// When set, every pick returns the test gateway. Off; nothing turns it on outside tests.
    static std::atomic<bool> forceTestServer;

    std::optional<CDispatcherAddr> getDispatcher_Ran();
    void addDispatcher(base::ByteArray& bt);
    void removeDispatcher(base::ByteArray& bt);
    void clear();
    std::vector<CDispatcherAddr> entries() const;
    /// The test gateway while `forceTestServer` is set; otherwise none.
    std::optional<CDispatcherAddr> testGateway() const;
    /// Up to 10 gateways of the table in a random order (the test gateway alone while it is forced).
    std::vector<CDispatcherAddr> getRanDispatchers();

private:
    void add(CDispatcherAddr addr);

    mutable std::mutex m_lock;
    CDispatcherAddr testServer;
    std::vector<CDispatcherAddr> m_colDispatcher;  // In table order.
    int index = -1;
    uint64_t m_seed;
    uint64_t m_shuffles = 0;  // Each shuffle draws from a generator of its own.
};

}  // namespace net

#include "net/CDispatcherManager.h"

#include <cmath>
#include <random>

#include "net/CShuntIp.h"

namespace net {

std::atomic<bool> CDispatcherManager::forceTestServer{false};

CDispatcherManager::CDispatcherManager(std::vector<CDispatcherAddr> builtIn, uint64_t seed)
    : testServer("127.0.0.1", CShuntIp::kGatewayPort), m_seed(seed) {
    if (builtIn.empty()) builtIn = CShuntIp::getAllShunt();
    for (auto& addr : builtIn) add(std::move(addr));
}

void CDispatcherManager::add(CDispatcherAddr addr) {
    for (const auto& existing : m_colDispatcher)
        if (existing == addr) return;
    m_colDispatcher.push_back(std::move(addr));
}

std::optional<CDispatcherAddr> CDispatcherManager::getDispatcher_Ran() {
    if (forceTestServer) return testServer;
    std::lock_guard lock(m_lock);
    const int n = static_cast<int>(m_colDispatcher.size());
    if (n == 0) return std::nullopt;
    if (index < 0) {
        std::mt19937_64 generator(m_seed);
        const double r = std::uniform_real_distribution<double>(0.0, 1.0)(generator);
        index = static_cast<int>(static_cast<int64_t>(std::floor(r * 10'000'000.0 * 10.0)) % n);
    } else if (++index >= n) {
        index = 0;
    }
    return m_colDispatcher[index];
}

void CDispatcherManager::addDispatcher(base::ByteArray& bt) {
    CDispatcherAddr addr(bt);
    std::lock_guard lock(m_lock);
    add(std::move(addr));
}

void CDispatcherManager::removeDispatcher(base::ByteArray& bt) {
    CDispatcherAddr addr(bt);
    std::lock_guard lock(m_lock);
    std::erase(m_colDispatcher, addr);
}

void CDispatcherManager::clear() {
    std::lock_guard lock(m_lock);
    m_colDispatcher.clear();
}

std::optional<CDispatcherAddr> CDispatcherManager::testGateway() const {
    if (!forceTestServer) return std::nullopt;
    return testServer;
}

std::vector<CDispatcherAddr> CDispatcherManager::getRanDispatchers() {
    if (forceTestServer) return {testServer};
    std::lock_guard lock(m_lock);
    std::vector<CDispatcherAddr> remaining = m_colDispatcher, picked;
    std::mt19937_64 generator(m_seed + ++m_shuffles);
    for (int round = 0; round < 10 && !remaining.empty(); ++round) {
        const size_t at = std::uniform_int_distribution<size_t>(0, remaining.size() - 1)(generator);
        picked.push_back(std::move(remaining[at]));
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return picked;
}

std::vector<CDispatcherAddr> CDispatcherManager::entries() const {
    std::lock_guard lock(m_lock);
    return m_colDispatcher;
}

}  // namespace net

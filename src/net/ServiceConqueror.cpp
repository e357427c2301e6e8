/*
 * Stands between one connection and the users of its services. The connection's handlers put
 * events, closed service numbers and a pending end into locked slots, and the engine tick empties
 * these and calls the users. Received frames skip the slots: `onFixedUpdate` hands them to
 * `incommingData` within the tick. Entries and users are copied or moved out of the table under
 * its lock and called after the lock is released.
 */
#include "net/ServiceConqueror.h"

#include "base/Log.h"

namespace net {

ServiceConqueror::ServiceConqueror(MainControler& owner, const base::Clock& clock, TransportOptions options,
                                   std::unique_ptr<ISocket> socket)
    : m_connection(std::make_unique<CConnectManager>(clock, std::move(options), std::move(socket))), mother(&owner) {
    CConnectManager& c = *m_connection;
    c.m_funErrorMsg.add([this](const std::string& text) {
        // A line that never connected gets its own reason, so that the owner can tell it from a
        // connection that was lost.
        setPendingEnd(text == CConnectManager::kConnectFailed ? kUnreachable : kConnectionError);
    });
    c.m_funDisService.add([this](int number, const std::string&) {
        std::lock_guard lock(m_closedLock);
        disConnectServiceIDs.push_back(number);
    });
    c.m_funRev.add([this](int number, const base::ByteArray& data) { incommingData(number, data); });
    c.m_funFinishRecnt.add([this] { onFinishReconnect(); });
    c.m_funExitGame.add([this](uint8_t kind, const std::string& text) {
        // Kind 1 is reported as a plain connection error and its text is dropped; other kinds pass
        // their text on as the reason.
        setPendingEnd(kind == 1 ? std::string(kConnectionError) : text);
    });
    c.m_funSystem.add([this](const std::string& text) {
        std::lock_guard lock(m_systemLock);
        SystemMsgs.push_back(text);
    });
}

ServiceConqueror::~ServiceConqueror() {
    Dispose();
}

bool ServiceConqueror::doUpdate() {
    return m_connection && m_connection->onRun();
}

void ServiceConqueror::setPendingEnd(std::string reason) {
    // A second end before the next tick overwrites the reason of the first, and the owner hears of
    // one end only.
    std::lock_guard lock(m_endLock);
    needExitGame = true;
    reasonExitGame = std::move(reason);
}

void ServiceConqueror::activate() {
    {
        std::lock_guard lock(m_registryLock);
        // Entries dropped here do not call `distroiedACK`; their destructor merely unbinds the
        // users.
        serviceList.clear();
    }
    if (m_connection) m_connection->connect();
}

bool ServiceConqueror::addService(std::shared_ptr<ServiceUser> user, int serviceCode) {
    if (!m_connection || m_disposed) return false;
    // The old entry goes before the new one is built. When the same user is registered again, the
    // old entry's unbinding therefore cannot undo the new binding.
    removeService(serviceCode, Service::kReplaced);
    {
        std::lock_guard lock(m_registryLock);
        // The lock was free after the removal, so an entry may have been set meanwhile; that one
        // stays and this call returns false.
        if (serviceList.contains(serviceCode)) return false;
        serviceList.set(serviceCode, std::make_shared<Service>(*this, std::move(user), serviceCode));
    }
    if (serviceCode != CConnectManager::SERVICE_MAIN) m_connection->joinService(serviceCode);
    return true;
}

void ServiceConqueror::removeService(int serviceCode, const std::string& reason) {
    std::shared_ptr<Service> service;
    {
        std::lock_guard lock(m_registryLock);
        if (std::shared_ptr<Service>* entry = serviceList.get(serviceCode)) {
            // Taking the entry out under the lock lets the calls below run without it, as the lock
            // order requires, and a user calling back in no longer finds the service.
            service = std::move(*entry);
            serviceList.erase(serviceCode);
        }
    }
    if (!service) {
        // Without an entry the connection is still told to leave, except for the main service,
        // where nothing happens.
        if (m_connection && serviceCode != CConnectManager::SERVICE_MAIN) m_connection->exitService(serviceCode);
        return;
    }
    if (m_connection) m_connection->exitService(serviceCode);
    service->destroy(reason);
    if (serviceCode == CConnectManager::SERVICE_MAIN && m_connection) m_connection->sendLogOutPacket();
}

// Locks again when called from `incommingData`, which already holds the lock; this is why the
// mutex is recursive. The returned pointer is good only while the entry exists.
Service* ServiceConqueror::getService(int serviceCode) {
    std::lock_guard lock(m_registryLock);
    std::shared_ptr<Service>* entry = serviceList.get(serviceCode);
    return entry ? entry->get() : nullptr;
}

// The copies let a user join or leave from inside a callback without disturbing the caller's loop.
// A user removed during such a loop still gets that round's call.
std::vector<std::shared_ptr<ServiceUser>> ServiceConqueror::boundUsers() {
    std::lock_guard lock(m_registryLock);
    std::vector<std::shared_ptr<ServiceUser>> users;
    for (auto& [code, service] : serviceList)
        if (service->user()) users.push_back(service->user());
    return users;
}

std::vector<std::shared_ptr<Service>> ServiceConqueror::takeAll() {
    std::lock_guard lock(m_registryLock);
    std::vector<std::shared_ptr<Service>> all;
    for (auto& [code, service] : serviceList) all.push_back(std::move(service));
    serviceList.clear();
    return all;
}

void ServiceConqueror::incommingData(int serviceCode, const base::ByteArray& data) {
    // Numbers that belong to the multi-server set have no entry of their own here; their data goes
    // to the main service's user.
    if (CConnectManager::isEnableMultiServer && CConnectManager::isMultiService(serviceCode))
        serviceCode = CConnectManager::SERVICE_MAIN;
    std::shared_ptr<ServiceUser> user;
    {
        std::lock_guard lock(m_registryLock);
        if (Service* service = getService(serviceCode)) user = service->user();
    }
    if (user) user->receive(data);
}

// Sends no leave request, unlike `removeService`, because the server has closed the service
// itself. A number without an entry is ignored.
void ServiceConqueror::incommingCloseService(int serviceCode) {
    std::shared_ptr<Service> service;
    {
        std::lock_guard lock(m_registryLock);
        std::shared_ptr<Service>* entry = serviceList.get(serviceCode);
        if (!entry) return;
        service = std::move(*entry);
        serviceList.erase(serviceCode);
    }
    service->destroy("server command you destroy a service:" + std::to_string(serviceCode));
}

void ServiceConqueror::terminatedAck(const std::string& reason) {
    if (mother) mother->terminatedAck(reason);
    // The table is taken only after the owner's call, so services that the owner removed during it
    // are not told a second time.
    for (auto& service : takeAll()) service->destroy(reason);
}

void ServiceConqueror::connectionAck() {
    std::vector<std::shared_ptr<Service>> services;
    {
        std::lock_guard lock(m_registryLock);
        for (auto& [code, service] : serviceList) services.push_back(service);
    }
    // An entry destroyed by an earlier call in this loop is still in the copy, but it has lost its
    // `mother` and sends nothing.
    for (auto& service : services) service->connectionAck();
    if (mother) mother->connectionAck();
}

void ServiceConqueror::lineUnstatable() {
    for (auto& user : boundUsers()) user->startReconnect();
}

void ServiceConqueror::onFinishReconnect() {
    if (m_disposed) return;
    for (auto& user : boundUsers()) user->endReconnect();
}

void ServiceConqueror::checkExitGame() {
    std::string reason;
    bool end = false;
    {
        std::lock_guard lock(m_endLock);
        // Swapping with fresh values reads and resets the slot in one step, so one pending end is
        // run once.
        std::swap(end, needExitGame);
        std::swap(reason, reasonExitGame);
    }
    if (end) terminatedAck(reason);
}

void ServiceConqueror::graphicThreadTick() {
    try {
        std::deque<std::string> events;
        {
            std::lock_guard lock(m_systemLock);
            events.swap(SystemMsgs);
        }
        for (const std::string& event : events) {
            if (event == "socket reconnect")
                lineUnstatable();
            else if (event == "Join Main Service")
                connectionAck();
        }
        // The end comes before the closed services: if service 5 closes in the same tick, its user
        // hears the reason of the end, and the number 5 then finds no entry.
        checkExitGame();
        std::vector<int> closed;
        {
            std::lock_guard lock(m_closedLock);
            closed.swap(disConnectServiceIDs);
        }
        for (int number : closed) incommingCloseService(number);
        // A callback above may have disposed of the registry. `m_connection` stays set after that,
        // so the flag has to stop the tick.
        if (!m_connection || m_disposed) return;
        m_connection->onFixedUpdate();
        for (auto& user : boundUsers()) user->graphicThreadTick();
    } catch (const std::exception& e) {
        base::log::exception(e, "transport tick");
    }
}

void ServiceConqueror::Dispose() {
    if (m_disposed) return;
    // Set first, so that a repeated call returns at once and `addService` and `onFinishReconnect`
    // do nothing from here on. The users are unbound without being told.
    m_disposed = true;
    if (m_connection) m_connection->release();
    for (auto& service : takeAll()) service->destroy(Service::kReplaced);
    mother = nullptr;
}

}  // namespace net

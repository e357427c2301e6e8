/*
 * Joins one user to one service number and passes traffic both ways: the user's sends go through
 * the entry to the registry's connection, and the registry's calls go through the entry to the
 * user. Two raw pointers carry this, the user's `myService` and the entry's `mother`. Unbinding
 * clears them, and a send after that returns false.
 */
#include "net/Service.h"

#include "net/ServiceConqueror.h"
#include "net/ServiceUser.h"

namespace net {

ServiceUser::~ServiceUser() = default;

bool ServiceUser::send(const base::ByteArray& data) {
    return myService && myService->send(data);
}

bool ServiceUser::sendGroup(const base::ByteArray& data, const ServiceGroup& group) {
    return myService && myService->sendGroup(data, group.name);
}

Service::Service(ServiceConqueror& owner, std::shared_ptr<ServiceUser> user, int code)
    : m_serviceCode(code), m_user(std::move(user)), mother(&owner) {
    if (m_user) m_user->myService = this;
}

Service::~Service() {
    // The user may have been bound to another entry since; that newer link must survive the end of
    // this one.
    if (m_user && m_user->myService == this) m_user->myService = nullptr;
}

bool Service::send(const base::ByteArray& data) {
    CConnectManager* connection = mother ? mother->connection() : nullptr;
    return connection && connection->send(m_serviceCode, data);
}

bool Service::sendGroup(const base::ByteArray& data, const std::string& groupName) {
    CConnectManager* connection = mother ? mother->connection() : nullptr;
    if (!connection) return false;
    connection->Send_Group(m_serviceCode, groupName, data, true);
    // True says only that a connection was there to take the data, not that a player received it.
    return true;
}

void Service::receive(const base::ByteArray& data) {
    if (m_user) m_user->receive(data);
}

void Service::lineUnstatable() {
    if (m_user) m_user->startReconnect();
}

void Service::graphicThreadTick() {
    if (m_user) m_user->graphicThreadTick();
}

void Service::connectionAck() {
    CConnectManager* connection = mother ? mother->connection() : nullptr;
    if (!connection) return;
    base::ByteArray payload;
    payload.writeByte(31);
    payload.writeI(m_serviceCode, 2);
    payload.writeI(currentExpectReceiveIndex, 2);
    payload.writeByte(0);
    payload.writeByte(30);
    connection->send(m_serviceCode, payload);
}

void Service::destroy(const std::string& reason) {
    if (m_user) {
        // The local copy keeps the user alive through `distroiedACK` after the entry has let go of
        // it. The link is cleared first, so inside that call the user already counts as unbound
        // from this entry.
        const std::shared_ptr<ServiceUser> user = m_user;
        if (user->myService == this) user->myService = nullptr;
        m_user.reset();
        if (reason != kReplaced) user->distroiedACK(reason);
    }
    mother = nullptr;
}

}  // namespace net

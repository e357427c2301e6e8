#include "net/Service.h"

#include "net/ServiceConqueror.h"
#include "net/ServiceUser.h"

namespace net {

ServiceUser::~ServiceUser() = default;

bool ServiceUser::send(const base::ByteArray& data) {
    return myService && myService->send(data);
}

Service::Service(ServiceConqueror& owner, std::shared_ptr<ServiceUser> user, int code)
    : m_serviceCode(code), m_user(std::move(user)), mother(&owner) {
    if (m_user) m_user->myService = this;
}

Service::~Service() {
    if (m_user && m_user->myService == this) m_user->myService = nullptr;
}

bool Service::send(const base::ByteArray& data) {
    CConnectManager* connection = mother ? mother->connection() : nullptr;
    return connection && connection->send(m_serviceCode, data);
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
        const std::shared_ptr<ServiceUser> user = m_user;
        if (user->myService == this) user->myService = nullptr;
        m_user.reset();
        if (reason != kReplaced) user->distroiedACK(reason);
    }
    mother = nullptr;
}

}  // namespace net

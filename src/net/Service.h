#pragma once
#include <memory>
#include <string>

#include "base/ByteArray.h"

namespace net {

class ServiceConqueror;
class ServiceUser;

/// The registry's entry for one service: binds a user to a service number.
class Service {
public:
    Service(ServiceConqueror& mother, std::shared_ptr<ServiceUser> user, int code);
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static constexpr const char* kReplaced = "remove from addService";

    bool send(const base::ByteArray& data);
    /// Sends reliably to every far player of the service's relay group `groupName`.
    bool sendGroup(const base::ByteArray& data, const std::string& groupName);
    /// Speaks on behalf of the service when the connection has joined the main service.
    void connectionAck();
    /// Tells the user (unless the entry is being replaced) and unbinds it.
    void destroy(const std::string& reason);
    // The user's own calls, for whoever holds only the entry.
    void receive(const base::ByteArray& data);
    void lineUnstatable();
    void graphicThreadTick();

    int serviceCode() const { return m_serviceCode; }
    const std::shared_ptr<ServiceUser>& user() const { return m_user; }

private:
    const int m_serviceCode;
    const int currentExpectReceiveIndex = 1;
    std::shared_ptr<ServiceUser> m_user;
    ServiceConqueror* mother;  // The registry that owns this entry; cleared by destroy.
};

}  // namespace net

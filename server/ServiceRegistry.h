#pragma once
#include <map>
#include <memory>

#include "server/ServiceHandler.h"

namespace server {

/// Service number to handler. Each message family's handler file registers itself here before the gateway starts.
class ServiceRegistry {
public:
    void add(int service, std::shared_ptr<ServiceHandler> handler) { m_handlers[service] = std::move(handler); }
    ServiceHandler* find(int service) const {
        auto it = m_handlers.find(service);
        return it == m_handlers.end() ? nullptr : it->second.get();
    }

private:
    std::map<int, std::shared_ptr<ServiceHandler>> m_handlers;
};

}  // namespace server

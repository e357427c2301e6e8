#pragma once
// The controller link of the lobby's services for tests that read what the client sends. Header only: only the
// programs that build on the message flow need its library.
#include <optional>
#include <vector>

#include "base/ByteArray.h"
#include "flow/dispatch/GameServiceStatusList.h"
#include "flow/dispatch/ProtocolLinks.h"

namespace testkit {

/// The service `service` stands (none: only the lobby's own), and every message sent on the controller's link is
/// kept in `sent`, until the rig goes. Not copied: the link keeps the rig's address.
class ServiceLink {
public:
    explicit ServiceLink(std::optional<int> service = flow::GameServiceStatusList::kSocialService) {
        if (service) flow::GameServiceStatusList::AddGameService(*service);
        flow::ProtocolLinks& links = flow::ProtocolLinks::instance();
        links.startupExists = [] { return true; };
        links.controllerExists = [] { return true; };
        links.sendOnController = [this](const base::ByteArray& m) {
            sent.push_back(m.bytes());
            return true;
        };
    }
    ~ServiceLink() {
        flow::ProtocolLinks::instance() = {};
        flow::GameServiceStatusList::DoDestory();
    }
    ServiceLink(const ServiceLink&) = delete;
    ServiceLink& operator=(const ServiceLink&) = delete;

    std::vector<base::Bytes> sent;
};

}  // namespace testkit

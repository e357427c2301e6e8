#pragma once
// What the client sends to the main service, kept in place of a connection. Header only, so that only the programs
// that build on the flow layer need its library.
#include <vector>

#include "base/ByteArray.h"
#include "flow/dispatch/ProtocolLinks.h"

namespace testkit {

/// While it lives, every main-service message the client sends lands in `sent`.
struct SentMessages {
    SentMessages() {
        flow::ProtocolLinks& links = flow::ProtocolLinks::instance();
        links.startupExists = [] { return true; };
        links.controllerExists = [] { return true; };
        links.sendOnController = [this](const base::ByteArray& m) {
            sent.push_back(m.bytes());
            return true;
        };
    }
    ~SentMessages() { flow::ProtocolLinks::instance() = {}; }
    SentMessages(const SentMessages&) = delete;
    SentMessages& operator=(const SentMessages&) = delete;

    std::vector<base::Bytes> sent;
};

}  // namespace testkit

#pragma once
// New players past the novice guide, for tests that run the practice server's services in their own process. Header
// only: only the programs that build on the server need its library.
#include "server/store/Players.h"

namespace testkit {

/// While it lives, a new player of the server's services starts past the novice guide, as on the practice servers
/// that the tests and tools start (`app::Journey::startServer`); after it, a new player has not begun the guide.
class PastTheGuide {
public:
    PastTheGuide() { server::store::Players::startGuide = server::store::Players::kGuideFinished; }
    ~PastTheGuide() { server::store::Players::startGuide = server::store::Players::kGuideNotBegun; }
    PastTheGuide(const PastTheGuide&) = delete;
    PastTheGuide& operator=(const PastTheGuide&) = delete;
};

}  // namespace testkit

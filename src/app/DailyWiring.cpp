// The lobby's daily round: the lobby's arrival starts the sign-in, and the main service hands it its reply.
#include "app/DailyWiring.h"

#include "activities/signin/CSignRewardMgr.h"
#include "core/registry/LoginResets.h"
#include "flow/Hooks.h"
#include "lobby/Hooks.h"

namespace app {

void connectDaily() {
    using activities::CSignRewardMgr;
    Lobby::hooks().checkSignIn.add([] { CSignRewardMgr::_instance().checkSignLoginAndRevRewardData(); });
    flow::hooks().revSignReward.add([](base::ByteArray& reader) { CSignRewardMgr::_instance().revSignReward(reader); });
    core::LoginResets::instance().set(core::LoginReset::CSignRewardMgr, [] { CSignRewardMgr::doDestroy(); });
}

}  // namespace app

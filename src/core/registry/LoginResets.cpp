/*
 * Keeps one process-wide table of reset steps, indexed by the enum's value. The constructor fills
 * the three steps whose classes the core owns, code elsewhere adds more through `set`, and `run`
 * walks the table from the lowest index up. The enum's order is therefore the order in which the
 * resets happen.
 */
#include "core/registry/LoginResets.h"

#include "base/Log.h"
#include "core/board/CBlackBoardMode.h"
#include "core/resources/CSpriteDownloadMgr.h"
#include "core/stats/AttributionWatchTimer.h"

namespace core {

namespace {

// Must list the names in the enum's order, since `name` indexes it by value: `CSpriteDownloadMgr`
// is 6 and reads `kNames[6]`.
constexpr std::array<std::string_view, kLoginResetCount> kNames = {
    "NotificationLogger",
    "CBlackBoardMode",
    "Banner",
    "CFestivalActivitesDataMgr",
    "CSignRewardMgr",
    "GuideMgr",
    "CSpriteDownloadMgr",
    "CMailMgr",
    "CRequest",
    "CReward",
    "RevPatchData",
    "PatchData",
    "CLobbyToolbarPingingTipMgr",
    "COtherPlayerData",
    "CWorldRankMgr",
    "CLobbyFreeSpinMgr",
    "GameExperienceMgr",
    "MachineModeMgr",
    "MachineRankMgr",
    "CGameMissionInfo",
    "CGetPlayerHeadSprite",
    "ChatRoomMgr",
    "CVipMgr",
    "MapMgr",
    "GameServiceStatusList",
    "AttributionWatchTimer",
};

}  // namespace

LoginResets::LoginResets() {
    set(LoginReset::CBlackBoardMode, &CBlackBoardMode::doDestroy);
    set(LoginReset::CSpriteDownloadMgr, &CSpriteDownloadMgr::doDestroy);
    set(LoginReset::AttributionWatchTimer, &AttributionWatchTimer::DoDestroy);
}

LoginResets& LoginResets::instance() {
    static LoginResets table;
    return table;
}

void LoginResets::run() const {
    for (size_t i = 0; i < m_steps.size(); ++i) {
        // Calling an empty `std::function` throws, so unfilled steps are passed over.
        if (!m_steps[i]) continue;
        try {
            m_steps[i]();
        } catch (const std::exception& e) {
            base::log::exception(e, name(static_cast<LoginReset>(i)));
        }
    }
}

std::string_view LoginResets::name(LoginReset step) {
    return kNames[static_cast<size_t>(step)];
}

}  // namespace core

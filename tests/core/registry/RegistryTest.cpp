/*
 * Checks what CGameMgr::clear drops at a login reset, what it keeps, and the order in which the
 * steps of LoginResets run. The registry and the step table are shared by the whole process, so a
 * test clears the registry before it relies on empty slots and blanks the steps it filled. Slots
 * are made on first request, which is why presence is asked with has before slot is called again.
 */
#include <gtest/gtest.h>

#include "core/board/CBlackBoardMode.h"
#include "core/registry/CGameMgr.h"
#include "core/registry/LoginResets.h"
#include "core/settings/CSysSettingsMgr.h"
#include "core/stats/AttributionWatchTimer.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/scene/World.h"
#include "testkit/LogCapture.h"

namespace {

using core::CGameMgr;
using core::LoginReset;
using core::LoginResets;

/// A manager of one login, as folders above the core keep them.
struct LoginManager {
    int coins = 0;
};

TEST(Registry, ClearEmptiesPerLoginSlotsAndKeepsSettingsAndTables) {
    CGameMgr& registry = CGameMgr::_instacne();
    registry.clear();  // on a fresh process every step finds nothing to drop
    registry.slot<LoginManager>().coins = 500;
    registry._gameDataMgr().storeTable("readGameMachine.ver", "3\t3\t1,1,1,1\tA");
    core::CSysSettingsMgr* settings = &registry._sysSettingMgr();
    EXPECT_EQ(&registry.slot<LoginManager>(), &registry.slot<LoginManager>());

    registry.clear();
    EXPECT_FALSE(registry.has<LoginManager>());
    EXPECT_EQ(registry.slot<LoginManager>().coins, 0);  // a new one, not the last login's
    EXPECT_EQ(core::CGameDataMgr::getGameNoToServiceNo(3), 25003);
    EXPECT_EQ(&registry._sysSettingMgr(), settings);
}

TEST(Registry, TheToolbarIsForgottenByClear) {
    engine::World world;
    engine::Object& toolbar = world.createObject("Toolbar");
    // The toolbar belongs to the local world, so a pointer kept past the test would dangle.
    CGameMgr::_instacne().UIMgr().m_gameToolbar = &toolbar.transform();
    CGameMgr::_instacne().clear();
    EXPECT_EQ(CGameMgr::_instacne().UIMgr().m_gameToolbar, nullptr);
}

TEST(Registry, ResetsRunInTheirOrderAndSkipWhatIsMissing) {
    testkit::LogCapture log;
    LoginResets& table = LoginResets::instance();
    std::vector<std::string> ran;
    // Filled out of order on purpose: set as map, notices, guide, vip, they run as notices, vip,
    // map. The order thus comes from the table and not from the calls to set.
    table.set(LoginReset::MapMgr, [&] { ran.push_back("map"); });
    table.set(LoginReset::NotificationLogger, [&] { ran.push_back("notices"); });
    table.set(LoginReset::GuideMgr, [&] { throw std::runtime_error("broken"); });
    table.set(LoginReset::CVipMgr, [&] { ran.push_back("vip"); });
    core::CBlackBoardMode::setObjectStatus(core::ERecordObject::LOBBY_TOOLBAR, core::ERecordStatus::COMPLETED);
    core::AttributionWatchTimer::StartWatchToken("abc123");

    CGameMgr::_instacne().clear();
    EXPECT_EQ(ran, (std::vector<std::string>{"notices", "vip", "map"}));  // a failing step ends alone
    // No step set in this test touches the board or the watch token, so clear has to reset both by
    // itself.
    EXPECT_EQ(core::CBlackBoardMode::getObjectStatus(core::ERecordObject::LOBBY_TOOLBAR), core::ERecordStatus::NONE);
    EXPECT_FALSE(core::AttributionWatchTimer::IsWatchTokenOnTime("abc123", 60));
    EXPECT_FALSE(table.filled(LoginReset::Banner));
    // The steps hold references to the local vector, so they must be blanked before it goes out of
    // scope; a later clear would write into dead memory.
    for (LoginReset step :
         {LoginReset::MapMgr, LoginReset::NotificationLogger, LoginReset::GuideMgr, LoginReset::CVipMgr})
        table.set(step, {});
}

}  // namespace

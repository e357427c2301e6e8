// The per-login reset as the client wires it.
#include <gtest/gtest.h>

#include <memory>

#include "app/Client.h"
#include "core/registry/LoginResets.h"
#include "engine/scene/Type.h"
#include "lobbymap/levels/GameUnitManager.h"

namespace {

// The wiring is connected first, then a unit is made current so that the reset has something to
// clear; otherwise the null check could pass on a manager that was empty from the start.
TEST(LoginReset, ForgetsTheGameUnitLastPlayed) {
    app::registerTypes();
    app::connectHooks();
    auto unit = std::make_shared<LobbyMap::GameUnit>(1, ReadFile::CMapStageData{});
    LobbyMap::GameUnitManager::_Instance().set_CurrentGameUnit(unit);
    core::LoginResets::instance().run();
    EXPECT_EQ(LobbyMap::GameUnitManager::_Instance()._CurrentGameUnit(), nullptr)
        << "the tutorial's first level would load the previous account's game";
}

}  // namespace

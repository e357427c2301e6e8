// The toolbar's layouts as the client wires them to a machine's coming and going.
#include <gtest/gtest.h>

#include "app/Client.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/Value.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "lobby/toolbar/CLobbyGameToolbar.h"
#include "slot/Hooks.h"

namespace {

TEST(ToolbarLayout, AMachineThatGoesGivesTheLobbyLayoutBackWhicheverWayItLeft) {
    app::registerTypes();
    app::connectHooks();
    engine::World world;
    engine::Object& root = world.createObject("Toolbar");
    engine::Object& home = world.createObject("BtnHome", &root);
    home.addComponent<engine::Button>();
    auto& toolbar = root.addComponent<Lobby::CLobbyGameToolbar>();
    engine::setField(toolbar, "m_btnHome", engine::Value("BtnHome"));
    world.step(false);
    ASSERT_EQ(Lobby::CLobbyGameToolbar::m_toolbar(), &toolbar);

    slot::hooks().setEnterGame(true);  // the machine wakes
    EXPECT_TRUE(home.activeSelf());
    // Its scene goes without the home button (the game's service was dropped): the lobby root's entered flag is
    // cleared first, yet the toolbar leaves the game layout.
    slot::hooks().setEnterGame(false);
    EXPECT_FALSE(home.activeSelf()) << "the map came back under the machine's toolbar";
    EXPECT_FALSE(toolbar.inGameLayout());
}

}  // namespace

// The real client from an empty home through start-up: its own practice server, the version list from the host,
// the data files read, the login music and the way to the login scene.
#include <gtest/gtest.h>

#include "app/Journey.h"
#include "core/messages/CMessageLibrary.h"
#include "engine/scene/World.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "flow/startup/XMain.h"
#include "ui/sound/MusicPlayer.h"

namespace {

using app::Journey;

/// Runs frames until `done` holds, at most `limit` of them.
template <class F>
bool frameUntil(Journey& game, F done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) game.frames(1);
    return done();
}

TEST(StartUpJourney, AnEmptyHomeStartsItsServerReadsTheFilesAndGoesForTheLoginScene) {
    Journey game;
    ASSERT_NE(game.server(), nullptr);
    ASSERT_NE(flow::XMain::m_instance(), nullptr);
    EXPECT_NE(game.client().world().find("Splash/Title"), nullptr);
    game.shot(testing::TempDir() + "startup-splash.png");

    ASSERT_TRUE(frameUntil(game, [] { return flow::CLoadSceneProcess::_sCurrentSence() == "preLogin"; }));
    // The data files have replaced the built-in texts with the whole library, and the music is the login's.
    EXPECT_EQ(core::CMessageLibrary::GetSystemMsg(2004), "Leave this machine and go back to the lobby?");
    EXPECT_EQ(ui::MusicPlayer::currentMusicIndex(), int(ui::MusicPlayer::MUSIC::LOGIN));
    game.frames(30).shot(testing::TempDir() + "startup-login.png");
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

}  // namespace

// A journey fixture's fresh start: a home of its own and none of the managers that live for a run.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Journey.h"
#include "core/board/CBlackBoardMode.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/MapMgr.h"
#include "login/scene/CLoginMainProcess.h"
#include "testkit/TempDir.h"
#include "ui/dialog/DialogMgr.h"

/// The start of a journey that is a run of its own: the managers that live for a run are gone, and the home `home`
/// (its config folder made) is this run's own, removed with the fixture.
class FreshRun : public ::testing::Test {
protected:
    FreshRun() {
        std::filesystem::create_directories(home / "config");
        ui::DialogMgr::DoDestroy();
        core::CBlackBoardMode::doDestroy();
        LobbyMap::MapMgr::doDestroy();
        LobbyMap::MapInfoMgr::resetClassValues();
        LobbyMap::GameUnitManager::doDestroy();
    }
    /// The home's settings file holds `lines`.
    void settings(const std::string& lines) { std::ofstream(home / "config" / "settings.ini") << lines; }
    /// A client on the home.
    app::Journey::Options options() const {
        app::Journey::Options o;
        o.client.home = home;
        return o;
    }
    /// A new guest signs in from the login scene, the agreement accepted, until `signedIn` holds; false when the
    /// login scene or the sign-in does not come within 100 s.
    static bool guestSignsIn(app::Journey& game, bool (*signedIn)() = app::signedIn) {
        if (!game.until([] { return Login::CLoginMainProcess::m_logMainProcess() != nullptr; }, 100)) return false;
        game.waitFor("BtnLogin", 20).press("BtnLogin").waitFor("BtnPlayNow").press("BtnPlayNow");
        game.waitFor("BtnAccept").frames(12).press("BtnAccept");
        return game.until(signedIn, 100);
    }

    const testkit::TempDir m_home;
    const std::filesystem::path home = m_home.path();
};

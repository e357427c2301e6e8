// A journey fixture's fresh start: a home of its own and none of the managers that live for a run.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/board/CBlackBoardMode.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/MapMgr.h"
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

    const testkit::TempDir m_home;
    const std::filesystem::path home = m_home.path();
};

/*
 * Gives the map tests a known progression: 18 pages of six levels, stage and machine tables to
 * match, and a MapInfoMgr running on them. SetUp clears the hooks and shared managers left by an
 * earlier test, stores the tables, and then creates the map component and initialises it with the
 * levels database. Tests drive the map directly or through receive(), and what the map sends is
 * collected in `sent`. The page size of six and the total of 108 levels appear in both helpers and
 * must be changed together.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/board/CBlackBoardMode.h"
#include "core/registry/CGameMgr.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "lobbymap/Hooks.h"
#include "lobbymap/LobbyMapTypes.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/protocol/LobbyMapMessageCenter.h"
#include "lobbymap/protocol/RevLobbyMapData.h"
#include "ui/Hooks.h"

namespace maptest {

using namespace LobbyMap;
using Bytes = std::vector<uint8_t>;

/// A levels database of `maps` pages of six levels each, level L on block L, every first level a flag level, and
/// `decorations` decorations a page.
inline std::shared_ptr<MapLevelsDB> levelsDB(int maps = 18, int decorations = 5) {
    auto db = std::make_shared<MapLevelsDB>();
    for (int m = 0; m < maps; ++m) {
        MapLevelsData page;
        for (int i = 0; i < 6; ++i) {
            MapObjectsData level;
            level.m_iMapStage = m;
            // Blocks count from 1 across all pages: page 2 starts at 2 * 6 + 0 + 1 = 13.
            level.m_iBlockIndex = m * 6 + i + 1;
            level.m_LevelType = i == 0 ? ELevelType::FLAG : ELevelType::GENERAL;
            page.m_arrLevels.push_back(level);
        }
        for (int d = 0; d < decorations; ++d) {
            MapObjectsData decoration;
            decoration.m_iMapStage = m;
            // Decorations use the same numbering, so more than six a page would run into the next
            // page's blocks.
            decoration.m_iBlockIndex = m * 6 + d + 1;
            page.m_arrObjets.push_back(decoration);
        }
        db->m_arrMapLevels.push_back(page);
    }
    return db;
}

/// Stage rows: level L plays `games[L - 1]` (game 3 + L % 5 when not given), and every game has a machine row.
inline void storeTables(std::vector<int> games = {}) {
    std::string stages;
    std::string machines;
    // Indexed by game number, so the games given must lie between 0 and 39.
    std::vector<bool> listed(40, false);
    for (int level = 1; level <= 108; ++level) {
        // Level 7 plays game 3 + 2 = 5 with service 25005, and its row ends in "2,1" for the
        // second page. A short `games` list covers the first levels, and the rest fall back to the
        // formula.
        const int game = level <= static_cast<int>(games.size()) ? games[level - 1] : 3 + level % 5;
        stages += std::to_string(level) + "\t" + std::to_string(game) + "\t" + std::to_string(25000 + game) +
                  "\t100,20,5000,20\t200,40,10000,40\t400,80,20000,80\t" + std::to_string((level - 1) / 6 + 1) + ",1\n";
        if (!listed[game]) machines += std::to_string(game) + "\t" + std::to_string(game) + "\t100,20,5000,20\tGame\n";
        listed[game] = true;
    }
    core::CGameDataMgr::instance().storeTable("readMaplevel.ver", stages);
    core::CGameDataMgr::instance().storeTable("readGameMachine.ver", machines);
}

/// A world with the map progression over a database of 18 pages, and every message the map sends.
class MapFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerUiTypes();
        registerLobbyMapTypes();
    }
    void SetUp() override {
        hooks() = {};
        ui::hooks() = {};
        core::CBlackBoardMode::doDestroy();
        CGameMissionInfo::doDestroy();
        LobbyMapMessageCenter::doDestroy();
        RevLobbyMapData::Clear();
        MapInfoMgr::resetClassValues();
        storeTables();
        // Dropped after the tables are stored, so that the units are built from the new rows.
        GameUnitManager::doDestroy();
        // Connected after the hooks were cleared, which would have removed it. It captures the
        // fixture, so TearDown clears the hooks again.
        ui::hooks().sendMessage.add([this](std::vector<uint8_t> message) { sent.push_back(std::move(message)); });
        engine::Object& object = world.createObject("MapInfoMgr");
        map = &object.addComponent<MapInfoMgr>();
        // The database has to be in place before Init, which works on it.
        map->setLevelsDB(levelsDB());
        map->Init();
        map->ClearAllState();
    }
    void TearDown() override {
        MapInfoMgr::resetClassValues();
        GameUnitManager::doDestroy();
        hooks() = {};
        ui::hooks() = {};
    }
    /// Announces the services of every level's game.
    void announceAll() {
        // Goes by unit, so a service shared by several levels is announced several times with the
        // same state. LOCK says that the service exists; levels already reached become OPEN from
        // it.
        for (int i = 0; i < GameUnitManager::_Instance().GetDataSize(); ++i) {
            GameUnitPtr unit = GameUnitManager::_Instance().GetDataByOrder(i);
            auto units = GameUnitManager::_Instance().AddService(unit->_iServiceID(), ELevelState::LOCK);
            map->SetGameStagesStatusWidthTheSameServiceID(units);
        }
    }
    void receive(Bytes message) { RevLobbyMapData::onRevLobbyMapData(message); }
    // The level must be one the database holds, since the pointer is used unchecked.
    ELevelState state(int level) { return map->GetLevelData(level)->_eState(); }

    engine::World world;
    MapInfoMgr* map = nullptr;
    std::vector<Bytes> sent;
};

}  // namespace maptest

/*
 * Builds a small toolbar and a coin layer by hand, so that tests can change the player's totals
 * and watch the counters and coins over world frames. SetUp creates the objects first and then
 * links them by setting the components' fields to object paths. The coin layer is reported to the
 * shared CCoinAniMgr, which outlives the world, so TearDown has to take it back. Tests then write
 * totals with setWallet and step frames with frameUntil.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/player/CPlayerMgr.h"
#include "core/registry/CGameMgr.h"
#include "engine/anim/AnimTypes.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTypes.h"
#include "lobby/Hooks.h"
#include "lobby/LobbyTypes.h"
#include "lobby/coins/CCoinAniMgr.h"
#include "lobby/coins/CCoinMove.h"
#include "lobby/coins/CCoinMoveMgr.h"
#include "lobby/coins/CCoinPool.h"
#include "lobby/toolbar/CLobbyGameToolbar.h"
#include "ui/WidgetTypes.h"
#include "ui/text/UICharGenerator.h"

namespace toolbartest {

/// A world with the least toolbar the counters need (home button, coin and diamond counters) and a lobby coin
/// layer of its own with a pool of coins, as the toolbar's bundle lays them out.
class ToolbarFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerUiTypes();
        engine::registerAnimTypes();
        ui::registerWidgetTypes();
        Lobby::registerLobbyTypes();
    }

    void SetUp() override {
        Lobby::hooks() = {};
        core::CGameMgr::_instacne().clear();
        engine::Object& root = world.createObject("Toolbar");
        world.createObject("BtnHome", &root).addComponent<engine::Button>();
        money = &world.createObject("Money", &root).addComponent<UITools::UICharGenerator>();
        diamonds = &world.createObject("Diamonds", &root).addComponent<UITools::UICharGenerator>();
        toolbar = &root.addComponent<Lobby::CLobbyGameToolbar>();
        // The fields take paths as text, written from below "Toolbar", also for components deeper
        // down: the pool names its own child "CoinLayer/Pool/Coin". Renaming an object above means
        // changing its path here too.
        engine::setField(*toolbar, "m_btnHome", engine::Value("BtnHome"));
        engine::setField(*toolbar, "m_charGeneratorMoney", engine::Value("Money"));
        engine::setField(*toolbar, "m_charGeneratorGamePoint", engine::Value("Diamonds"));

        engine::Object& layer = world.createObject("CoinLayer", &root);
        engine::Object& pool = world.createObject("Pool", &layer);
        engine::Object& coin = world.createObject("Coin", &pool);
        coin.addComponent<Lobby::CCoinMove>();
        // The coin is the pool's template and is switched off before the first frame.
        coin.setActive(false);
        pool.addComponent<Lobby::CCoinPool>();
        engine::setField(*pool.getComponent<Lobby::CCoinPool>(), "m_templateCoin",
                         engine::Value("CoinLayer/Pool/Coin"));
        coins = &layer.addComponent<Lobby::CCoinMoveMgr>();
        engine::setField(*coins, "m_coinPool", engine::Value("CoinLayer/Pool"));
        Lobby::CCoinAniMgr::Instance().onCoinMoveMgrAwake(coins);
    }

    void TearDown() override { Lobby::CCoinAniMgr::Instance().onToolBarDestory(); }

    // The totals are written before the refresh, so that the toolbar reads the new ones. It is
    // static because it touches shared state alone.
    static void setWallet(uint32_t coinsHeld, uint32_t diamondsHeld) {
        core::CPlayerMgr::instance().set_iMoney(coinsHeld);
        core::CPlayerMgr::instance().set_iGamePoint(diamondsHeld);
        Lobby::CLobbyGameToolbar::updateToolBarInfo();
    }

    // Steps until `done` holds, at most `limit` frames, and tells whether it held in the end.
    // `done` is asked before each step and once more for the result, so it must not change
    // anything. If it turns true after 3 steps, it has been called 5 times.
    template <class F>
    bool frameUntil(F done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) world.step(false);
        return done();
    }

    engine::World world;
    // The pointers are borrowed: the world owns the components.
    Lobby::CLobbyGameToolbar* toolbar = nullptr;
    UITools::UICharGenerator* money = nullptr;
    UITools::UICharGenerator* diamonds = nullptr;
    Lobby::CCoinMoveMgr* coins = nullptr;
};

}  // namespace toolbartest

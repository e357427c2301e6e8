// The world map in the real client, on its gallery: the map bundle and its first texture load as in the lobby, a
// drag turns the wheel a page and back, the roll to a new map and a new level follow the map's buttons, the sky,
// the landmark and the emblem follow the wheel, and every level's machine has its logo.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <span>

#include "FreshRun.h"
#include "app/Journey.h"
#include "core/board/CBlackBoardMode.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobbymap/buildings/BuildingManager.h"
#include "lobbymap/buttons/LevelBtn.h"
#include "lobbymap/gifts/ActivitiesContainerMgr.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/GM.h"
#include "lobbymap/map/MapMgr.h"
#include "lobbymap/mount/MountObjectMgr.h"
#include "lobbymap/ring/MapDec.h"
#include "lobbymap/sky/SkyManager.h"
#include "lobbymap/wheel/SectorController.h"
#include "lobbymap/wheel/SectorMap.h"
#include "testkit/TempDir.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace {

using app::Journey;

constexpr double kBundleSeconds = 120;  // the bundles are read on another thread; a busy machine needs more frames

class MapJourney : public FreshRun {
protected:
    MapJourney() { settings("start-scene = lobbyMapGallery\n"); }
    Journey::Options options() const {
        Journey::Options o;
        o.client.home = home;
        return o;
    }
    static int page() { return LobbyMap::SectorController::_Instance()->_iCurrentMapIndex(); }
};

TEST_F(MapJourney, DragsTurnTheWheelAndANewMapRollsItOn) {
    Journey game(options());
    game.waitFor("ScrolledMap/P04/P04_LSector", kBundleSeconds).frames(10);
    ASSERT_NE(LobbyMap::SectorController::_Instance(), nullptr);
    EXPECT_EQ(page(), 1) << "stage 10 lies on the second page";
    // The wheel stays locked while the page's pictures go up.
    ASSERT_TRUE(game.until(
        [] {
            const auto* wheel = LobbyMap::SectorMap::_Instance();
            return !wheel || !wheel->_MapLoading();
        },
        kBundleSeconds));
    EXPECT_EQ(LobbyMap::MapInfoMgr::Instance()->iMaxLevel(), 10);

    game.drag("ScrolledMap", -320, 0).frames(45);
    EXPECT_EQ(page(), 2);
    EXPECT_FALSE(LobbyMap::SectorController::_Instance()->IsRolling());
    game.drag("ScrolledMap", 320, 0).frames(45);
    game.drag("ScrolledMap", 320, 0).frames(45);
    EXPECT_EQ(page(), 0);
    game.drag("ScrolledMap", 320, 0).frames(45);
    EXPECT_EQ(page(), 0) << "nothing lies before the first page";
    game.drag("ScrolledMap", -320, 0).frames(45);
    EXPECT_EQ(page(), 1);

    game.press("BtnRaiseStage").frames(10);
    EXPECT_EQ(LobbyMap::MapInfoMgr::Instance()->iMaxLevel(), 11);
    EXPECT_EQ(page(), 1);
    game.press("BtnRaiseStage").frames(10).press("BtnRaiseStage").frames(90);
    EXPECT_EQ(LobbyMap::MapInfoMgr::Instance()->iMaxLevel(), 13);
    EXPECT_EQ(page(), 2) << "level 13 opened the next map";
    EXPECT_FALSE(LobbyMap::MapInfoMgr::Instance()->m_bOpenNewMapAnimation);

    // The gallery's dialog hosts the skip panel: the count-down covers the ticket button, in glyphs the kit's
    // number font has.
    game.press("BtnSkip").frames(2);
    const auto glyphs = [&](const char* path) {
        int shown = 0;
        for (engine::Object* glyph : game.client().world().find(path)->children())
            if (glyph->activeSelf() && glyph->getComponent<engine::Image>()->sprite()) ++shown;
        return shown;
    };
    const auto words = [&](const char* path) {
        return game.client().world().find(path)->getComponent<UITools::UIModifiedCharGenerator>()->_sWords();
    };
    engine::Object* ticket = game.client().world().find("SkipDialog/Window/SkipBtnGroup/BtnTicket");
    ASSERT_NE(ticket, nullptr);
    EXPECT_EQ(words("SkipDialog/Window/SkipBtnGroup/BtnTimeLimited/Time"), "00:00:15");
    EXPECT_EQ(glyphs("SkipDialog/Window/SkipBtnGroup/BtnTimeLimited/Time"), 8);
    EXPECT_EQ(words("SkipBtnGroup/BtnTicket/Count"), "3/12");
    EXPECT_EQ(glyphs("SkipBtnGroup/BtnTicket/Count"), 4);
    EXPECT_EQ(words("SkipBtnGroup/BtnDiamond/Count"), "120");
    EXPECT_FALSE(ticket->getComponent<engine::Button>()->enabled()) << "covered while the count-down runs";
    game.frames(35);
    EXPECT_EQ(words("SkipBtnGroup/BtnTimeLimited/Time"), "00:00:14");
    game.frames(16 * 30);
    EXPECT_EQ(game.client().world().find("SkipBtnGroup/BtnTimeLimited"), nullptr) << "it ran out";
    EXPECT_TRUE(ticket->getComponent<engine::Button>()->enabled());
    game.press("SkipDialog/Window/BtnClose").frames(2);
    EXPECT_EQ(game.client().world().find("SkipDialog"), nullptr) << "the dialog closes";
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST_F(MapJourney, TheSkyTheLandmarkAndTheEmblemFollowTheWheel) {
    Journey game(options());
    game.waitFor("ScrolledMap/P04/P04_LSector", kBundleSeconds).frames(10);
    // The level buttons mount once the page's pictures are up, which takes more frames on some machines.
    ASSERT_TRUE(game.until(
        [] {
            return core::CBlackBoardMode::getObjectStatus(core::ERecordObject::LOBBY_MAP_SET) ==
                   core::ERecordStatus::COMPLETED;
        },
        kBundleSeconds));
    game.frames(45);
    auto* buildings = game.client().world().find("Building")->getComponent<LobbyMap::BuildingManager>();
    ASSERT_NE(buildings, nullptr);
    const auto standing = [&] { return buildings->logoAt(buildings->currentIndex()); };
    const auto emblemOnTop = [&]() -> std::string {
        auto* ring = LobbyMap::MapDecMgr::Instance();
        engine::Object* holder = ring ? &ring->holders()[LobbyMap::MapDecMgr::MAIN_MAPDEC_INDEX]->object() : nullptr;
        for (engine::Object* child : holder ? holder->children() : std::span<engine::Object* const>{})
            if (child->activeSelf() && child->getComponent<LobbyMap::MapDecObject>()) return child->name();
        return "";
    };
    ASSERT_NE(standing(), nullptr);
    EXPECT_TRUE(standing()->object().activeInHierarchy());
    EXPECT_EQ(standing()->renderer(0)->sprite(), buildings->BuildData()[1].m_Sprite[0]) << "page 1's landmark stands";
    EXPECT_EQ(emblemOnTop(), "Emblem1");
    // Every level's machine has a logo of its own, which its flag level and its enter dialog show.
    ASSERT_NE(LobbyMap::GM::_Instance(), nullptr);
    for (const auto& [stage, row] : core::CGameDataMgr::instance().m_mapStageSet->getMapStageData()) {
        const auto logo = LobbyMap::GM::_Instance()->GetGameLogoSpriteByRoomIndex(row._iGameNo());
        EXPECT_TRUE(logo && logo->name.ends_with("logo-" + std::to_string(row._iGameNo())))
            << "stage " << stage << " plays machine " << row._iGameNo() << ": " << (logo ? logo->name : "no logo");
    }
    auto* sky = game.client().world().findObjectOfType<LobbyMap::SkyManager>();
    ASSERT_NE(sky, nullptr);
    EXPECT_FLOAT_EQ(sky->AniTime(), 0) << "an opened map under a day sky";
    // Levels not yet reached (11 and 12 at stage 10) show their lock; open ones none.
    const auto locked = [&](int level) {
        for (auto& button : LobbyMap::MountObjectMgr::Instance()->LevelBtns())
            if (button && button->object().activeInHierarchy() && button->iGameLevel == level)
                return button->object().findChild("Gen/Lock")->activeInHierarchy();
        ADD_FAILURE() << "level " << level << " has no button on screen";
        return false;
    };
    EXPECT_TRUE(locked(12));
    EXPECT_FALSE(locked(9));
    // A press on a level not yet open is seen: its lock shakes and comes back to its place.
    LobbyMap::LevelBtn* twelve = nullptr;
    for (auto& button : LobbyMap::MountObjectMgr::Instance()->LevelBtns())
        if (button && button->object().activeInHierarchy() && button->iGameLevel == 12) twelve = button.get();
    ASSERT_NE(twelve, nullptr);
    engine::Transform& lock = twelve->object().findChild("Gen/Lock")->transform();
    const glm::vec3 rest = lock.localPosition();
    game.press(twelve->object().name()).frames(2);
    EXPECT_NE(lock.localPosition(), rest) << "the lock shakes";
    game.frames(15);
    EXPECT_EQ(lock.localPosition(), rest) << "and stands again";

    game.drag("ScrolledMap", -320, 0).frames(45);
    ASSERT_EQ(page(), 2);
    EXPECT_EQ(standing()->renderer(0)->sprite(), buildings->BuildData()[2].m_Sprite[0]);
    EXPECT_TRUE(standing()->object().activeInHierarchy());
    EXPECT_EQ(emblemOnTop(), "Emblem2");
    EXPECT_FLOAT_EQ(sky->AniTime(), LobbyMap::SkyManager::kDusk) << "the next map to open lies at dusk";

    game.press("BtnGift").frames(2);
    game.drag("ScrolledMap", 320, 0).frames(45).drag("ScrolledMap", -320, 0).frames(45);
    auto* gifts = LobbyMap::ActivitiesContainerMgr::Instance();
    ASSERT_NE(gifts, nullptr);
    ASSERT_EQ(gifts->count(), 1u);
    const engine::Object* gift = gifts->find("gallery_1")->gift();
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->activeInHierarchy()) << "the gift rides on its decoration once the wheel mounts it";

    // Beyond it lies night, which falls on the whole landmark: its top stands in the sky, above the ground's veil.
    game.drag("ScrolledMap", -320, 0).frames(60);
    ASSERT_EQ(page(), 3);
    EXPECT_FLOAT_EQ(sky->AniTime(), 1);
    for (int layer = 0; layer < 2; ++layer) {
        const glm::vec4 tint = standing()->renderer(layer)->color();
        EXPECT_LT(tint.r, 0.6f) << "layer " << layer;
        EXPECT_GT(tint.b, tint.r) << "a blue night";
        EXPECT_FLOAT_EQ(tint.a, 1) << "the tint leaves the landmark's fade alone";
    }
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

}  // namespace

#include <gtest/gtest.h>

#include <memory>

#include "../common/MapFixture.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "lobbymap/gifts/ActivitiesContainerMgr.h"

namespace maptest {
namespace {

/// The gift holder on the map-info object, with a gift buffer, a gift template and a chosen random place.
class Gifts : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        map->set_iCurrentMap(0);
        engine::Object& buffer = world.createObject("GiftBuffer", &map->object());
        buffer.transform().setRect(true);
        engine::setField(*map, "m_rtfGiftBuffer", engine::Value("GiftBuffer"));
        gifts = &map->object().addComponent<ActivitiesContainerMgr>();
        gift = std::make_shared<engine::Template>(
            engine::Document::parse(R"({"kind": "template", "name": "Gift", "root": {"name": "Gift"}})", "gift"),
            nullptr);
        ActivitiesContainerMgr::setRandomSource([this] { return random; });
    }
    void TearDown() override {
        ActivitiesContainerMgr::setRandomSource(nullptr);
        MapFixture::TearDown();
    }
    void announce(int mapNumber, const std::string& prize) { hooks().festivalGiftShown(mapNumber, prize, gift); }
    bool taken(int mapIndex, int place) { return map->GetDescoration(mapIndex, place)->m_delegateShowGift != nullptr; }

    ActivitiesContainerMgr* gifts = nullptr;
    std::shared_ptr<engine::Template> gift;
    int32_t random = 2;
};

TEST_F(Gifts, AGiftTakesTheNextFreeDecorationOfItsPageOnce) {
    announce(2, "p1");  // page 1, place 2
    announce(2, "p1");  // the same prize again makes no second gift
    random = 7;         // 7 mod 5: place 2 again, taken, so the one after it
    announce(2, "p2");
    random = 1002;
    announce(2, "p3");
    ASSERT_EQ(gifts->count(), 3u);
    EXPECT_EQ(gifts->find("p1")->giftLocationIndex(), 2);
    EXPECT_EQ(gifts->find("p2")->giftLocationIndex(), 3);
    EXPECT_EQ(gifts->find("p3")->giftLocationIndex(), 4);
    EXPECT_EQ(gifts->find("p3")->gift()->name(), "gift00009");             // place 4 + page 1 x 5
    EXPECT_EQ(gifts->find("p3")->gift()->parent()->name(), "GiftBuffer");  // not the page on show: it waits
    EXPECT_FALSE(taken(1, 0));

    hooks().festivalGiftClosed("p2");  // a withdrawal frees its decoration for the next gift
    hooks().festivalGiftClosed("unknown");
    EXPECT_EQ(gifts->count(), 2u);
    EXPECT_FALSE(taken(1, 3));
    announce(2, "p4");
    EXPECT_EQ(gifts->find("p4")->giftLocationIndex(), 3);
}

TEST_F(Gifts, TheStartingPlaceFallsOnThePagesOwnDecorations) {
    auto& pages = map->MapLevelsDBData()->m_arrMapLevels;
    pages[0].m_arrObjets.resize(3);  // a page of three decorations
    random = 4;
    announce(1, "p1");
    ASSERT_NE(gifts->find("p1"), nullptr);
    EXPECT_EQ(gifts->find("p1")->giftLocationIndex(), 1);  // 4 mod 3

    pages[1].m_arrObjets.clear();  // a page without decorations takes no gift
    announce(2, "p2");
    EXPECT_EQ(gifts->find("p2"), nullptr);
    announce(30, "p3");  // nor does a page that does not exist
    EXPECT_EQ(gifts->find("p3"), nullptr);
}

TEST_F(Gifts, AWaitingGiftMovesOntoItsDecorationWhenTheWheelMountsIt) {
    announce(3, "p1");
    const ActivitiesContainer* container = gifts->find("p1");
    ASSERT_NE(container, nullptr);
    engine::Object& decoration = world.createObject("Decoration");
    decoration.transform().setRect(true);
    container->record()->m_delegateShowGift(&decoration.transform());
    EXPECT_EQ(container->gift()->parent(), &decoration);
    EXPECT_TRUE(container->gift()->activeSelf());
    EXPECT_EQ(container->gift()->transform().localScale(), glm::vec3(1));

    // The map is made anew after each game, and its decorations with it: the gift is made again on the next mount.
    world.destroyImmediate(decoration);
    engine::Object& again = world.createObject("Decoration");
    again.transform().setRect(true);
    container->record()->m_delegateShowGift(&again.transform());
    ASSERT_NE(container->gift(), nullptr);
    EXPECT_EQ(container->gift()->parent(), &again);
}

// The gift holder and the map progression sit on one object and go in either order: a gift whose database went
// first lets go of its record, and the template stays with the gift, whoever made it.
TEST_F(Gifts, AGiftOutlivesItsDatabaseAndKeepsItsTemplate) {
    announce(2, "p1");
    const ActivitiesContainer* container = gifts->find("p1");
    ASSERT_NE(container, nullptr);
    ASSERT_NE(container->record(), nullptr);
    std::weak_ptr<engine::Template> made = gift;
    gift.reset();
    EXPECT_FALSE(made.expired()) << "the gift keeps its template";
    world.destroyImmediate(*map);  // the progression and its database go first
    map = nullptr;
    EXPECT_EQ(container->record(), nullptr);
    hooks().festivalGiftClosed("p1");  // touches no record of the gone database
    EXPECT_EQ(gifts->count(), 0u);
}

TEST_F(Gifts, NoTemplateNoGift) {
    hooks().festivalGiftShown(1, "p1", nullptr);
    EXPECT_EQ(gifts->count(), 0u);
}

}  // namespace
}  // namespace maptest

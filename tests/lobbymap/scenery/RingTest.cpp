#include <gtest/gtest.h>

#include "../common/MapFixture.h"
#include "engine/gfx/Image.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "lobbymap/ring/MapDec.h"

namespace maptest {
namespace {

/// The emblem ring as the map content makes it: a holder prototype, a waiting place, five holders made when the
/// ring wakes, and emblems of the first maps (with a medal image and an effect).
class Ring : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        map->SetMaxLevelIndex(24, 0);  // the highest opened map is 3
        map->set_iCurrentMap(0);
        engine::Object& root = world.createObject("Ring");
        engine::Object& holder = world.createObject("Holder", &root);
        holder.setActive(false);
        holder.addComponent<MapDec>().setCircle({0, -2870, 0}, 3078);
        engine::Object& waiting = world.createObject("Waiting", &root);
        root.setActive(false);
        ring = &root.addComponent<MapDecMgr>();
        engine::setField(*ring, "m_pMapDec", engine::Value("Holder"));
        engine::setField(*ring, "m_MapObjectPar", engine::Value("Waiting"));
        (void)waiting;
        root.setActive(true);
        for (int i = 0; i < 3; ++i) {
            grey[i] = engine::gfx::Material::create("Sprites/Grey");
            grey[i]->setFloat("_GrayDegree", static_cast<float>(i));
        }
    }
    /// An emblem of a map, as its bundle makes it; the ring may drop it in the step that follows, so the answer is a
    /// handle that reads as none then.
    engine::Ref<engine::Object> emblem(int mapIndex) {
        engine::Object& made = world.createObject("Emblem" + std::to_string(mapIndex));
        engine::Object& medal = world.createObject("Medal", &made);
        engine::Object& glow = world.createObject("Glow", &made);
        medal.addComponent<engine::Image>();
        made.setActive(false);
        MapDecObject& mark = made.addComponent<MapDecObject>();
        engine::setField(mark, "MapIndex", engine::Value(mapIndex));
        engine::setField(mark, "m_objEffect", engine::Value("Glow"));
        engine::setField(mark, "m_AryImage", engine::Value(engine::Value::List{engine::Value("Medal")}));
        mark.setGrayMaterials({grey[0], grey[1], grey[2]});
        (void)glow;
        engine::Ref<engine::Object> handle = &made;
        made.setActive(true);
        world.step(false);
        return handle;
    }
    float angle(int holder) { return ring->holders()[static_cast<size_t>(holder)]->EularAngle(); }
    engine::Object* carried(int holder) {
        engine::Object& h = ring->holders()[static_cast<size_t>(holder)]->object();
        for (engine::Object* child : h.children())
            if (child->getComponent<MapDecObject>()) return child;
        return nullptr;
    }
    void turn(float degrees, int frames) {
        for (int i = 0; i < frames; ++i) {
            ring->Rotate(degrees / static_cast<float>(frames));
            world.step(false);
        }
    }

    MapDecMgr* ring = nullptr;
    std::shared_ptr<engine::gfx::Material> grey[3];
};

TEST_F(Ring, HoldersRestOnTheRingAndCarryTheEmblemsAroundTheCurrentMap) {
    ASSERT_EQ(ring->holders().size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(angle(i), 148.8f - 29.4f * i);
    EXPECT_NEAR(ring->holders()[2]->object().transform().localPosition().y, 3078 - 2870, 1e-2);
    for (int m = 0; m < 3; ++m) emblem(m);
    EXPECT_EQ(carried(0), nullptr);  // map -2 and -1 do not exist
    EXPECT_EQ(carried(1), nullptr);
    ASSERT_NE(carried(2), nullptr);
    EXPECT_EQ(carried(2)->name(), "Emblem0");
    EXPECT_TRUE(carried(2)->activeSelf());
    EXPECT_FALSE(carried(3)->activeSelf());  // neighbours wait hidden until a turn shows them
    EXPECT_FLOAT_EQ(carried(2)->transform().localEulerAngles().z, 270);
}

TEST_F(Ring, ATurnSpringsBackOrStepsToTheNextMap) {
    for (int m = 0; m < 4; ++m) emblem(m);
    turn(8, 4);
    EXPECT_TRUE(carried(3)->activeSelf());  // the next map's emblem comes into view during the turn
    ring->RotateOver();
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(angle(i), 148.8f - 29.4f * i);
    EXPECT_EQ(carried(2)->name(), "Emblem0");

    for (int i = 0; i < 10; ++i) world.step(false);  // a pause ends the turn
    turn(30, 6);
    map->set_iCurrentMap(1);  // the wheel has settled on the next page
    ring->RotateOver();
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(angle(i), 148.8f - 29.4f * i);
    EXPECT_EQ(carried(2)->name(), "Emblem1");
    EXPECT_EQ(carried(1)->name(), "Emblem0");
    EXPECT_FALSE(carried(1)->activeSelf());
}

TEST_F(Ring, ATurnThatPausedStillSettlesOnTheEmblemOfThePageReached) {
    for (int m = 0; m < 5; ++m) emblem(m);
    const auto pause = [&] {  // the player holds still, or a frame is slow: the turn counts as over
        for (int i = 0; i < 10; ++i) world.step(false);
    };
    // Most of a page, a pause, and the wheel rolls on: only the last 8 degrees count after the pause.
    map->set_iCurrentMap(2);
    ring->SetMapObjectToMap();
    turn(22, 6);
    pause();
    turn(8, 2);
    map->set_iCurrentMap(3);
    ring->RotateOver();
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(angle(i), 148.8f - 29.4f * i);
    ASSERT_NE(carried(2), nullptr);
    EXPECT_EQ(carried(2)->name(), "Emblem3");
    EXPECT_TRUE(carried(2)->activeSelf());
    EXPECT_FALSE(carried(1)->activeSelf());  // the page left behind is no longer on top

    // A whole page, and the pause comes before the wheel settles.
    pause();
    turn(30, 6);
    pause();
    map->set_iCurrentMap(4);
    ring->RotateOver();
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(angle(i), 148.8f - 29.4f * i);
    ASSERT_NE(carried(2), nullptr);
    EXPECT_EQ(carried(2)->name(), "Emblem4");
}

TEST_F(Ring, EmblemsOutsideTheTableOrTwiceForAMapAreDropped) {
    engine::Ref<engine::Object> first = emblem(0);
    engine::Ref<engine::Object> second = emblem(0);
    engine::Ref<engine::Object> beyond = emblem(MapDecMgr::kEmblemSlots);  // the table holds maps 0 to 11
    world.step(false);
    ASSERT_TRUE(first);
    EXPECT_EQ(carried(2), first.get());
    EXPECT_FALSE(second);
    EXPECT_FALSE(beyond);
    EXPECT_TRUE(ring->IsMapObjectNull(MapDecMgr::kEmblemSlots));
}

TEST_F(Ring, EmblemsAreGreyedByHowFarTheirMapLiesBeyondTheHighestOpenOne) {
    engine::Object* made[3] = {emblem(3).get(), emblem(4).get(), emblem(5).get()};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(made[i]->findChild("Medal")->getComponent<engine::Image>()->material(), grey[i]) << "map " << 3 + i;
    EXPECT_TRUE(made[0]->findChild("Glow")->activeSelf());
    EXPECT_FALSE(made[1]->findChild("Glow")->activeSelf());  // no effect beyond the opened maps
}

}  // namespace
}  // namespace maptest

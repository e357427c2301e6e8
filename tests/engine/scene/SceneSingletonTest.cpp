/*
 * Checks which Machine the singleton answers with as components are created, claimed and
 * destroyed. live() has to be asked before the first get(), since get() searches the world and
 * live() reports a choice already made. The first world is closed in its own block so that the
 * last lines can show a second world starting afresh.
 */
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace {

class Machine : public engine::Component {
public:
    static void describe(engine::Type<Machine>&) {}
    // Gives up its place as it goes, which is what lets the next get() look for another.
    void OnDestroy() override { engine::SceneSingleton<Machine>::release(*this); }
};

using One = engine::SceneSingleton<Machine>;

}  // namespace

TEST(SceneSingleton, FindsTheLiveOneFollowsAClaimAndLooksAgainOnceItIsGone) {
    engine::registerType<Machine>("SceneSingletonTest::Machine");
    {
        engine::World world;
        EXPECT_EQ(One::get(), nullptr) << "none in the world";
        Machine& first = world.createObject("First").addComponent<Machine>();
        Machine& second = world.createObject("Second").addComponent<Machine>();
        EXPECT_EQ(One::live(), nullptr) << "live() does not look";
        EXPECT_EQ(One::get(), &first) << "the first active one";
        One::claim(second);
        EXPECT_EQ(One::get(), &second);
        EXPECT_FALSE(One::claimFirst(first)) << "a live one keeps it";
        EXPECT_EQ(One::get(), &second);

        world.destroy(second.object());
        world.step(false);
        EXPECT_EQ(One::live(), nullptr) << "forgotten when it goes";
        EXPECT_EQ(One::get(), &first);
        // A claim by the component that get() has just settled on succeeds; the earlier one was
        // refused because second held the place.
        EXPECT_TRUE(One::claimFirst(first));
        world.destroy(first.object());
        world.step(false);
        EXPECT_EQ(One::get(), nullptr);
    }
    engine::World next;
    Machine& again = next.createObject("Again").addComponent<Machine>();
    EXPECT_EQ(One::get(), &again) << "a new world's own";
}

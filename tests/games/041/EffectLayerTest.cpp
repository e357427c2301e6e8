// Machine 41's effect layer: the canvas of its object draws below the canvases of the default order, whatever its
// parent's order, and an object without a canvas is left alone.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTypes.h"
#include "games/041/EffectLayer.h"
#include "games/041/Game041Types.h"
#include "testkit/machine/Machine.h"

namespace {

/// The order the root draws `graphic` at.
int drawOrder(engine::Canvas& root, const engine::Image& graphic) {
    // The root collects the graphics of nested canvases too, each with the order it is drawn at,
    // so one search serves the layer's image and the reels alike.
    std::vector<engine::CanvasElement> elements;
    root.collect(elements);
    for (const auto& e : elements)
        if (e.graphic == &graphic) return e.key.order;
    // The failure does not stop the test, so the 0 returned next is only a filler. It could pass
    // for a real order, such as that of the reels under a parent of order 0.
    ADD_FAILURE() << "the root does not draw " << graphic.name();
    return 0;
}

}  // namespace

TEST(EffectLayer041, ItsCanvasDrawsBelowTheDefaultOrderWhateverItsParentsAndAnObjectWithoutOneIsLeftAlone) {
    // The tree below names its components by string, so their types must be registered before it
    // is built.
    engine::registerSceneTypes();
    engine::registerUiTypes();
    GameService041::registerGame041Types();
    using testkit::Node;
    // The parent of -3 is the telling case: the layer still gets -1, which then lies above the
    // reels, so the order is fixed and not counted from the parent's.
    for (const int parentOrder : {0, 5, -3}) {
        engine::World world;
        engine::Object& machine =
            testkit::build(world, Node("Machine")
                                      .with("engine::Canvas", {{"m_sortingOrder", parentOrder}})
                                      .children({Node("Reels").with("engine::Image"),
                                                 Node("Layer")
                                                     .with("engine::Canvas")
                                                     .with("GameService041::EffectLayer")
                                                     .child(Node("Pond").with("engine::Image")),
                                                 Node("Bare").with("GameService041::EffectLayer")}));
        auto& root = *machine.getComponent<engine::Canvas>();
        const auto& reels = *machine.findChild("Reels")->getComponent<engine::Image>();
        engine::Object& layer = *machine.findChild("Layer");
        auto& canvas = *layer.getComponent<engine::Canvas>();
        const auto& pond = *layer.findChild("Pond")->getComponent<engine::Image>();
        auto& effect = *layer.getComponent<GameService041::EffectLayer>();
        engine::Object& bare = *machine.findChild("Bare");
        auto& none = *bare.getComponent<GameService041::EffectLayer>();
        // This single step is all the layer gets to find its canvas and set the order.
        world.step();
        EXPECT_EQ(effect.canvas(), &canvas);
        EXPECT_TRUE(canvas.overrideSorting());
        EXPECT_EQ(drawOrder(root, pond), -1) << "under a parent of order " << parentOrder;
        EXPECT_EQ(drawOrder(root, reels), parentOrder);
        EXPECT_EQ(none.canvas(), nullptr);
        EXPECT_EQ(bare.getComponent<engine::Canvas>(), nullptr) << "no canvas is made for it";
    }
}

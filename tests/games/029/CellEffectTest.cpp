// Machine 29's cell effect with the game's own clips and shine sheet from the packed content: the tile of the
// symbol's shine goes over to the upper effect layer and stays over its cell, the shader clip switches its picture
// on and lights it while the glow flares behind the symbol, and the effect's end switches it off again.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "games/029/Game029Types.h"
#include "games/029/IconFX.h"
#include "testkit/PackedScreen.h"
#include "testkit/machine/Machine.h"

using namespace GameService029;

namespace {

class CellEffect029 : public testkit::PackedScreen<&registerGame029Types> {
protected:
    /// The cell effect laid out as machine 29 has it, named pictures and clips taken from the packed game.
    engine::Object& rig() {
        using testkit::Node;
        using testkit::texts;
        useBundles({"gameservice029", "kit"});
        const Node fx =
            Node("Fx")
                .size(150, 150)
                .with("engine::Animator", {{"m_clips", texts({"gameservice029:CongoIconFX"})}})
                .with("GameService029::CIconFX", {{"m_aniIconFX", "Effects/Fx"},
                                                  {"m_aniIconFXshader", "Effects/Fx/Shine"},
                                                  {"m_imgIcon", "Effects/Fx/Icon"},
                                                  {"m_rimgIconFXShader", "Effects/Fx/Shine"}})
                .children(
                    {Node("Glow").size(190, 190).with("engine::Image").with("engine::CanvasGroup", {{"m_alpha", 0}}),
                     Node("Icon").size(150, 150).with("engine::Image"),
                     Node("Shine")
                         .size(158, 158)
                         .with("engine::RawImage", {{"m_sprite", "gameservice029:shine-tiles"}})
                         .with("engine::CanvasGroup", {{"m_alpha", 0}})
                         .with("engine::Animator", {{"m_clips", texts({"gameservice029:IconFXShader"})}})});
        const Node machine =
            Node("Rig").children({Node("Effects").size(800, 450).child(fx), Node("Over").size(800, 450)});
        root = &world.instantiate(*testkit::templateOf(machine, assets));
        return *root;
    }
};

}  // namespace

TEST_F(CellEffect029, TheShineTileOfTheSymbolLightsOverItsCellWhileTheShaderClipPlays) {
    engine::Object& made = rig();
    engine::Object& fxObject = at("Effects/Fx");
    engine::Object& shine = at("Effects/Fx/Shine");
    fxObject.transform().setLocalPosition({160, -150, 0});  // reel 3's top cell
    const glm::vec3 cell = shine.transform().position();
    auto* fx = fxObject.getComponent<CIconFX>();
    ASSERT_NE(fx, nullptr);
    fx->init(&at("Over"), 2);
    frames(1);
    EXPECT_EQ(shine.parent(), made.findChild("Over")) << "the tile lies on the upper layer";
    const glm::vec3 placed = shine.transform().position();
    EXPECT_NEAR(placed.x, cell.x, 0.01f);
    EXPECT_NEAR(placed.y, cell.y, 0.01f);
    auto* tile = shine.getComponent<engine::RawImage>();
    ASSERT_NE(tile->sprite(), nullptr) << "the shine sheet is a picture of the game";
    EXPECT_EQ(tile->mainTexture(), tile->sprite()->texture);
    EXPECT_FALSE(tile->enabled()) << "off until an effect plays";

    struct Case {
        int symbol;
        glm::vec4 window;
    };
    for (const Case& c : {Case{6, {0.5f, 0.25f, 0.25f, 0.25f}}, Case{9, {0.25f, 0.5f, 0.25f, 0.25f}}}) {
        SCOPED_TRACE(c.symbol);
        std::vector<int> ended;
        fx->showIconFX(nullptr, c.symbol, [&](int index) { ended.push_back(index); });
        EXPECT_EQ(tile->uvRect(), c.window) << "the symbol's tile of the four by four sheet";
        EXPECT_FALSE(tile->enabled()) << "the code leaves the picture to the clip";
        frames(12);  // 0.4 s: the first swell
        EXPECT_TRUE(tile->enabled()) << "the shader clip switched it on";
        EXPECT_GT(shine.getComponent<engine::CanvasGroup>()->alpha(), 0.9f);
        EXPECT_GT(at("Effects/Fx/Glow").getComponent<engine::CanvasGroup>()->alpha(), 0.9f) << "the glow flares";
        for (int i = 0; i < 60 && ended.empty(); ++i) frames(1);
        EXPECT_EQ(ended, std::vector<int>{2}) << "the effect ends once, with its index";
        EXPECT_FALSE(tile->enabled());
        EXPECT_FALSE(fxObject.activeSelf());
    }
}

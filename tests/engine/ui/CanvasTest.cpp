/*
 * Covers what a graphic takes from the canvas it hangs under: drawing order, clipping, group alpha
 * and stencil, and the canvas's own size. Tests build small trees, then look at them from two
 * sides: a raycast tells which graphic is on top at a point, and the collected elements or draw
 * commands tell what would be drawn. Moving an object to another parent must change both at once,
 * with no frame in between.
 */
#include "UiFixture.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/ScreenMapping.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace uitest {
namespace {

using Canvases = UiTest;

// Takes canvas coordinates and gives the name of the topmost hit, or an empty string when nothing
// is hit.
std::string topName(glm::vec2 at) {
    auto hits = raycastAll(UiTest::screen(at));
    return hits.empty() ? "" : hits.front().graphic->object().name();
}

// The alpha is read from the canvas's collected elements, so it includes the groups above the
// graphic. A graphic that is not among this canvas's elements gives -1, which no real alpha
// equals.
float alphaOf(Canvas& root, const Graphic& graphic) {
    std::vector<CanvasElement> elements;
    root.collect(elements);
    for (const CanvasElement& e : elements) {
        if (e.graphic == &graphic) return e.alpha;
    }
    return -1;
}

TEST_F(Canvases, AGraphicMovedToAnotherCanvasTakesItsOrderClipAndGroups) {
    Object& clip = box("Clip", nullptr, {0, 0}, {100, 100});
    clip.addComponent<RectMask2D>();
    clip.addComponent<CanvasGroup>().setAlpha(0.5f);
    // Centred boxes reach half their size: G to 150, its clip to 50, H to 100. The point at x =
    // 130 therefore lies on G alone, and it hits only while nothing clips G.
    Object& g = box("G", &clip, {0, 0}, {300, 300});
    auto& graphic = g.addComponent<Image>();

    Object& upper = world.createObject("Upper");
    upper.transform().setRect(true);
    auto& upperCanvas = upper.addComponent<Canvas>();
    upperCanvas.setSortingOrder(10);
    box("H", &upper, {0, 0}, {200, 200}).addComponent<Image>();

    EXPECT_EQ(topName({0, 0}), "H") << "the canvas of higher order is on top";
    EXPECT_EQ(topName({130, 0}), "") << "G is clipped to 100 x 100";
    EXPECT_FLOAT_EQ(alphaOf(*canvas, graphic), 0.5f);

    g.setParent(&upper, false);
    EXPECT_EQ(graphic.canvas(), &upperCanvas);
    EXPECT_EQ(topName({0, 0}), "G") << "the last child of the upper canvas";
    EXPECT_EQ(topName({130, 0}), "G") << "no clip above it any more";
    // The group with alpha 0.5 stayed behind with the old parent.
    EXPECT_FLOAT_EQ(alphaOf(upperCanvas, graphic), 1.0f);

    g.setParent(&clip, false);
    EXPECT_EQ(topName({0, 0}), "H");
    EXPECT_EQ(topName({130, 0}), "");
}

// A hit area drawn fully transparent (a button's or a drag surface's own rectangle) takes part in hit-testing
// but sends nothing to draw; a see-through graphic that shapes a mask still writes its stencil.
TEST_F(Canvases, AFullyTransparentGraphicIsHitButNotDrawn) {
    Object& area = box("Area", nullptr, {0, 0}, {200, 200});
    area.addComponent<Image>().setColor({1, 1, 1, 0});
    Object& shown = box("Shown", nullptr, {300, 0}, {100, 100});
    shown.addComponent<Image>().setColor({1, 1, 1, 0.5f});
    Object& mask = box("Mask", nullptr, {-300, 0}, {100, 100});
    // Invisible in two ways, by its colour and by the hidden mask graphic, yet its shape is needed
    // for the stencil of the image inside.
    mask.addComponent<Image>().setColor({1, 1, 1, 0});
    mask.addComponent<Mask>().setShowMaskGraphic(false);
    box("Inside", &mask, {0, 0}, {50, 50}).addComponent<Image>();

    EXPECT_EQ(topName({0, 0}), "Area");
    const gfx::CameraView camera = gfx::CameraView::forCanvas(gfx::screen::current());
    gfx::DrawList list;
    // Submitted straight into a local list, so the commands can be read without a renderer.
    canvas->submit({camera, list, glm::ivec2(1280, 720)});
    std::vector<gfx::StencilMode> modes;
    for (const auto& command : list.commands()) modes.push_back(command.state.stencil.mode);
    // In tree order the half-transparent image, then the mask's push, the image inside it and its pop: nothing
    // of the hit area.
    EXPECT_EQ(modes, (std::vector<gfx::StencilMode>{gfx::StencilMode::None, gfx::StencilMode::Push,
                                                    gfx::StencilMode::Test, gfx::StencilMode::Pop}));
}

TEST_F(Canvases, ARootCanvasCanBecomeNestedAndRootAgain) {
    Object& other = world.createObject("Other");
    other.transform().setRect(true);
    auto& nested = other.addComponent<Canvas>();
    nested.setSortingOrder(20);
    box("Mine", &other, {0, 0}, {100, 100}).addComponent<Image>();
    box("Base", nullptr, {0, 0}, {100, 100}).addComponent<Image>();
    EXPECT_EQ(topName({0, 0}), "Mine");

    other.setParent(&root->transform().object(), false);
    // Later siblings are drawn over earlier ones, so at index 0 the nested canvas lies beneath
    // "Base".
    other.setSiblingIndex(0);  // Drawn first inside the root canvas, its own order no longer counts.
    EXPECT_FALSE(nested.isRootCanvas());
    EXPECT_EQ(nested.rootCanvas(), canvas);
    EXPECT_EQ(topName({0, 0}), "Base");
    // With the override, its own order of 20 counts again and lifts it over its siblings.
    nested.setOverrideSorting(true);
    EXPECT_EQ(topName({0, 0}), "Mine");
    // Switched off before the move, so that the result at the end comes from being a root canvas,
    // not from the override.
    nested.setOverrideSorting(false);

    other.setParent(nullptr, false);
    EXPECT_TRUE(nested.isRootCanvas());
    EXPECT_EQ(topName({0, 0}), "Mine");
}

TEST_F(Canvases, RootCanvasesSizeThemselvesThroughTheirScaler) {
    EXPECT_EQ(canvas->canvasSize(), glm::vec2(1280, 720));
    EXPECT_EQ(root->transform().rect().size, glm::vec2(1280, 720));
    auto& scaler = root->addComponent<CanvasScaler>();
    scaler.m_screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // Against the reference of 1280 x 720 both ratios are 2 here, so the balance between width and
    // height does not matter.
    EXPECT_FLOAT_EQ(scaler.scaleFactorFor({2560, 1440}), 2);
    scaler.m_matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(scaler.scaleFactorFor({1280, 1440}), 2) << "matched to the height";
    scaler.m_screenMatchMode = ScreenMatchMode::Expand;
    // The ratios are 1280 / 1280 = 1 and 1440 / 720 = 2. Expanding takes the smaller one, where
    // matching the height took the larger.
    EXPECT_FLOAT_EQ(scaler.scaleFactorFor({1280, 1440}), 1) << "expanded: the whole reference stays in view";
}

}  // namespace
}  // namespace uitest

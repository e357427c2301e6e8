/*
 * Draws small scenes through the RenderWorld singleton and judges them by the pixels read back.
 * The helper squares and cameras register themselves when constructed and leave the world when
 * destroyed, so the objects alive in a test make up its scene. Tests set fields after
 * construction, which works because the world reads them through the virtual getters while it
 * renders. Most tests render into the fixture's target, whose red background shows wherever
 * nothing was drawn.
 */
#include "GfxFixture.h"
#include "engine/gfx/RenderWorld.h"
#include "testkit/LogCapture.h"

using namespace gfxtest;

namespace {

// A coloured square in world units.
struct Square : IRenderable {
    Rect area;
    glm::vec4 color;
    int layer = 0;
    RenderSpace space = RenderSpace::World;
    int order = 0;
    bool throws = false;
    Square* drops = nullptr;  // Unregisters that one while submitting.
    // Declared last, so it is destroyed first and the world lets go of the square while its other
    // fields still exist.
    RenderRegistration registration;

    Square(Rect a, glm::vec4 c) : area(a), color(c) { registration = RenderWorld::instance().add(*this); }
    int renderLayer() const override { return layer; }
    RenderSpace renderSpace() const override { return space; }
    void submit(const RenderContext& context) override {
        // Throws before a quad is added, so a broken square leaves nothing in the draw list.
        if (throws) throw std::runtime_error("broken square");
        if (drops) drops->registration.reset();
        context.list.addQuad({0, order}, {}, makeQuad(area, {{0, 0}, {1, 1}}, color));
    }
};

struct TestCamera : IRenderCamera {
    CameraView view;
    float depth = 0;
    // Left null, the camera draws to the screen, as the overlay test relies on.
    std::shared_ptr<RenderTexture> target;
    // Borrowed pointers: the effects belong to the test and must live until the camera has
    // rendered.
    std::vector<IImageEffect*> effects;
    RenderRegistration registration;

    TestCamera() { registration = RenderWorld::instance().add(*this); }
    CameraView cameraView() const override { return view; }
    float cameraDepth() const override { return depth; }
    RenderTexture* cameraTarget() const override { return target.get(); }
    // The span looks into the vector itself, so effects may be reassigned between renders but not
    // during one.
    std::span<IImageEffect* const> imageEffects() const override { return effects; }
};

// Inverts colours, to show that an effect ran and in which order.
struct Invert : IImageEffect {
    std::shared_ptr<Material> material = std::make_shared<Material>(Shader::define({"Test/Invert",
                                                                                    {{R"(
in vec3 a_position; in vec2 a_uv; out vec2 v_uv;
void main() { v_uv = a_uv; gl_Position = vec4(a_position, 1.0); })",
                                                                                      R"(
uniform sampler2D _MainTex; in vec2 v_uv; out vec4 o_color;
void main() { vec4 c = texture(_MainTex, v_uv); o_color = vec4(1.0 - c.rgb, 1.0); })"}},
                                                                                    {}}));
    int runs = 0;
    bool effectActive() const override { return true; }
    void renderImage(Renderer& renderer, RenderTexture& source, RenderTexture* destination) override {
        ++runs;
        renderer.blit(source, destination, material.get());
    }
};

}  // namespace

using World = Pixels;

// The cameras register in the order top, bottom, against their depths, so registration order alone
// would give the wrong picture. Bottom (depth 1) clears and draws blue everywhere; top (depth 2)
// then adds green on the left half.
TEST_F(World, CamerasDrawInDepthOrderWithTheirCullingMasks) {
    Square back({{-32, -32}, {32, 32}}, {0, 0, 1, 1});
    Square hidden({{-32, -32}, {0, 32}}, {0, 1, 0, 1});
    hidden.layer = 5;
    TestCamera top, bottom;
    top.view = m_camera;
    // Keeps the colours the bottom camera left in the shared target; a colour clear here would
    // wipe the blue that is expected at x = 16.
    top.view.clear = ClearMode::DepthOnly;
    top.view.cullingMask = 1u << 5;
    top.target = bottom.target = m_target;
    top.depth = 2;
    bottom.view = m_camera;
    bottom.view.cullingMask = 1u << 0;
    bottom.depth = 1;
    renderer().beginFrame();
    RenderWorld::instance().renderFrame(renderer());
    const Image image = renderer().readPixels(m_target.get());
    EXPECT_EQ(at(image, -16, 0), Color32(0, 255, 0, 255)) << "the later camera draws layer 5 over";
    EXPECT_EQ(at(image, 16, 0), Color32(0, 0, 255, 255)) << "the first camera draws layer 0 only";
    EXPECT_EQ(renderer().stats().cameras, 3) << "two cameras and the screen's clear";
}

// The bad square covers the same area and registers after the good one. The blue centre shows that
// it added nothing, and the exception has to be caught inside renderCamera for the test to get
// that far.
TEST_F(World, FailingRenderableIsLoggedAndTheRestDraws) {
    testkit::LogCapture log;
    Square good({{-32, -32}, {32, 32}}, {0, 0, 1, 1});
    Square bad({{-32, -32}, {32, 32}}, {0, 1, 0, 1});
    bad.throws = true;
    TestCamera camera;
    camera.view = m_camera;
    camera.target = m_target;
    RenderWorld::instance().renderCamera(renderer(), camera);
    EXPECT_EQ(at(renderer().readPixels(m_target.get()), 0, 0), Color32(0, 0, 255, 255));
    EXPECT_TRUE(log.contains("broken square"));
}

// The first square ends the second's registration in the middle of the pass, so the world must
// cope with its list shrinking while it walks it. Green at the centre would mean the dropped
// square had still been asked.
TEST_F(World, RenderableDroppedDuringThePassIsNotAskedAfterwards) {
    Square first({{-32, -32}, {32, 32}}, {0, 0, 1, 1});
    Square second({{-32, -32}, {32, 32}}, {0, 1, 0, 1});
    first.drops = &second;
    TestCamera camera;
    camera.view = m_camera;
    camera.target = m_target;
    RenderWorld::instance().renderCamera(renderer(), camera);
    EXPECT_EQ(at(renderer().readPixels(m_target.get()), 0, 0), Color32(0, 0, 255, 255));
}

TEST_F(World, RegistrationEndsWithItsOwner) {
    // Counts are compared with this starting value, so the test does not depend on the world being
    // empty.
    const size_t before = RenderWorld::instance().renderableCount();
    {
        Square a({{0, 0}, {1, 1}}, glm::vec4(1));
        // Moving hands the registration over without ending it or adding another, so the count
        // stays at before + 1.
        RenderRegistration moved = std::move(a.registration);
        EXPECT_EQ(RenderWorld::instance().renderableCount(), before + 1);
        moved.reset();
        EXPECT_EQ(RenderWorld::instance().renderableCount(), before);
        // Registers again after the reset, so that the end of the scope has a live registration to
        // remove.
        a.registration = RenderWorld::instance().add(a);
    }
    EXPECT_EQ(RenderWorld::instance().renderableCount(), before);
}

TEST_F(World, ImageEffectsChainIntoTheTarget) {
    Square square({{-32, -32}, {0, 32}}, {0, 0, 1, 1});
    Invert once, twice;
    TestCamera camera;
    camera.view = m_camera;
    camera.target = m_target;
    camera.effects = {&once};
    RenderWorld::instance().renderCamera(renderer(), camera);
    Image image = renderer().readPixels(m_target.get());
    EXPECT_EQ(at(image, -16, 0), Color32(255, 255, 0, 255)) << "blue inverted";
    EXPECT_EQ(at(image, 16, 0), Color32(0, 255, 255, 255)) << "red background inverted";
    // The second effect reads the first one's result: blue (0, 0, 255) becomes yellow (255, 255,
    // 0) and then blue again. With the earlier pass, that makes two runs for the first effect and
    // one for the second.
    camera.effects = {&once, &twice};
    RenderWorld::instance().renderCamera(renderer(), camera);
    image = renderer().readPixels(m_target.get());
    EXPECT_EQ(at(image, -16, 0), Color32(0, 0, 255, 255)) << "inverted twice";
    EXPECT_EQ(once.runs, 2);
    EXPECT_EQ(twice.runs, 1);
}

TEST(WorldOverlay, OverlayDrawsAfterEveryCameraOverTheScreen) {
    Window& w = window();
    Square world({{-100, -100}, {100, 100}}, {0, 0, 1, 1});
    Square canvas({{-640, -360}, {0, 360}}, {0, 1, 0, 1});  // Left half of the 1280 x 720 canvas.
    canvas.space = RenderSpace::Overlay;
    TestCamera camera;
    w.renderer().beginFrame();
    RenderWorld::instance().renderFrame(w.renderer());
    const Image image = w.renderer().readPixels();
    // Column 100 is canvas x = 100 - 640 = -540, inside the green half; column 1200 is x = 560,
    // outside it, so the camera's blue shows.
    EXPECT_EQ(image.at(100, 360), Color32(0, 255, 0, 255));
    EXPECT_EQ(image.at(1200, 360), Color32(0, 0, 255, 255));
}

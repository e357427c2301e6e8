/*
 * Steps a world of cameras, sprites and meshes through the renderer and judges the result by
 * pixels read back and by draw call counts. The fixture adds the render pass to the world, so one
 * step draws a whole frame, and its camera draws into a texture which the pixel checks read. Tests
 * of screen cameras add cameras without a target beside it and mostly count calls, since a skipped
 * camera shows up as a missing call.
 */
#include "GfxFixture.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/MeshFilter.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/PropertyBlock.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Value.h"
#include "engine/scene/World.h"
#include "testkit/LogCapture.h"

using namespace gfxtest;
using engine::Camera;
using engine::MeshFilter;
using engine::MeshRenderer;
using engine::SpriteRenderer;

namespace {

// A world with one orthographic camera over a 64 x 64 target: at size 4 one world unit is 8 pixels, and world (0, 0)
// is the target's centre.
class Components : public Pixels {
protected:
    // The base set-up comes first, since the camera takes its target from it. The types are
    // registered before the world is filled, which the template test needs to find components by
    // name. Red is the background, so a red pixel in these tests means that nothing was drawn
    // there.
    void SetUp() override {
        Pixels::SetUp();
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::addRenderPass(world);
        camera = &world.createObject("Camera").addComponent<Camera>();
        camera->transform().setPosition({0, 0, -10});
        camera->setOrthographicSize(4);
        camera->setBackgroundColor({1, 0, 0, 1});
        camera->setTargetTexture(m_target);
    }
    // The read comes after the step, so changes made to components since the last call show in
    // this image.
    Image frame() {
        world.step();
        return renderer().readPixels(m_target.get());
    }
    // The pixel under world (x, y) for this camera.
    static Color32 atWorld(const Image& image, float x, float y) { return image.at(int(32 + x * 8), int(32 - y * 8)); }
    // A sprite one world unit square (8 x 8 pixels at 8 pixels a unit), left half `left`, right half `right`.
    SpriteRenderer& sprite(std::string name, Color32 left, Color32 right, glm::vec3 at) {
        // Point filtering keeps the edge between the halves hard; with smoothing, pixels near it
        // would mix the two colours and exact comparisons would fail. The world owns the renderer
        // handed back, so the reference holds only while its object lives.
        Image picture({8, 8}, left);
        for (int y = 0; y < 8; ++y)
            for (int x = 4; x < 8; ++x) picture.set(x, y, right);
        auto texture = Texture::create(picture, name);
        texture->setFilter(FilterMode::Point);
        auto s = Sprite::whole(texture, name);
        s->pixelsPerUnit = 8;
        auto& r = world.createObject(name).addComponent<SpriteRenderer>();
        r.setSprite(s);
        r.transform().setPosition(at);
        return r;
    }

    engine::World world;
    Camera* camera = nullptr;
};

const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

}  // namespace

// Sprite a spans x from -2.5 to -1.5, so -1.4 is just outside it. Sprite b, doubled, spans 1 to 3
// with its halves swapped: blue up to 2, green beyond. The point (1.1, 0.9) is covered only
// because of the scale, as b would otherwise span 1.5 to 2.5.
TEST_F(Components, SpritesArePlacedFlippedTintedAndSorted) {
    auto& a = sprite("a", kGreen, kBlue, {-2, 0, 0});
    auto& b = sprite("b", kGreen, kBlue, {2, 0, 0});
    b.setFlipX(true);
    b.transform().setLocalScale({2, 2, 1});
    Image image = frame();
    EXPECT_EQ(atWorld(image, -2.25f, 0), kGreen);
    EXPECT_EQ(atWorld(image, -1.75f, 0), kBlue);
    EXPECT_EQ(atWorld(image, -1.4f, 0), kRed) << "one unit wide around the pivot";
    EXPECT_EQ(atWorld(image, 1.5f, 0), kBlue) << "flipped";
    EXPECT_EQ(atWorld(image, 2.5f, 0), kGreen);
    EXPECT_EQ(atWorld(image, 1.1f, 0.9f), kBlue) << "scaled by the transform";

    // Over each other: the higher order wins whatever the submission order; then tint and disabling.
    a.transform().setPosition({2, 0, 0});
    // Both sprites now cover x = 2.25, where a shows its blue half and b its green one, so the
    // colour tells which is on top. The tint halves 255 to 128.
    a.setSortingOrder(1);
    a.setColor({0.5f, 0.5f, 0.5f, 1});
    image = frame();
    EXPECT_EQ(atWorld(image, 2.25f, 0), Color32(0, 0, 128, 255)) << "a, tinted, over b";
    a.setEnabled(false);
    image = frame();
    EXPECT_EQ(atWorld(image, 2.25f, 0), kGreen) << "b alone";
}

// Each camera sees one layer: the main one the large green sprite, the overlay the small blue one.
// The overlay clears depth alone, so the green around the blue square survives when it draws
// second.
TEST_F(Components, CamerasCullByLayerAndDrawInDepthOrder) {
    auto& back = sprite("back", kGreen, kGreen, {0, 0, 0});
    back.transform().setLocalScale({8, 8, 1});
    auto& front = sprite("front", kBlue, kBlue, {0, 0, 0});
    front.object().setLayer(8);
    camera->setCullingMask(1u << 0);
    auto& overlay = world.createObject("Overlay").addComponent<Camera>();
    overlay.transform().setPosition({0, 0, -10});
    overlay.setOrthographicSize(4);
    overlay.setClearFlags(ClearMode::DepthOnly);
    overlay.setCullingMask(1u << 8);
    overlay.setDepth(1);
    overlay.setTargetTexture(m_target);
    Image image = frame();
    EXPECT_EQ(atWorld(image, 0, 0), kBlue);
    EXPECT_EQ(atWorld(image, 1, 1), kGreen);
    overlay.setDepth(-1);  // Now drawn first, and cleared over by the main camera.
    image = frame();
    EXPECT_EQ(atWorld(image, 0, 0), kGreen);

    // Cameras are listed by rising depth, so the overlay at -1 now comes first.
    EXPECT_EQ(Camera::allCameras().front(), &overlay);
    EXPECT_EQ(Camera::main(), nullptr) << "both draw into a texture";
}

TEST_F(Components, CaptureDrawsOnceIntoTheTargetWhenAsked) {
    sprite("s", kBlue, kBlue, {0, 0, 0});
    camera->setEnabled(false);  // Out of the frame; it draws only when told.
    auto capture = RenderTexture::create({64, 64});
    camera->setTargetTexture(capture);
    world.step();
    // Still all zeros, not even the background colour: a disabled camera does not so much as clear
    // its target during a step.
    EXPECT_EQ(renderer().readPixels(capture.get()).at(32, 32), Color32(0, 0, 0, 0));
    // Draws at once, without a step and although the camera is disabled.
    camera->render();
    EXPECT_EQ(renderer().readPixels(capture.get()).at(32, 32), kBlue);
}

// The view is 8 units high over 64 pixels. One unit right of the camera is 32 + 8 = 40, and z is
// the distance from the camera, 10. Screen y grows upwards here, unlike image rows: (0, 64) is the
// top left corner, 4 units left of and 4 above (10, 5).
TEST_F(Components, CameraPointsFollowItsTransform) {
    camera->transform().setPosition({10, 5, -10});
    const glm::vec3 screen = camera->worldToScreenPoint({11, 5, 0});
    EXPECT_NEAR(screen.x, 40, 1e-3);
    EXPECT_NEAR(screen.y, 32, 1e-3);
    EXPECT_NEAR(screen.z, 10, 1e-3);
    const glm::vec3 world = camera->screenToWorldPoint({0, 64, 10});
    EXPECT_NEAR(world.x, 6, 1e-3);
    EXPECT_NEAR(world.y, 9, 1e-3);
    EXPECT_NEAR(world.z, 0, 1e-3);
}

TEST_F(Components, OrthographicCompensationOnNarrowScreens) {
    auto& perspective = world.createObject("Lane").addComponent<Camera>();
    perspective.setProjection(Projection::Perspective);
    struct Case {
        float aspect;
        float size;
    };
    for (Case c : {Case{16.0f / 9.0f, 4.0f}, Case{21.0f / 9.0f, 4.0f}, Case{4.0f / 3.0f, 6.6666665f}}) {
        // Set again for each case, because the compensation overwrites the size and the next case
        // would otherwise start from the last result.
        camera->setOrthographicSize(4);
        Camera::compensateOrthographicSizes(world, c.aspect);
        EXPECT_FLOAT_EQ(camera->orthographicSize(), c.size) << c.aspect;
    }
    EXPECT_FLOAT_EQ(perspective.orthographicSize(), kOrthographicSize) << "perspective cameras keep theirs";
}

TEST_F(Components, MeshFromStoredFieldsAndAtRunTime) {
    testkit::LogCapture log;
    auto document = engine::Document::parse(R"({"kind": "template", "name": "Strip", "root": {"name": "Strip",
        "components": [
          {"type": "engine::MeshFilter", "fields": {"m_vertices": [[0, 0, 0], [0, 1, 0], [1, 1, 0], [1, 0, 0]],
                                                   "m_triangles": [0, 1, 2, 2, 3, 0]}},
          {"type": "engine::MeshRenderer", "fields": {"m_color": [0, 1, 0, 1], "m_sortingOrder": 2}}]}})",
                                            "strip");
    // Instantiating fills the components from the stored fields, so the first frame needs no
    // further set-up. The square spans (0, 0) to (1, 1), with its corner and not its middle at the
    // origin, which is why x = -0.5 stays background.
    engine::Object& strip = world.instantiate(engine::Template(document, nullptr));
    Image image = frame();
    EXPECT_EQ(atWorld(image, 0.5f, 0.5f), kGreen);
    EXPECT_EQ(atWorld(image, -0.5f, 0.5f), kRed);

    // This is the mesh the filter itself draws from, so edits reach the next frame without being
    // set back. No frame runs between the two setters, so new vertices are never drawn with old
    // triangles. The new triangle lies above the diagonal from (-1, -1) to (0, 0), and (-0.8,
    // -0.5) is inside it.
    auto mesh = strip.getComponent<MeshFilter>()->mesh();
    mesh->setVertices({{-1, -1, 0}, {-1, 0, 0}, {0, 0, 0}});
    mesh->setTriangles({0, 1, 2});
    image = frame();
    EXPECT_EQ(atWorld(image, -0.8f, -0.5f), kGreen) << "rebuilt at run time";
    EXPECT_EQ(atWorld(image, 0.5f, 0.5f), kRed);

    // One vertex, yet a triangle naming index 5. Bad stored data must not throw out of the
    // instantiation or the frame; it is reported in the log with the object's name and the index.
    auto broken = engine::Document::parse(R"({"kind": "template", "name": "Bad", "root": {"name": "Bad",
        "components": [{"type": "engine::MeshFilter", "fields": {"m_vertices": [[0, 0, 0]], "m_triangles": [0, 0, 5]}},
                       {"type": "engine::MeshRenderer"}]}})",
                                          "bad");
    world.instantiate(engine::Template(broken, nullptr));
    frame();
    EXPECT_TRUE(log.contains("Bad")) << "the object is named";
    EXPECT_TRUE(log.contains("index 5"));
}

TEST_F(Components, PropertyBlockAndOwnMaterialLeaveTheSharedOneAlone) {
    auto shared = Material::create("Sprites/Grey");
    shared->setFloat("_GrayDegree", 0);
    auto& a = sprite("a", kRed, kRed, {-2, 0, 0});
    auto& b = sprite("b", kRed, kRed, {2, 0, 0});
    m_camera.background = {0, 0, 0, 1};
    camera->setBackgroundColor({0, 0, 0, 1});
    a.setSharedMaterial(shared);
    b.setSharedMaterial(shared);
    PropertyBlock block;
    block.setFloat("_GrayDegree", 1);
    // The block overrides the value for b alone, although both sprites share the material. Pure
    // red has no green, so a green channel of 76, about 0.299 of 255, can only come from the grey
    // conversion.
    b.setPropertyBlock(block);
    Image image = frame();
    EXPECT_EQ(atWorld(image, -2, 0), kRed);
    EXPECT_EQ(atWorld(image, 2, 0).g, 76) << "grey through the block";
    // Asking for the material gives a a copy of its own, so this write must not reach the shared
    // one. The value of 1 read from the shared one below was never set here; it is the shader's
    // default.
    a.material()->setFloat("_Gray", 0);
    image = frame();
    EXPECT_EQ(atWorld(image, -2, 0), Color32(0, 0, 0, 255)) << "own copy darkened";
    EXPECT_EQ(shared->getFloat("_Gray"), 1) << "shared untouched";
}

// With one sprite in view, each camera that draws adds one call. The first frame skips the lower
// screen camera, giving 2 in place of 3; the two later frames each remove one condition for
// skipping it.
TEST_F(Components, AScreenCameraThatClearsTheWholeScreenHidesTheScreenCamerasBeforeIt) {
    // The start-up camera lives for the whole run under each scene's own: what it drew would be cleared away.
    sprite("a", kGreen, kGreen, {0, 0, 0});
    camera->setDepth(-20);  // into a picture: it draws whatever comes after it
    auto& below = world.createObject("Below").addComponent<Camera>();
    below.setDepth(-10);
    auto& above = world.createObject("Above").addComponent<Camera>();
    above.setDepth(0);
    frame();
    EXPECT_EQ(renderer().stats().drawCalls, 2) << "the picture's camera and the covering one";
    above.setClearFlags(ClearMode::DepthOnly);
    frame();
    EXPECT_EQ(renderer().stats().drawCalls, 3) << "one that keeps the colour below shows it";
    // Back to a full clear, so that the half-width viewport is the only reason left to draw the
    // lower camera.
    above.setClearFlags(ClearMode::Color);
    above.setViewport({0, 0, 0.5f, 1});
    frame();
    EXPECT_EQ(renderer().stats().drawCalls, 3) << "one that covers part of the screen";
}

// Layers keep the roles apart: the picture's camera and the lower screen camera see only the green
// sprite, the upper one only the cover. As the upper camera keeps the colour below, its clear
// cannot hide anything; only the cover can.
TEST_F(Components, AScreenCameraUnderALaterOpaqueCoverIsWarmedNotDrawn) {
    // A loading overlay's mask over the whole screen, drawn by a later camera that keeps the colour below: the
    // screen camera under it would draw nothing that shows.
    sprite("a", kGreen, kGreen, {0, 0, 0});
    camera->setDepth(-20);
    camera->setCullingMask(1u << 0);
    auto& below = world.createObject("Below").addComponent<Camera>();
    below.setDepth(-10);
    below.setCullingMask(1u << 0);
    auto& above = world.createObject("Above").addComponent<Camera>();
    above.setDepth(0);
    above.setClearFlags(ClearMode::DepthOnly);
    above.setCullingMask(1u << 1);
    for (Camera* c : {&below, &above}) c->transform().setPosition({0, 0, -10});
    auto& cover = sprite("cover", kBlue, kBlue, {0, 0, 0});
    cover.object().setLayer(1);
    // Far larger than any view here, so the cover fills the screen whatever its size or shape.
    cover.transform().setLocalScale({1000, 1000, 1});
    // The sprite is copied before it is marked, and the copy set on the renderer. The mark is a
    // promise about the picture's pixels, and it holds here because the cover is solid blue.
    auto opaque = std::make_shared<Sprite>(*cover.sprite());
    opaque->opaque = true;
    cover.setSprite(opaque);
    // Reads the screen itself and not the fixture's target, since the cover is seen only by a
    // camera without one.
    const auto middle = [this] {
        const Image screen = renderer().readPixels();
        return screen.at(screen.width() / 2, screen.height() / 2);
    };
    frame();
    EXPECT_EQ(renderer().stats().drawCalls, 2) << "the picture's camera and the cover";
    EXPECT_EQ(middle(), kBlue);
    // The sprite is still marked opaque, but half alpha in the renderer's colour is enough to make
    // the camera below draw again.
    cover.setColor({1, 1, 1, 0.5f});
    frame();
    EXPECT_EQ(renderer().stats().drawCalls, 3) << "a translucent cover shows what is under it";
    EXPECT_NE(middle(), kBlue);
}

TEST_F(Components, BusyScreenOfOneAtlasIsAHandfulOfDrawCalls) {
    // 300 sprites cut from two atlas pages over three sorting orders: one call per change of page along the order,
    // whatever the orders and depths in between.
    auto page0 = Texture::create(Image({16, 16}, kWhite));
    auto page1 = Texture::create(Image({16, 16}, kGreen));
    for (int i = 0; i < 300; ++i) {
        auto s = std::make_shared<Sprite>();
        // In sorted order this makes three runs of 100 sprites: page 0 at order 0, page 1 at order
        // 1, page 0 at order 2. Creation order alternates between orders 0 and 2, so the batches
        // must come from sorting.
        s->texture = i < 200 ? page0 : page1;
        s->rect = {float(i % 4) * 4, 0, 4, 4};
        auto& r = world.createObject("s" + std::to_string(i)).addComponent<SpriteRenderer>();
        r.setSprite(s);
        r.setSortingOrder(i < 200 ? i % 2 * 2 : 1);  // Page 0 at orders 0 and 2, page 1 at 1 between them.
        // The spread of z changes depth within each order, which must not split a batch.
        r.transform().setPosition({float(i % 10) - 5, float(i / 10 % 8) - 4, float(i % 3)});
    }
    frame();
    EXPECT_EQ(renderer().stats().drawCalls, 3);
    // Commands count pieces before they are joined into calls, including the column at x = -5,
    // outside the view that ends at -4.
    EXPECT_EQ(renderer().stats().commands, 300);
}

/*
 * Covers canvases drawn by a camera instead of over the screen. A small camera component stands in
 * for a real one. One test links canvas and camera by object name through a template; the other
 * links them in code and checks the placement in the world, the scale and the hit-testing that
 * follow from the camera's view.
 */
#include "UiFixture.h"
#include "engine/gfx/RenderWorld.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

namespace uitest {
namespace {

// A camera component as the game's cameras are: it draws through the render world.
class TestCamera : public Component, public gfx::IRenderCamera {
public:
    // Nothing is registered, so a template can give this component no fields; tests set view and
    // depth directly.
    static void describe(Type<TestCamera>&) {}
    gfx::CameraView cameraView() const override { return view; }
    float cameraDepth() const override { return depth; }
    gfx::RenderTexture* cameraTarget() const override { return nullptr; }
    gfx::CameraView view;
    float depth = 0;
};

using CameraCanvases = UiTest;

class NoAssets : public AssetResolver {
public:
    // The scene below names no assets, so null is enough to satisfy the template's constructor.
    std::shared_ptr<void> resolve(const AssetKind&, const AssetName&) override { return nullptr; }
};

TEST_F(CameraCanvases, ContentNamesTheCameraByItsObject) {
    registerType<TestCamera>("Test::Camera");
    // The camera is not its object's first component (the transform is): the canvas still finds it.
    constexpr const char* kScene = R"json({"kind": "template", "name": "Map", "root": {"name": "Map", "children": [
      {"name": "Eye", "components": [{"type": "Test::Camera", "fields": {}}]},
      {"name": "View", "rect": {"size": [100, 100]}, "components": [{"type": "engine::Canvas",
        "fields": {"m_renderMode": "ScreenSpaceCamera", "m_camera": "Eye"}}]}]}})json";
    const Template map(Document::parse(kScene, "test"), std::make_shared<NoAssets>());
    Object& made = world.instantiate(map);
    auto* view = made.findChild("View")->getComponent<Canvas>();
    // The name "Eye" is resolved among the objects of this instance, and the canvas holds that
    // object's camera component.
    EXPECT_EQ(view->worldCamera(), made.findChild("Eye")->getComponent<TestCamera>());
    EXPECT_EQ(view->renderSpace(), gfx::RenderSpace::World) << "drawn by its camera, not over the screen";
}

TEST_F(CameraCanvases, ACameraCanvasStandsBeforeItsCameraAndFillsItsView) {
    Object& cameraObject = world.createObject("Camera");
    auto& camera = cameraObject.addComponent<TestCamera>();
    camera.view.position = {3, 1, -10};
    canvas->setRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(&camera);
    canvas->setPlaneDistance(20);
    // Called directly, because no frame runs here and the root's transform is read straight
    // afterwards.
    canvas->updatePlacement();
    EXPECT_EQ(canvas->renderSpace(), gfx::RenderSpace::World);
    const glm::vec3 centre = root->transform().position();
    EXPECT_NEAR(centre.x, 3, 1e-4f);
    // The camera stands at z = -10 and looks along +z, so a plane distance of 20 puts the canvas
    // at 10.
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    EXPECT_NEAR(root->transform().lossyScale().x, 1.0f / 72, 1e-6f) << "72 canvas units to a world unit";

    Object& corner = box("Corner", nullptr, {600, 320}, {40, 40});
    corner.addComponent<Image>();
    const glm::vec3 placed = corner.transform().position();
    // Canvas offsets shrink by the scale and start at the camera: 3 + 600 / 72 is about 11.33.
    EXPECT_NEAR(placed.x, 3 + 600.0f / 72, 1e-3f);
    EXPECT_NEAR(placed.y, 1 + 320.0f / 72, 1e-3f);
    auto hits = raycastAll(screen({600, 320}));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front().graphic->object().name(), "Corner");
    // The corner is 40 wide and reaches from 580 to 620, so 550 misses it.
    EXPECT_TRUE(raycastAll(screen({550, 320})).empty());

    // An overlay canvas lies over every camera canvas.
    Object& over = world.createObject("Overlay");
    over.transform().setRect(true);
    over.addComponent<Canvas>();
    box("Over", &over, {600, 320}, {10, 10}).addComponent<Image>();
    EXPECT_EQ(raycastAll(screen({600, 320})).front().graphic->object().name(), "Over");
}

}  // namespace
}  // namespace uitest

#include "UiFixture.h"
#include "engine/gfx/RenderWorld.h"
#include "engine/ui/Image.h"

namespace uitest {
namespace {

// A camera component as the game's cameras are: it draws through the render world.
class TestCamera : public Component, public gfx::IRenderCamera {
public:
    gfx::CameraView cameraView() const override { return view; }
    float cameraDepth() const override { return depth; }
    gfx::RenderTexture* cameraTarget() const override { return nullptr; }
    gfx::CameraView view;
    float depth = 0;
};

using CameraCanvases = UiTest;

TEST_F(CameraCanvases, ACameraCanvasStandsBeforeItsCameraAndFillsItsView) {
    Object& cameraObject = world.createObject("Camera");
    auto& camera = cameraObject.addComponent<TestCamera>();
    camera.view.position = {3, 1, -10};
    canvas->setRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(&camera);
    canvas->setPlaneDistance(20);
    canvas->updatePlacement();
    EXPECT_EQ(canvas->renderSpace(), gfx::RenderSpace::World);
    const glm::vec3 centre = root->transform().position();
    EXPECT_NEAR(centre.x, 3, 1e-4f);
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    EXPECT_NEAR(root->transform().lossyScale().x, 1.0f / 72, 1e-6f) << "72 canvas units to a world unit";

    Object& corner = box("Corner", nullptr, {600, 320}, {40, 40});
    corner.addComponent<Image>();
    const glm::vec3 placed = corner.transform().position();
    EXPECT_NEAR(placed.x, 3 + 600.0f / 72, 1e-3f);
    EXPECT_NEAR(placed.y, 1 + 320.0f / 72, 1e-3f);
    auto hits = raycastAll(screen({600, 320}));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front().graphic->object().name(), "Corner");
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

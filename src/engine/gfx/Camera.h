#pragma once
#include <memory>
#include <vector>

#include "engine/gfx/CameraView.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/RenderWorld.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace engine {

/// A camera on an object: it draws the renderables of the layers in its culling mask, from the object's world
/// position and rotation (looking along the object's +z), into the screen or its target texture. Cameras draw in
/// rising `depth`. Image-effect components on the same object (`gfx::IImageEffect`) run on its picture in their order.
class Camera : public Component, public gfx::IRenderCamera {
public:
    static void describe(Type<Camera>& type);

    gfx::Projection projection() const { return m_projection; }
    void setProjection(gfx::Projection projection) { m_projection = projection; }
    bool orthographic() const { return m_projection == gfx::Projection::Orthographic; }
    /// Half the view height in world units.
    float orthographicSize() const { return m_orthographicSize; }
    void setOrthographicSize(float size) { m_orthographicSize = size; }
    /// Vertical, in degrees.
    float fieldOfView() const { return m_fieldOfView; }
    void setFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float depth() const { return m_depth; }
    void setDepth(float depth) { m_depth = depth; }
    uint32_t cullingMask() const { return m_cullingMask; }
    void setCullingMask(uint32_t mask) { m_cullingMask = mask; }
    gfx::ClearMode clearFlags() const { return m_clearFlags; }
    void setClearFlags(gfx::ClearMode mode) { m_clearFlags = mode; }
    glm::vec4 backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(glm::vec4 color) { m_backgroundColor = color; }
    /// x, y, width, height as fractions of the target.
    glm::vec4 viewport() const { return m_viewport; }
    void setViewport(glm::vec4 rect) { m_viewport = rect; }

    /// Null draws to the screen. Content names one as `m_targetTexture` (a render texture asset); it is taken up when
    /// the camera wakes.
    const std::shared_ptr<gfx::RenderTexture>& targetTexture() const { return m_target; }
    void setTargetTexture(std::shared_ptr<gfx::RenderTexture> texture) { m_target = std::move(texture); }

    /// The view of this frame, from the object's placement.
    gfx::CameraView view() const;
    /// Pixels of the target (origin bottom-left) and distance in front of the camera.
    glm::vec3 worldToScreenPoint(glm::vec3 world) const;
    glm::vec3 screenToWorldPoint(glm::vec3 screen) const;
    /// Pixels of the target size.
    glm::ivec2 pixelSize() const;

    /// Draws now into the target, as in the frame: a capture. Needs the window's renderer; does nothing without.
    void render();

    /// Enabled cameras in drawing order.
    static std::vector<Camera*> allCameras();
    /// The first enabled camera, in drawing order, that draws to the screen; null when there is none.
    static Camera* main();
    /// On a screen narrower than 16:9, gives every orthographic camera of the world the size that keeps the designed
    /// width in view: 16/9 / aspect × 5 (about 6.667 at 4:3). At 16:9 and wider nothing changes.
    static void compensateOrthographicSizes(World& world, float aspect);

    // gfx::IRenderCamera
    gfx::CameraView cameraView() const override { return view(); }
    float cameraDepth() const override { return m_depth; }
    gfx::RenderTexture* cameraTarget() const override { return m_target.get(); }
    std::span<gfx::IImageEffect* const> imageEffects() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    gfx::Projection m_projection = gfx::Projection::Orthographic;
    float m_orthographicSize = gfx::kOrthographicSize;
    float m_fieldOfView = 60.0f;
    float m_nearClip = 0.3f;
    float m_farClip = 1000.0f;
    float m_depth = 0.0f;
    uint32_t m_cullingMask = ~0u;
    gfx::ClearMode m_clearFlags = gfx::ClearMode::Color;
    glm::vec4 m_backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 m_viewport{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<gfx::RenderTexture> m_target;
    AssetRef<gfx::RenderTexture> m_targetTexture;
    gfx::RenderRegistration m_registration;
    mutable std::vector<gfx::IImageEffect*> m_effects;
};

}  // namespace engine

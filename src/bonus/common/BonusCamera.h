#pragma once
#include <glm/vec4.hpp>

#include "engine/gfx/Camera.h"
#include "engine/scene/Ref.h"

namespace Bonus {

/// The scene's ambient light as the mini-games set it for their lit pictures (process-wide, like the engine's render
/// settings): a mode and a flat colour.
struct AmbientLight {
    enum class Mode { Skybox = 0, Trilight = 1, Flat = 3 };
    Mode mode = Mode::Skybox;
    glm::vec4 color{0.2f, 0.2f, 0.2f, 1};

    static AmbientLight& current();
};

/// What a mini-game changes of the slot game's camera and the scene's light, saved when it takes them and put back
/// when it ends; a game cut off in the middle (its object destroyed with the scene) puts them back as it goes.
class BonusCamera {
public:
    BonusCamera() = default;
    ~BonusCamera() { restore(); }
    BonusCamera(const BonusCamera&) = delete;
    BonusCamera& operator=(const BonusCamera&) = delete;

    /// Keeps the camera's projection (and orthographic size) and, when `makeOrthographic`, switches it to
    /// orthographic. A second call keeps the first state.
    void take(engine::Camera* camera, bool makeOrthographic);
    /// Keeps the ambient light and sets a flat one of `color`.
    void setFlatAmbient(glm::vec4 color);
    /// Puts back what was kept; nothing the second time.
    void restore();

    engine::Camera* camera() const { return m_camera.get(); }
    bool wasOrthographic() const { return m_bOrthographic; }

private:
    engine::Ref<engine::Camera> m_camera;
    bool m_bTaken = false;
    bool m_bOrthographic = true;
    float m_fOrthographicSize = 5;
    bool m_bAmbientTaken = false;
    AmbientLight m_ambient;
};

}  // namespace Bonus

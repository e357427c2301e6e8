/*
 * Lends the slot game's camera and the ambient light to a mini-game and puts both back. Each has
 * its own taken flag, so restore touches only what was saved.
 */
#include "bonus/common/BonusCamera.h"

namespace Bonus {

AmbientLight& AmbientLight::current() {
    static AmbientLight light;
    return light;
}

void BonusCamera::take(engine::Camera* camera, bool makeOrthographic) {
    // A null camera saves nothing, so a later call can still take one.
    if (!m_bTaken && camera) {
        m_camera = camera;
        m_bOrthographic = camera->orthographic();
        m_fOrthographicSize = camera->orthographicSize();
        m_bTaken = true;
    }
    if (makeOrthographic && camera) camera->setProjection(engine::gfx::Projection::Orthographic);
}

void BonusCamera::setFlatAmbient(glm::vec4 color) {
    // Saved once: after two colours in a row, restore still brings back the light from before the
    // first.
    if (!m_bAmbientTaken) {
        m_ambient = AmbientLight::current();
        m_bAmbientTaken = true;
    }
    AmbientLight::current() = {AmbientLight::Mode::Flat, color};
}

void BonusCamera::restore() {
    if (m_bTaken) {
        if (engine::Camera* camera = m_camera.get()) {
            camera->setProjection(m_bOrthographic ? engine::gfx::Projection::Orthographic
                                                  : engine::gfx::Projection::Perspective);
            camera->setOrthographicSize(m_fOrthographicSize);
        }
        m_bTaken = false;
    }
    if (m_bAmbientTaken) {
        AmbientLight::current() = m_ambient;
        m_bAmbientTaken = false;
    }
}

}  // namespace Bonus

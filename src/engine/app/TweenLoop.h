#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"

namespace engine {

/// A motion that content puts on an object and that repeats while the object is shown: a move (anchored, by
/// `m_by` reference pixels), a turn (by `m_by.z` degrees, beyond 360 as written), a scale (to `m_by`) or a fade (of
/// the graphic's alpha to `m_by.x`). It starts when the object comes on and is undone when it goes off.
class TweenLoop : public Component {
public:
    enum class Motion { Move, Rotate, Scale, Fade };

    static void describe(Type<TweenLoop>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Motion m_motion = Motion::Move;
    glm::vec3 m_by{0.0f};
    float m_seconds = 1.0f;
    float m_delay = 0.0f;
    std::string m_ease = "InOutSine";
    LoopType m_loop = LoopType::Yoyo;

    Tween m_tween;
    glm::vec2 m_startPosition{0.0f};
    glm::vec3 m_startEuler{0.0f};
    glm::vec3 m_startScale{1.0f};
    float m_startAlpha = 1.0f;
};

}  // namespace engine

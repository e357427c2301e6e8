/*
 * Drives one repeating tween between enable and disable. OnEnable records the starting values,
 * builds the tween that m_motion selects and then sets its ease, delay and looping. OnDisable
 * kills the tween and writes the recorded value back. The two switches belong together: a motion
 * started in one needs its undo in the other.
 */
#include "engine/app/TweenLoop.h"

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace engine {

void TweenLoop::describe(Type<TweenLoop>& type) {
    type.field("m_motion", &TweenLoop::m_motion)
        .field("m_by", &TweenLoop::m_by)
        .field("m_seconds", &TweenLoop::m_seconds)
        .field("m_delay", &TweenLoop::m_delay)
        .field("m_ease", &TweenLoop::m_ease)
        .field("m_loop", &TweenLoop::m_loop);
}

void TweenLoop::OnEnable() {
    Transform& t = transform();
    // Recorded anew on each enable, before a tween exists, so the undo returns to what the object
    // had at that moment.
    m_startPosition = t.anchoredPosition();
    m_startEuler = t.localEulerAngles();
    m_startScale = t.localScale();
    const auto ease = easeByName(m_ease);
    if (!ease) base::log::warn("{}: no ease '{}', moving out-quad", object().path(), m_ease);
    switch (m_motion) {
        case Motion::Move:
            // Move and rotate add m_by to the start, whereas scale and fade take it as the end
            // value: from x 100 with m_by.x 20, a move ends at 120.
            m_tween = tween::moveAnchored(t, m_startPosition + glm::vec2(m_by), m_seconds);
            break;
        case Motion::Rotate:
            m_tween = tween::rotateLocal(t, m_startEuler + glm::vec3(0, 0, m_by.z), m_seconds, RotateMode::Beyond360);
            break;
        case Motion::Scale:
            m_tween = tween::scale(t, m_by, m_seconds);
            break;
        case Motion::Fade: {
            Graphic* graphic = getComponent<Graphic>();
            if (!graphic) {
                base::log::warn("{}: a fade needs a graphic", object().path());
                // No tween was made, so the settings after the switch are skipped.
                return;
            }
            m_startAlpha = graphic->color().a;
            const Ref<Graphic> target(graphic);
            m_tween = tween::to(
                *this, [target] { return target ? target->color().a : 0.0f; },
                [target](float a) {
                    if (!target) return;
                    // The colour is read afresh and only its alpha replaced, so changes to red,
                    // green and blue during the fade survive.
                    glm::vec4 c = target->color();
                    c.a = a;
                    target->setColor(c);
                },
                m_by.x, m_seconds);
            break;
        }
    }
    m_tween.setEase(ease.value_or(Ease::OutQuad)).setDelay(m_delay).setLoops(-1, m_loop);
}

void TweenLoop::OnDisable() {
    // Killed before the restore, so that the tween can't write over the restored value.
    m_tween.kill();
    Transform& t = transform();
    switch (m_motion) {
        case Motion::Move:
            t.setAnchoredPosition(m_startPosition);
            break;
        case Motion::Rotate:
            t.setLocalEulerAngles(m_startEuler);
            break;
        case Motion::Scale:
            t.setLocalScale(m_startScale);
            break;
        case Motion::Fade:
            if (Graphic* graphic = getComponent<Graphic>()) {
                glm::vec4 c = graphic->color();
                c.a = m_startAlpha;
                graphic->setColor(c);
            }
            break;
    }
}

}  // namespace engine

/*
 * Drops an object onto a target height, lets it bounce twice and then calls back. DoBounce sets up
 * the fall; Update carries the state from FALLDOWN through BOUNCE_1 and BOUNCE_2 to FINISH and
 * IDLE. Between frames `temp` holds the working position, which is written to the transform whole.
 */
#include "ui/effects/doBounce.h"

#include <cmath>

#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace Bounce {

namespace {
constexpr float kAcceleration = 40;
}

void doBounce::describe(engine::Type<doBounce>& type) {
    type.field("m_fCoefficient_Of_Restitution", &doBounce::m_fCoefficient_Of_Restitution)
        .field("m_fAcceleration", &doBounce::m_fAcceleration);
}

void doBounce::DoBounce(engine::Transform* obj, float targetY, float restitution, std::function<void()> callback,
                        bool relative, float speed) {
    m_ObjTrans = obj;
    m_fTargetY = targetY;
    if (m_fCoefficient_Of_Restitution >= 0) m_fCoefficient_Of_Restitution = restitution;
    m_BounceCallBack = std::move(callback);
    // FINISH puts kAcceleration back, so the factor of a finished bounce does not carry into the
    // next.
    m_fAcceleration *= speed;
    if (obj) {
        temp = obj->localPosition();
        // With the object at y 100, a relative targetY of -30 gives a target of 70.
        if (relative) m_fTargetY = temp.y + targetY;
    }
    m_eState = ESTATE::FALLDOWN;
}

void doBounce::Update() {
    engine::Transform* t = m_ObjTrans.get();
    const float dt = world().clock().deltaTime();
    switch (m_eState) {
        case ESTATE::FALLDOWN:
            if (!t) break;
            m_fTimer += dt;
            // The distance moved this frame. At acceleration 40 and 0.1 s frames it is 5, then 9:
            // from 100 with target 90 the object goes to 95, and as 86 would be too low it lands
            // on 90.
            m_fVSpeed = m_fTimer * m_fAcceleration + 1;
            if (t->localPosition().y >= m_fTargetY) {
                if (m_fTargetY > temp.y - m_fVSpeed) {
                    temp.y = m_fTargetY;
                    m_fTimer = 0;
                    m_fV0Speed = m_fCoefficient_Of_Restitution * m_fVSpeed;
                    m_eState = ESTATE::BOUNCE_1;
                } else {
                    temp.y -= m_fVSpeed;
                }
            }
            t->setLocalPosition(temp);
            break;
        case ESTATE::BOUNCE_1:
            bounce(ESTATE::BOUNCE_2, dt);
            break;
        case ESTATE::BOUNCE_2:
            bounce(ESTATE::FINISH, dt);
            break;
        case ESTATE::FINISH: {
            // Copied, and the state reset to IDLE first, so that the callback can call DoBounce
            // itself: the new bounce is not overwritten, and the running function outlives the
            // replacement of the stored one.
            auto callback = m_BounceCallBack;
            m_fTimer = m_fV0Speed = m_fVSpeed = 0;
            m_fAcceleration = kAcceleration;
            m_eState = ESTATE::IDLE;
            if (callback) callback();
            break;
        }
        case ESTATE::IDLE:
            break;
    }
}

// One hop for either bounce state, ending in `next`.
void doBounce::bounce(ESTATE next, float dt) {
    engine::Transform* t = m_ObjTrans.get();
    if (!t) return;
    m_fTimer += dt;
    // Positive while rising, negative once gravity wins. After a landing at 9 with restitution
    // 0.5, V0 is 4.5: the steps are 1.5, up to 91.5, then -2.5, which would pass 90 and so lands
    // there.
    m_fVSpeed = m_fV0Speed + 1 - m_fTimer * m_fAcceleration;
    if (t->localPosition().y >= m_fTargetY) {
        if (m_fTargetY > temp.y + m_fVSpeed) {
            temp.y = m_fTargetY;
            m_fTimer = 0;
            // The landing step is negative, so its size is taken: 2.5 gives 1.25 for the next hop.
            m_fV0Speed = std::abs(m_fVSpeed) * m_fCoefficient_Of_Restitution;
            m_eState = next;
        } else {
            temp.y += m_fVSpeed;
        }
    }
    t->setLocalPosition(temp);
}

}  // namespace Bounce

/*
 * Animates one doll made of an upper and a lower half. Awake records how the halves look at rest,
 * other calls choose a state, and step moves that state on and reports its milestones. Sizes,
 * positions and the swing angle change by a fixed amount per step; the tick timer alone uses the
 * elapsed time. Later states measure themselves against the resting values, so Awake must run
 * before the halves are moved.
 */
#include "games/016/Doll.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "games/016/SpriteGroup.h"

namespace GameService016 {

namespace {

constexpr float GOAL_HEIGHT_PROPORTION = 1.06f;
// Divisor for the retract speed: an upper half 46 high gives a proportion of 2.
constexpr float MIN_HEIGHT = 23;
constexpr float MIN_PROPORTION = 0.7f;
constexpr float MIX_STRETCH_X = 0.5f;
constexpr float UP_HEIGHT_SPEED = 20;
constexpr float DOWN_HEIGHT_SPEED = 15;
// Positions of the upper half, not sizes: from 100 on both halves are invisible, and at 200 the
// opening ends.
constexpr float MIN_STRETCH_HEIGHT = 100;
constexpr float MAX_STRETCH_HEIGHT = 200;
constexpr float ANGLE_SIZE_SPEED = 4;
constexpr float ANGLE_SPEED = 0.5f;
// As radians this puts the height's swing about 2.2 ahead of the width's, so the two do not peak
// together.
constexpr float HALF_ANGLE = 180;  // taken by the sine as it stands, in radians

glm::vec2 sizeOf(const engine::Image* image) {
    return image ? image->object().transform().sizeDelta() : glm::vec2(0);
}

void setSize(engine::Image* image, glm::vec2 size) {
    if (image) image->object().transform().setSizeDelta(size);
}

float yOf(const engine::Image* image) {
    return image ? image->object().transform().localPosition().y : 0;
}

void setY(engine::Image* image, float y) {
    if (!image) return;
    auto& t = image->object().transform();
    glm::vec3 p = t.localPosition();
    p.y = y;
    t.setLocalPosition(p);
}

// Replaces the alpha of the colour passed in, so the resting alpha recorded in Awake is not
// brought back.
void setAlpha(engine::Image* image, glm::vec4 color, float alpha) {
    if (!image) return;
    color.a = alpha;
    image->setColor(color);
}

template <class T>
T* under(engine::Object& doll, const char* name) {
    engine::Object* o = doll.findChild(std::string("Unit/") + name);
    return o ? o->getComponent<T>() : nullptr;
}

}  // namespace

void Doll::describe(engine::Type<Doll>& type) {
    type.field("UpBody", &Doll::UpBody)
        .field("DownBody", &Doll::DownBody)
        .field("m_Particle", &Doll::m_Particle)
        .field("m_fSizeXSpeed", &Doll::m_fSizeXSpeed)
        .field("m_fSizeYSpeed", &Doll::m_fSizeYSpeed);
}

// Halves and glow already assigned are kept; only empty ones are looked up under "Unit/".
void Doll::Awake() {
    if (!UpBody) UpBody = under<engine::Image>(object(), "UpBody");
    if (!DownBody) DownBody = under<engine::Image>(object(), "DownBody");
    if (!m_Particle) m_Particle = under<engine::ParticleSystem>(object(), "Doll_Glow");
    if (UpBody) {
        UpBodyPos = UpBody->object().transform().localPosition();
        UpBodySize = sizeOf(UpBody.get());
        m_cUpBodyTemp = UpBody->color();
    }
    if (DownBody) {
        DownBodyPos = DownBody->object().transform().localPosition();
        DownBodySize = sizeOf(DownBody.get());
        m_cDownBodyTemp = DownBody->color();
    }
    m_gGoalHeight = GOAL_HEIGHT_PROPORTION * UpBodyPos.y;
    m_fPorportion = UpBodySize.y / MIN_HEIGHT;
    m_group = SpriteGroup::Find(object());
}

// Values sent: 3 when opening, a tick without glow or the tick after a glow begins, 1 when a tick
// ends, 2 when one without glow ends, 4 when the halves have sprung back, 0 when the doll is fully
// open. The single callback runs before the listeners. Callers set the new state first, so a
// callback may already choose the next one.
void Doll::report(int value) {
    if (m_callBack) m_callBack(value);
    m_EndCallBack.raise(value);
}

void Doll::setCallBack(EndCall::EndCallBack callback, int index) {
    m_callBack = std::move(callback);
    m_iIndex = index;
}

// The colour is remembered even without a sprite group; the pictures then stay as they are.
void Doll::setDollColor(int color, int level) {
    m_nColor = color;
    if (!m_group) return;
    if (UpBody) UpBody->setSprite(m_group->half(true, color, level));
    if (DownBody) DownBody->setSprite(m_group->half(false, color, level));
}

void Doll::restHalves(float alpha) {
    if (UpBody) {
        UpBody->object().transform().setLocalPosition(UpBodyPos);
        setSize(UpBody.get(), UpBodySize);
        setAlpha(UpBody.get(), m_cUpBodyTemp, alpha);
    }
    if (DownBody) {
        DownBody->object().transform().setLocalPosition(DownBodyPos);
        setSize(DownBody.get(), DownBodySize);
        setAlpha(DownBody.get(), m_cDownBodyTemp, alpha);
    }
}

// Ends any animation without a report. The swing angle is not reset, so the next tick starts at
// the phase the last one left.
void Doll::Reset() {
    m_fTimer = 0;
    m_eState = EState::IDLE;
    m_eActionState = EACTIONSTATE::NONE;
    if (m_Particle) {
        m_Particle->stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        m_Particle->object().setActive(false);
    }
    restHalves(1);
}

// Sets the action state as well. Choosing OPEN through setState leaves that state untouched, and
// with NONE the halves would not move.
void Doll::Open() {
    m_eState = EState::OPEN;
    m_eActionState = EACTIONSTATE::RETRACT;
    report(3);
}

void Doll::setState(int state) {
    m_eState = EState(state);
    if (m_eState == EState::TICK || m_eState == EState::TICKNOTSPLASH) m_fTimer = 0;
    if (state == int(EState::TICKNOTSPLASH)) report(3);
}

void Doll::PlayBling() {
    if (!m_Particle) return;
    // A glow that looped would never stop, and the doll waits for it.
    m_Particle->m_looping = false;
    m_Particle->object().setActive(true);
    // Clearing before playing restarts the glow from its beginning if it was still running.
    m_Particle->stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    m_Particle->play();
}

void Doll::step(float dt) {
    engine::Image* up = UpBody.get();
    engine::Image* down = DownBody.get();
    // Without both halves no state advances and nothing is reported, a finished glow included.
    if (!up || !down) return;
    switch (m_eState) {
        case EState::BLING:
            if (glowStopped()) {
                // A stopped glow rests until the next.
                if (m_Particle) m_Particle->object().setActive(false);
                m_fTimer = 0;
                m_eState = EState::TICK;
                report(3);
            }
            break;
        case EState::TICK:
        case EState::TICKNOTSPLASH: {
            // Time alone does not end the tick: the height must also have reached the goal in the
            // step before. The swing adds at most 4 to the resting height, so the goal must lie
            // within that reach.
            if (m_fTimer > m_fTickTime && sizeOf(up).y >= m_gGoalHeight) {
                restHalves(1);
                const bool glow = m_eState == EState::TICK;
                m_eState = EState::IDLE;
                m_fTimer = 0;
                report(glow ? 1 : 2);
            } else {
                m_fTimer += dt;
                const glm::vec2 swing =
                    ANGLE_SIZE_SPEED * glm::vec2(std::sin(m_fAngle), std::sin(m_fAngle - HALF_ANGLE));
                setSize(up, UpBodySize + swing);
                setSize(down, DownBodySize + swing);
                // The upper half moves by the same amount as its height changes.
                setY(up, UpBodyPos.y + swing.y);
            }
            m_fAngle += ANGLE_SPEED;
            break;
        }
        case EState::OPEN: {
            glm::vec2 us = sizeOf(up), ds = sizeOf(down);
            const glm::vec2 upStep = glm::vec2(-m_fx, -m_fy) * m_fPorportion;
            const glm::vec2 downStep(-m_fx * m_fPorportion, -m_fy);
            if (m_eActionState == EACTIONSTATE::RETRACT) {
                setSize(up, us + upStep);
                setSize(down, ds + downStep);
                setY(up, yOf(up) - m_fy);
                // Compares the height just set. With a resting height of 46 and m_fy 1, each step
                // takes off 2 and the seventh reaches 32, below the limit of 32.2.
                if (us.y + upStep.y < MIN_PROPORTION * UpBodySize.y) m_eActionState = EACTIONSTATE::RETRACTBACK;
            } else if (m_eActionState == EACTIONSTATE::RETRACTBACK) {
                setSize(up, us - upStep);
                setSize(down, ds - downStep);
                setY(up, yOf(up) + m_fy);
                // The test is strictly greater, so the halves end slightly above their resting
                // size: from 32 the eighth step reaches 48 and passes 46.
                if (us.y - upStep.y > UpBodySize.y) {
                    m_eActionState = EACTIONSTATE::STRETCH;
                    report(4);
                }
            } else if (m_eActionState == EACTIONSTATE::STRETCH) {
                // The upper half's width decides for both halves; narrowing stops at half its
                // resting width while the halves go on moving apart.
                if (us.x > MIX_STRETCH_X * UpBodySize.x) {
                    setSize(up, us - glm::vec2(m_fSizeXSpeed, m_fSizeYSpeed));
                    setSize(down, ds - glm::vec2(m_fSizeXSpeed, m_fSizeYSpeed));
                }
                setY(up, yOf(up) + UP_HEIGHT_SPEED);
                setY(down, yOf(down) - DOWN_HEIGHT_SPEED);
                // From a height of 30 the upper half shows at 50, 70 and 90, is hidden from 110
                // and ends at 210.
                const float alpha = yOf(up) < MIN_STRETCH_HEIGHT ? m_fColorAlpha : 0;
                setAlpha(up, m_cUpBodyTemp, alpha);
                setAlpha(down, m_cDownBodyTemp, alpha);
                if (yOf(up) >= MAX_STRETCH_HEIGHT) {
                    // The halves stay apart and invisible until Reset or the end of a later tick
                    // puts them back.
                    m_eState = EState::END;
                    m_eActionState = EACTIONSTATE::NONE;
                    report(0);
                }
            }
            break;
        }
        case EState::IDLE:
        case EState::CLOSE:
        case EState::END:
            break;
    }
}

}  // namespace GameService016

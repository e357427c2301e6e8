/*
 * Brings the two halves of a doll together, squashes them and reports 0 once they are back at
 * rest. Awake records the places the fall is clamped to, and setDoll renews the sizes the squash
 * is measured against. Close only sets the states; Update does the moving, one step a frame. Reset
 * takes the halves apart again, so a repeated closing needs it before Close to have a fall to
 * show.
 */
#include "games/016/DollClose.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "games/016/SpriteGroup.h"

namespace GameService016 {

namespace {

constexpr float INI_HEIGHT = 149.9f;
constexpr float MIN_HEIGHT = 23;
constexpr float MIN_PROPORTION = 0.9f;
constexpr float kSquash = 2.5f;

glm::vec3 positionOf(const engine::Image* image) {
    return image ? image->object().transform().localPosition() : glm::vec3(0);
}

void place(engine::Image* image, glm::vec3 at) {
    if (image) image->object().transform().setLocalPosition(at);
}

glm::vec2 sizeOf(const engine::Image* image) {
    return image ? image->object().transform().sizeDelta() : glm::vec2(0);
}

void resize(engine::Image* image, glm::vec2 size) {
    if (image) image->object().transform().setSizeDelta(size);
}

}  // namespace

void DollClose::describe(engine::Type<DollClose>& type) {
    type.required("UpBody", &DollClose::UpBody)
        .required("DownBody", &DollClose::DownBody)
        .field("m_fHeightSpeed", &DollClose::m_fHeightSpeed);
}

void DollClose::Awake() {
    // The rest places must be read before placeApart moves the halves, or the fall would end too
    // far out.
    m_upPos = positionOf(UpBody.get());
    m_downPos = positionOf(DownBody.get());
    m_upSize = sizeOf(UpBody.get());
    m_downSize = sizeOf(DownBody.get());
    placeApart();
}

void DollClose::placeApart() {
    place(UpBody.get(), m_upPos + glm::vec3(0, INI_HEIGHT, 0));
    place(DownBody.get(), m_downPos - glm::vec3(0, INI_HEIGHT, 0));
}

void DollClose::restHalves() {
    place(UpBody.get(), m_upPos);
    place(DownBody.get(), m_downPos);
    resize(UpBody.get(), m_upSize);
    resize(DownBody.get(), m_downSize);
}

void DollClose::setDoll(int color, int level) {
    m_nColor = color;
    const SpriteGroup* group = SpriteGroup::Find(object());
    if (!group) return;
    for (engine::Image* half : {UpBody.get(), DownBody.get()}) {
        if (!half) continue;
        auto sprite = group->half(half == UpBody.get(), color, level);
        half->setSprite(sprite);
        if (sprite) resize(half, sprite->worldSize());
    }
    // Read back after the loop, so a half that got no sprite keeps the size it had as its rest
    // size.
    m_upSize = sizeOf(UpBody.get());
    m_downSize = sizeOf(DownBody.get());
}

void DollClose::Close() {
    m_eState = EState::CLOSE;
    m_eActionState = EActionState::FALLDOWN;
}

void DollClose::Reset() {
    m_eState = EState::IDLE;
    m_eActionState = EActionState::NONE;
    restHalves();
    placeApart();
}

void DollClose::Update() {
    engine::Image* up = UpBody.get();
    engine::Image* down = DownBody.get();
    if (m_eState != EState::CLOSE || !up || !down) return;
    // A step is 2.5 / 23 of the height, about 10.9 percent, so one frame already passes the 0.9
    // limit: an upper half 230 high steps by 25, drops to 205 (limit 207) and is back at 230 a
    // frame later.
    const float step = kSquash * m_upSize.y / MIN_HEIGHT;
    switch (m_eActionState) {
        case EActionState::FALLDOWN: {
            glm::vec3 u = positionOf(up), d = positionOf(down);
            // The clamps keep the halves from crossing: 149.9 at 25 a frame takes six frames, the
            // last one slightly shorter.
            u.y = std::max(m_upPos.y, u.y - m_fHeightSpeed);
            d.y = std::min(m_downPos.y, d.y + m_fHeightSpeed);
            place(up, u);
            place(down, d);
            if (u.y <= m_upPos.y) m_eActionState = EActionState::RETRACT;
            break;
        }
        case EActionState::RETRACT:
        case EActionState::RETRACT2: {
            // Wider and lower on the way down, back on the way up; the upper half keeps its seam.
            const float sign = m_eActionState == EActionState::RETRACT ? 1.0f : -1.0f;
            resize(up, sizeOf(up) + sign * glm::vec2(step, -step));
            resize(down, sizeOf(down) + sign * glm::vec2(step, -step));
            place(up, positionOf(up) - sign * glm::vec3(0, step, 0));
            if (m_eActionState == EActionState::RETRACT && sizeOf(up).y < MIN_PROPORTION * m_upSize.y) {
                m_eActionState = EActionState::RETRACT2;
            } else if (m_eActionState == EActionState::RETRACT2 && sizeOf(up).y >= m_upSize.y) {
                restHalves();
                // Both states are settled before the report, so a listener may call Reset or Close
                // without having it overwritten.
                m_eState = EState::END;
                m_eActionState = EActionState::NONE;
                if (m_EndCallBack) m_EndCallBack(0);
            }
            break;
        }
        case EActionState::NONE:
            break;
    }
}

}  // namespace GameService016

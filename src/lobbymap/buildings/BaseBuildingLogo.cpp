/*
 * Moves a landmark logo along the straight line between its top and bottom positions. placeData
 * has to run first, because it sets both ends and the Distance that dragging and moving scale.
 * After that placeAt or dragTo sets the point directly, while MoveUp and MoveDown only pick a
 * target, which step then approaches call by call, handing back the faded alpha.
 */
#include "lobbymap/buildings/BaseBuildingLogo.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace LobbyMap {

void BaseBuildingLogo::describe(engine::Type<BaseBuildingLogo>& type) {
    type.field("vTopPos", &BaseBuildingLogo::vTopPos)
        .field("Point2", &BaseBuildingLogo::Point2)
        .field("m_fSpeed", &BaseBuildingLogo::m_fSpeed)
        .field("m_fColorAlphaSpeed", &BaseBuildingLogo::m_fColorAlphaSpeed)
        .field("m_Material", &BaseBuildingLogo::m_Material)
        .field("m_Sprite", &BaseBuildingLogo::m_Sprite);
}

float BaseBuildingLogo::frameTime() const {
    engine::World* world = engine::World::current();
    return world ? world->clock().deltaTime() : 0.0f;
}

void BaseBuildingLogo::placeData(const BuildingData& data) {
    vTopPos = data.TopPos;
    Point2 = data.ButtomPos;
    Distance = Point2 - vTopPos;
    m_iStopMovingCondition = Distance.x < 0.0f && Distance.y < 0.0f ? 0 : 1;
}

void BaseBuildingLogo::placeAt(int32_t position) {
    currentPoint = position == 0 ? vTopPos : Point2;
    m_State = 0;
    m_iDir = MoveVector::STOP;
    moveThere();
}

void BaseBuildingLogo::moveThere() {
    // The whole point is replaced, not only its height, so a drag that rises above the top ends
    // exactly on it.
    if (currentPoint.y > vTopPos.y) currentPoint = vTopPos;
    object().transform().setLocalPosition(currentPoint);
}

void BaseBuildingLogo::dragTo(float fraction) {
    currentPoint = vTopPos + Distance * fraction;
    moveThere();
}

void BaseBuildingLogo::MoveDown() {
    TargetPoint = Point2;
    m_iDir = MoveVector::DOWN;
    m_State = 1;
}

void BaseBuildingLogo::MoveUp() {
    TargetPoint = vTopPos;
    m_iDir = MoveVector::UP;
    m_State = 1;
}

float BaseBuildingLogo::step(float alpha, float seconds) {
    if (m_State != 1) return alpha;
    const bool down = m_iDir == MoveVector::DOWN;
    if (!down && !object().activeSelf()) object().setActive(true);
    // Distance runs from top to bottom, so going up subtracts it. At speed 4 a step of 0.05 s
    // covers 0.2 of the way.
    currentPoint += Distance * (down ? seconds * m_fSpeed : -seconds * m_fSpeed);
    if (down) {
        dis = currentPoint - TargetPoint;
        alpha = std::max(alpha - seconds * m_fColorAlphaSpeed, 0.0f);
    } else {
        dis = TargetPoint - currentPoint;
        alpha += seconds * m_fColorAlphaSpeed;
        if (alpha > kFullAlpha) alpha = 1.0f;
    }
    object().setActive(alpha >= kShownAlpha);
    // The test assumes that the waiting position lies below and to the right of the standing one.
    if (dis.x > 0.0f && dis.y < 0.0f) {
        m_State = 0;
        currentPoint = TargetPoint;
        alpha = down ? 0.0f : 1.0f;
        m_iDir = MoveVector::STOP;
    }
    // Placing comes after the arrival test: going up, the clamp would otherwise put the logo on
    // its target, dis would be zero and the movement would not end.
    moveThere();
    return alpha;
}

}  // namespace LobbyMap

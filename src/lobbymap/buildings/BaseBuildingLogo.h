#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "lobbymap/buildings/BuildingData.h"

namespace LobbyMap {

enum class MoveVector { STOP = 0, UP = 1, DOWN = 2 };

/// A landmark logo that stands at its top position, waits at its bottom position and slides between them: dragged
/// by a fraction of the way, or moving on its own while it fades in (up) or out (down). Positions are local to the
/// building object, in world units.
class BaseBuildingLogo : public engine::Component {
public:
    static void describe(engine::Type<BaseBuildingLogo>& type);

    static constexpr float kShownAlpha = 0.2f;  // below this the logo is hidden
    static constexpr float kFullAlpha = 0.85f;  // rising above this it is fully shown at once

    virtual void Startup(int32_t position) = 0;
    virtual void MoveDown();
    virtual void MoveUp();

    glm::vec3 topPosition() const { return vTopPos; }
    glm::vec3 bottomPosition() const { return Point2; }
    glm::vec3 current() const { return currentPoint; }
    bool moving() const { return m_State == 1; }
    MoveVector direction() const { return m_iDir; }

protected:
    /// Takes the standing and waiting positions of a page's data.
    void placeData(const BuildingData& data);
    /// Puts the logo at rest at its top (0) or bottom (any other value).
    void placeAt(int32_t position);
    /// The drag to `fraction` of the way down, never above the top.
    void dragTo(float fraction);
    /// One step of a movement over `seconds` for a logo of alpha `alpha`; answers the new alpha.
    float step(float alpha, float seconds);
    void moveThere();
    float frameTime() const;

    glm::vec3 vTopPos{0.0f};
    glm::vec3 Point2{0.0f};
    glm::vec3 currentPoint{0.0f};
    glm::vec3 TargetPoint{0.0f};
    glm::vec3 Distance{0.0f};
    float m_fSpeed = 4.0f;            // fractions of the way a second
    float m_fColorAlphaSpeed = 3.0f;  // alpha a second
    int32_t m_State = 0;              // 0 resting, 1 moving
    glm::vec3 dis{0.0f};
    MoveVector m_iDir = MoveVector::STOP;
    engine::AssetRef<engine::gfx::Material> m_Material;
    engine::AssetRef<engine::gfx::Sprite> m_Sprite;
    int32_t m_iStopMovingCondition = 0;
};

}  // namespace LobbyMap

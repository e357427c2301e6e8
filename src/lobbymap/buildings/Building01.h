#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"

namespace LobbyMap {

/// A single landmark that moves itself between its top (`Point1`) and bottom (`Point2`) positions: dragged part of
/// the way, fading as it goes down, or moving on its own once a movement begins. Its drawing is its subclass's.
class StandaloneBuilding : public engine::Component {
public:
    static void describe(engine::Type<StandaloneBuilding>& type);

    static constexpr float kRestSpeed = 0.5f;
    static constexpr float kMoveSpeed = 2.0f;
    static constexpr float kArrivalAlpha = 0.8f;

    void Startup();
    void DragTarget(float fraction);
    void MoveDown();
    void MoveUp();
    /// One frame of a movement.
    void step(float seconds);
    bool moving() const { return m_State == 1; }
    glm::vec3 current() const { return currentPoint; }

protected:
    void Start() override;
    void Update() override;
    virtual float alpha() = 0;
    virtual void setAlpha(float alpha) = 0;

private:
    void begin(int32_t direction, glm::vec3 target);

    glm::vec3 Point1{0.0f};
    glm::vec3 Point2{0.0f};
    glm::vec3 currentPoint{0.0f};
    glm::vec3 TargetPoint{0.0f};
    glm::vec3 Distance{0.0f};
    float m_fSpeed = kRestSpeed;
    float m_fColorAlphaSpeed = 2.0f;
    int32_t m_iDir = 0;  // +1 down, -1 up
    int32_t m_State = 0;
    int32_t m_iStopMovingCondition = 0;
};

/// The standalone landmark drawn by an interface image.
class Building01 : public StandaloneBuilding {
public:
    static void describe(engine::Type<Building01>& type);

protected:
    float alpha() override;
    void setAlpha(float alpha) override;

private:
    engine::Ref<engine::Image> m_Image;
};

/// The standalone landmark drawn by a sprite renderer, whose material colour carries the alpha, beside a mesh.
class Building3D : public StandaloneBuilding {
public:
    static void describe(engine::Type<Building3D>& type);

protected:
    float alpha() override;
    void setAlpha(float alpha) override;

private:
    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
    engine::Ref<engine::MeshRenderer> m_MeshRenderer;
};

}  // namespace LobbyMap

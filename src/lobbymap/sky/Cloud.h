#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace LobbyMap {

/// A cloud layer drawn by a mesh renderer: its texture scrolls sideways in small steps, `scrollSpeed` texture
/// widths a second taken every `changeTime` seconds, wrapping at half a width. Its picture is cut from a sprite
/// into a repeating texture of its own.
class Cloud : public engine::Component {
public:
    static void describe(engine::Type<Cloud>& type);

    static constexpr float kWrap = 0.5f;

    void Pause() { m_bPause = true; }
    void Resume() { m_bPause = false; }
    glm::vec2 offset() const { return uv; }
    void setOffset(glm::vec2 offset) { uv = offset; }
    /// One frame of `seconds`.
    void advance(float seconds);
    void setScrollSpeed(float speed) { scrollSpeed = speed; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::gfx::Material* material();
    float scrollSpeed = 0.02f;
    std::shared_ptr<engine::gfx::Material> m_Material;
    engine::AssetRef<engine::gfx::Sprite> m_Picture;
    bool m_bPause = false;
    float changeTime = 0.03f;
    float currentTime = 0.0f;
    glm::vec2 uv{0.0f};
};

/// A scrolling sky strip: its local x falls by `m_fSpeed` a second and jumps forward by `m_fIntervalValue` once it
/// passes `m_fStartPos`.
class Sky_old : public engine::Component {
public:
    static void describe(engine::Type<Sky_old>& type);

    void Pause() { bPause = true; }
    void Resume() { bPause = false; }
    void SetScreenRate(float rate, float scale);

protected:
    void Start() override;
    void Update() override;

private:
    float m_MovementDistance = 0.0f;
    float m_fHalfWidth = 0.0f;
    float height = 2.5f;
    bool bPause = false;
    float m_fSpeed = 0.1f;
    glm::vec3 m_v3OffsetPosition{0.0f};
    float m_fStartPos = 4.2f;
    float m_fIntervalValue = 30.8f;
};

}  // namespace LobbyMap

#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/gfx/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "lobbymap/wheel/Sector.h"

namespace LobbyMap {

class SectorMap;

/// One block of the wheel: a trapezoid standing on the arc, with a lower sector that shows a map cell and an upper
/// one that shows a strip of the lock picture. Rotating the wheel moves it along the arc; its anchor (`BtnInfo`n)
/// follows it and carries the level buttons and decorations hung on it.
class MapBlock : public engine::Component {
public:
    static void describe(engine::Type<MapBlock>& type);

    static constexpr float kDegToRad = 0.017453292f;
    static constexpr float kRadToDeg = 57.29578f;

    /// Builds the block: its angles, its entry, and its two sectors (the lower shown, the upper hidden).
    void Create(const std::string& name, float angle, float interval, float lower, float upper, float height,
                int32_t entry, int32_t bound, SectorMap* wheel);
    void Init(float angle);
    void SetCenter(glm::vec3 center, float radius) {
        m_vCenter = center;
        m_fRadius = radius;
    }
    /// Re-bases the block at `a` radians from its start angle.
    void SetPos(float a);
    /// Turns it by `delta` degrees along the arc.
    void Rotate(float delta);
    /// Re-bases it one pitch beside the angle `a` (radians): below it for `type` true (towards the right end).
    void SetNextPos(float a, bool type);
    void UpdateUpperContent();
    float GetAngle();
    /// The local rotation about z as the engine reports it, in [0, 360).
    float GetEularAnagle() const;
    int32_t GetTextureIndex() const { return TextureIndex; }

    /// Shows entry `e` (clamped): the map cell with the map material when the entry is open, else a lock strip.
    void SetUVByIndex(int32_t e, std::shared_ptr<engine::gfx::Material> mapMaterial,
                      std::shared_ptr<engine::gfx::Material> lockMaterial);
    void SetMaterial(std::shared_ptr<engine::gfx::Material> material);
    bool IsOpen() const;
    int32_t GetMapIndex() const;
    int32_t GetBlockIndex() const;

    float _fAngle() const { return m_fAnagle; }
    void set_fAngle(float a) { m_fAnagle = a; }
    float _fEularAngle() const { return m_fEularAngle; }
    void set_fEularAngle(float a) { m_fEularAngle = a; }
    void set_Type(bool type) { m_bType = type; }
    void set_Material(std::shared_ptr<engine::gfx::Material> material) { m_Material = std::move(material); }
    void set_UpperContent(engine::Transform* anchor) { m_UpperContent = anchor; }
    void set_Wheel(SectorMap* wheel);
    Sector* UpperMesh();
    Sector* LowerMesh();
    /// The block's own rectangle transform, taken on first use.
    engine::Transform* RT();

    int32_t TextureIndex = -1;

private:
    Sector* makeSector(const std::string& name, const MapMassData& cell, float z);
    void place(float polar);

    engine::Ref<engine::Transform> m_Parent;
    std::shared_ptr<engine::gfx::Material> m_Material;
    engine::Ref<engine::Transform> m_RT;
    glm::vec3 m_vCenter{0.0f};
    float m_fRadius = 0.0f;
    float m_fAnagle = 0.0f;
    float m_fEularAngle = 0.0f;
    float EularAngle = -4.5f;
    float m_fEularStartAngle = 0.0f;
    float m_fEularCardStartAngle = 0.0f;
    float m_fStartAnagle = 0.0f;
    float m_fAngle = 0.0f;
    int32_t m_iNumAllBlocks = 8;
    engine::Ref<SectorMap> m_oSectorMap;
    int32_t m_iMaxNumOfAllBlocks = 104;
    float m_fIntervalAnagle = 0.0f;
    float interval = 0.0f;
    float m_fLower = 0.0f;
    float m_fUpper = 0.0f;
    float m_fHeight = 0.0f;
    engine::Ref<Sector> m_UpperMesh;
    engine::Ref<Sector> m_LowerMesh;
    engine::Ref<engine::Object> UpperSector;
    engine::Ref<engine::Object> LowerSector;
    bool m_bType = true;
    engine::Ref<engine::Transform> m_UpperContent;
};

}  // namespace LobbyMap

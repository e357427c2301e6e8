#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gfx/Material.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"

namespace LobbyMap {

class MapDecMgr;

/// One holder of the outer ring: it stands on a circle at its angle and turns with it.
class MapDec : public engine::Component {
public:
    static void describe(engine::Type<MapDec>& type);

    static constexpr float kDegToRad = 0.017453292f;

    /// Turns the holder by `delta` degrees along the ring.
    void DecRotate(float delta);
    float EularAngle() const { return m_fEularAngle; }
    void setEularAngle(float degrees);
    void setCircle(glm::vec3 center, float radius);
    bool block = false;  // a blocked holder does not follow the wheel

protected:
    void Awake() override;
    void Update() override;

private:
    void place();
    engine::Transform& RT();

    glm::vec3 m_vCenter{0.0f};
    float m_fRadius = 0.0f;
    float m_fAngle = 0.0f;  // radians
    float m_fEularAngle = 0.0f;
    float m_fStartAnagle = 0.0f;  // radians
    float m_fEularCardStartAngle = 0.0f;
    engine::Ref<engine::Transform> m_RT;  // the holder's own, taken on first use
    engine::Ref<engine::Transform> m_UpperContent;
};

/// The outer ring above the wheel: five holders carry the emblems of the maps around the current one, the current
/// map's at the top. It turns with the wheel and, when the wheel settles, springs back or steps one holder and hands
/// the emblems out again. The emblem table has a slot for each of the first twelve maps.
class MapDecMgr : public engine::Component {
public:
    static void describe(engine::Type<MapDecMgr>& type);

    static constexpr int32_t kHolders = 5;
    static constexpr int32_t kEmblemSlots = 12;
    static constexpr int32_t LEFT_MAPDEC_INDEX = 1;
    static constexpr int32_t MAIN_MAPDEC_INDEX = 2;
    static constexpr int32_t RIGHT_MAPDEC_INDEX = 3;
    static constexpr float kTurnPause = 0.2f;    // seconds without a step that end a turn
    static constexpr float kSpringBack = 10.0f;  // degrees a settled turn may have gone and still spring back
    static constexpr float kEmblemTurn = 270.0f;

    static MapDecMgr* Instance();

    void Rotate(float delta);
    void RotateOver();
    /// Registers an emblem; a second one for the same map, or one of a map outside the table, is destroyed.
    void AddMapObject(int32_t map, engine::Object& emblem);
    bool IsMapObjectNull(int32_t map) const;
    engine::Object* GetMapObject(int32_t current, int32_t holder) const;
    bool IsMIddleMap(int32_t holder) const { return holder == MAIN_MAPDEC_INDEX; }
    void SetMapToConstPos();
    void TurnLeft();
    void TurnRight();
    void UnLock();

    const std::vector<engine::Ref<MapDec>>& holders() const { return m_MapDecGroup; }
    float angleCount() const { return AngleCount; }
    bool turnOver() const { return beRotateOver; }
    /// Gives the ring's emblems to the holders for the current map.
    void SetMapObjectToMap();

protected:
    void Awake() override;
    void Update() override;

private:
    void OpenNearMap();
    int32_t currentMap() const;
    void reorder(const std::array<int32_t, kHolders>& order);

    std::vector<engine::Ref<MapDec>> m_MapDecGroup;
    engine::Ref<engine::Object> m_pMapDec;                  // an inactive holder that the ring copies
    std::vector<engine::Ref<engine::Object>> m_pMapObject;  // emblem templates; the emblems come with the pages
    engine::Ref<engine::Transform> m_MapObjectPar;
    std::array<engine::Ref<engine::Object>, kEmblemSlots> m_tMapObject;
    std::vector<float> ConstPos{148.8f, 119.4f, 90.0f, 60.6f, 31.2f};
    float m_fTimer = 0.0f;
    float AngleCount = 0.0f;
    bool beRotateOver = true;
    bool IsOpenNearMap = false;
};

/// A map's emblem: it registers with the ring when it starts and is greyed by how far its map lies beyond the
/// highest opened map.
class MapDecObject : public engine::Component {
public:
    static void describe(engine::Type<MapDecObject>& type);

    static constexpr int32_t kOpenMaterial = 0;
    static constexpr int32_t kNextMaterial = 1;
    static constexpr int32_t kFarMaterial = 2;

    void SetGray();
    void SetImageGray(int32_t material);
    bool IsInMaxMapRnage(int32_t map) const;
    int32_t mapIndex() const { return MapIndex; }
    void setGrayMaterials(std::vector<std::shared_ptr<engine::gfx::Material>> materials) {
        m_GrayMaterial.clear();
        for (auto& material : materials) m_GrayMaterial.emplace_back(engine::AssetName{}, std::move(material));
    }

protected:
    void Awake() override;
    void Start() override;

private:
    int32_t MapIndex = 0;
    engine::Ref<MapDecMgr> m_MapDecMgr;
    engine::Ref<engine::Object> m_objEffect;
    engine::Ref<engine::Object> m_objMainMapDec;
    std::vector<engine::Ref<engine::Image>> m_AryImage;
    std::vector<engine::AssetRef<engine::gfx::Material>> m_GrayMaterial;
};

}  // namespace LobbyMap

#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "assets/jobs/CAssetBundleData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "engine/scene/TypeFwd.h"
#include "lobbymap/wheel/CMapData.h"
#include "lobbymap/wheel/MapBlock.h"
#include "lobbymap/wheel/MapMassData.h"
#include "lobbymap/wheel/MapMaterailMgr.h"

namespace LobbyMap {

class GM;
class MapDecMgr;
class MapTexture;

/// The run-time side of the wheel on "ScrolledMap": the eight blocks and the atlas table, the right cell and
/// material on each block for the page on show, the turning of the blocks, and the atlas textures, which arrive one
/// bundle per texture with the decoration groups of its six pages.
class SectorMap : public engine::Component {
public:
    static void describe(engine::Type<SectorMap>& type);

    static constexpr int32_t kPreLoadTextures = 2;  // textures below this come from "preMapTexture" bundles
    static constexpr int32_t kLockedMaterialIndex = 3;
    static constexpr float kRestLow = 16.65f;  // the first block rests strictly between these (degrees)
    static constexpr float kRestHigh = 16.95f;

    static SectorMap* _Instance();
    static void doDestroy();

    void InitMaterial();
    void InitData();
    /// The page-texture task: skins the eight blocks for page `p`, loading textures that are not resident.
    engine::Task SetCurrentMapTexture(int32_t p, int32_t r);
    engine::TaskHandle ShowCurrentMap(int32_t p, int32_t r);
    void ReArrangeMap(int32_t p, int32_t b);
    void Rotate(float step);
    void SetupBlockUVByExistedMaterial(int32_t slot, int32_t neighbour, int32_t e, bool forward);
    void SetMapPageEnable(int32_t page, bool open);
    bool IsSuitableEularAngle() const;
    float GetCurrentLeftSideAnagle(int32_t r) const;
    void LightMap(int32_t t);

    /// The bundle of texture t: "preMapTexture01", "preMapTexture02", "MapTexture03", ...
    static std::string textureBundleName(int32_t t);
    /// The arrival of a texture bundle (also for tests, which hand over an object themselves).
    void onFinishBigMapTextureLoading(const assets::BundleObject* reply);

    // Lookups.
    engine::Transform* GetMapBlockTransformByIndex(int32_t slot) const;
    engine::Transform* GetUpperBlockTransformByIndex(int32_t slot) const;
    MapBlock* GetMapBlockByIndex(int32_t slot) const;
    engine::Transform* GetLogoTransformByIndex(int32_t slot) const;
    int32_t GetMapBlockTextureIndex(int32_t slot) const;
    int32_t GetTotalNumOfBlocks() const { return static_cast<int32_t>(m_arrMapData.size()); }
    MapMassData* GetMapDataByIndex(int32_t entry);
    const MapMassData* GetMaskData(int32_t k) const;
    bool IsMapBlockOpen(int32_t entry) const;
    int32_t GetBlockMapIndex(int32_t entry) const;
    bool _MapLoading() const { return m_bMapTextureLoading; }
    std::shared_ptr<engine::gfx::Material> _matLockedMap() const;
    CMapData* mapData() const;
    MapDecMgr* _MapDecMgr();
    MapMaterailMgr& materials();
    const std::vector<engine::Ref<MapBlock>>& Blocks() const { return m_aBlocks; }
    float _fRealRadius() const { return m_fRealRadius; }
    float _fAngle() const { return m_fAngle; }
    int32_t _iMaxNumBlockPerRow() const { return m_iMaxNumBlockPerRow; }
    int32_t _iNumAllBlockData() const { return m_iNumAllBlockData; }
    bool _bEditorMode() const { return m_bEditorMode; }
    void set_bEditorMode(bool on) { m_bEditorMode = on; }
    void set_blockIndex(int32_t slot) { CB_blockIndex = slot; }

    // Filled by the map builder.
    std::vector<engine::Ref<MapBlock>> m_aBlocks;
    std::vector<engine::Ref<engine::Transform>> m_DecorationTransforms;
    std::vector<MapMassData> m_arrMapData;
    std::vector<MapMassData> m_aMaskUVData;
    int32_t m_iMaxNumBlockPerRow = 12;
    int32_t m_iNumAllBlockData = 144;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task LoadMapTextureFromAssetBundle(int32_t t);
    engine::Task InstallBigMapTexture(engine::Ref<engine::Object> bundle, engine::Ref<MapTexture> texture);
    void InitSmallMapGroup(int32_t t, engine::Object& group);
    void SetupSmallMapGroupIntoLobbyMap(int32_t t, engine::Object& group);
    void SetupCurrentBlockNewTexture(int32_t t, MapTexture& texture, int32_t slot, int32_t entry);
    void setGrayDegree(int32_t t);
    /// Whatever the completion carries, the wheel leaves its loading state: unfrozen, unlocked, overlay gone.
    void finishLoading();

    engine::Ref<GM> m_GM;
    engine::Ref<MapDecMgr> m_MapDecMgr;
    float m_fRealRadius = 0.0f;
    float m_fAngle = 0.0f;
    engine::Ref<CMapData> m_MapData;
    std::optional<MapMaterailMgr> m_MapMaterailMgr;
    std::shared_ptr<engine::gfx::Material> m_lockMaterial;  // the lock material showing the lock picture
    bool m_bEditorMode = true;
    bool m_bMapTextureLoading = false;
    int32_t CB_blockIndex = -1;
    int32_t CB_tIndex = -1;
    int32_t CB_UVDataIndex = -1;
    int32_t CB_neighborIndex = -1;
    int32_t CB_dir = -1;
    bool m_bLight = false;
    float fLight = 0.0f;
    float fTime = 0.0f;
    int32_t m_iUVDataIndex = -1;
    static inline engine::Ref<SectorMap> m_Instance;
};

}  // namespace LobbyMap

#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "base/MapLevels.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "lobbymap/levels/MapLevelsDB.h"

namespace LobbyMap {

/// The map wheel's constants, on the map root "ScrolledMap": the block geometry, the atlas grid and the page
/// counts. The three page counts have no construction value; the content sets them (18).
class CMapData : public engine::Component {
public:
    static void describe(engine::Type<CMapData>& type);

    static constexpr int32_t kDefaultPages = 18;                 // map pages when no wheel exists
    static constexpr int32_t kDefaultStages = base::kMapLevels;  // levels when no wheel exists

    static CMapData* _Instance();
    static void doDestroy();
    /// Copies every value of `other` but the three page counts, which it derives.
    void Clone(const CMapData& other);

    bool bMode = true;  // true: 3D quads; false: interface-image quads
    float fRadius = 2800.0f;
    float fEularAngle = 5.0f;
    float fOverlapEularAngle = 0.02f;
    float fHeight = 720.0f;
    int32_t iNumAllBlocks = 8;
    int32_t iNumBlocksPerMap = 6;
    float fOffset = 0.0f;
    int32_t iLevelPerMap = 6;
    std::vector<engine::AssetRef<engine::gfx::Material>> matMaterial;  // 0-2 map materials, 3 the lock
    glm::vec2 NumBlockofTexture{2.0f, 4.0f};
    std::vector<MapLevelsData> mLevel;
    engine::Ref<engine::Object> m_LevelObject;
    int32_t iNumMapTextures = 3;
    int32_t iNumAllMapsPerTexture = 6;
    int32_t iMaxStages = kDefaultStages;
    int32_t iUserDefinedMaxStages = kDefaultStages;
    int32_t iNumMaxMaps = 0;
    int32_t m_iNumOfOpenedMapPages = 0;
    int32_t m_iMapBufferSzie = 0;
    std::vector<std::shared_ptr<engine::gfx::Texture>> arrayTexture;  // editor mode only
    /// The lock picture the lock material shows, in six strips across the closed page.
    engine::AssetRef<engine::gfx::Sprite> m_LockPicture;

    std::shared_ptr<engine::gfx::Material> material(size_t slot) const {
        return slot < matMaterial.size() ? matMaterial[slot].shared() : nullptr;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<CMapData> m_Instance;
};

}  // namespace LobbyMap

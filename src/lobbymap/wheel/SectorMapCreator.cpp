/*
 * Builds the wheel's table of atlas cells and its blocks, and moves the blocks to a page. Create
 * makes the objects and ends in Init, which reads the radius and angle, generates the table and
 * only then shapes and places the blocks, since each of these steps uses the one before. The
 * results are stored in the SectorMap passed in, so this single instance can serve whichever wheel
 * it is given.
 */
#include "lobbymap/wheel/SectorMapCreator.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "lobbymap/wheel/SectorMap.h"

namespace LobbyMap {

namespace {

constexpr float kRowWrap = 0.999f;     // a cell row is full once x reaches this
constexpr float kMaskHeight = 0.985f;  // the lock picture's strips stop short of its top
// The starting value of the nearest-block search and also its reach: a block this far away or
// farther is not chosen.
constexpr float kNearestBlock = 10000.0f;

engine::Object& anchorObject(engine::World& world, const std::string& name, engine::Object& parent) {
    engine::Object& object = world.createObject(name, &parent);
    object.transform().setRect(true);
    object.transform().setAnchoredPosition({0.0f, 0.0f});
    object.transform().setLocalScale(glm::vec3(1.0f));
    return object;
}

}  // namespace

SectorMapCreator& SectorMapCreator::_Instance() {
    static SectorMapCreator instance;
    return instance;
}

// Lays out one cell per block of each map, plus one extra cell at either end. With 6 blocks per
// map, 2 maps across, 6 maps per texture and a highest texture index of 3, a row has 12 cells, a
// texture 36 and the table 144 + 2.
void SectorMapCreator::GenerateMapData(SectorMap& wheel) {
    CMapData* data = wheel.mapData();
    if (!data) return;
    const int32_t n = data->iNumBlocksPerMap;
    const int32_t tMax = data->iNumMapTextures;
    const int32_t perRow = n * static_cast<int32_t>(data->NumBlockofTexture.x);
    const glm::vec2 cellSize(1.0f / static_cast<float>(perRow), 1.0f / data->NumBlockofTexture.y);
    const int32_t b = data->iNumAllMapsPerTexture * n;
    wheel.m_iMaxNumBlockPerRow = perRow;
    wheel.m_iNumAllBlockData = b * (tMax + 1);
    wheel.m_arrMapData.assign(static_cast<size_t>(wheel.m_iNumAllBlockData + 2), MapMassData());
    glm::vec4 r(0.0f, 0.0f, cellSize.x, cellSize.y);
    wheel.m_arrMapData[0] = MapMassData(0, 0, 0, 0, r);
    int32_t m = 0;
    // tMax is itself a valid texture index, hence `<=` here and the `tMax + 1` in the size above.
    // The rectangle returns to the corner for each texture.
    for (int32_t t = 0; t <= tMax; ++t) {
        r.x = 0.0f;
        r.y = 0.0f;
        for (int32_t i = 0; i < b; ++i) {
            const int32_t a = 1 + t * b + i;
            MapMassData cell(m, t, a % n, a, r);
            cell.m_bOpen = true;
            wheel.m_arrMapData[static_cast<size_t>(a)] = cell;
            r.x += cellSize.x;
            // Adding 1/12 twelve times may come out just under 1 in floating point. Comparing with
            // a little less than 1 keeps a thirteenth cell from slipping into the row.
            if (r.x >= kRowWrap) {
                r.x = 0.0f;
                r.y += cellSize.y;
            }
            // Steps the map number after each entry with remainder n - 1, so m equals a / n: with
            // 6 per map, entries 1 to 5 carry 0 and entries 6 to 11 carry 1.
            if ((a % n) + 1 >= n) ++m;
        }
    }
    const int32_t closing = wheel.m_iNumAllBlockData + 1;
    wheel.m_arrMapData[static_cast<size_t>(closing)] = MapMassData(m - 1, tMax - 1, 0, closing, r);
    wheel.m_aMaskUVData.clear();
    glm::vec4 mask(0.0f, 0.0f, 1.0f / static_cast<float>(n), kMaskHeight);
    // One strip of the lock picture per block. The column wraps with k % n but x keeps growing:
    // with 6 per map, strip 7 has column 1 and starts at 7/6.
    for (int32_t k = 0; k < data->iNumAllBlocks; ++k) {
        MapMassData strip(0, 0, k % n, k, mask);
        strip.m_rectTexture.y = 0.0f;
        wheel.m_aMaskUVData.push_back(strip);
        mask.x += 1.0f / static_cast<float>(n);
    }
}

void SectorMapCreator::Create(engine::Object& root) {
    SectorMap* wheel = root.getComponent<SectorMap>();
    CMapData* data = wheel ? wheel->mapData() : nullptr;
    if (!wheel || !data) return;
    wheel->InitMaterial();
    engine::World& world = *engine::World::current();
    const int32_t count = data->iNumAllBlocks;
    wheel->m_aBlocks.clear();
    wheel->m_DecorationTransforms.clear();
    for (int32_t i = 1; i <= count; ++i) {
        engine::Object& object = anchorObject(world, "P" + std::to_string(i), root);
        MapBlock& block = object.addComponent<MapBlock>();
        block.set_Material(data->material(0));
        block.set_Type(data->bMode);
        block.set_Wheel(wheel);
        wheel->m_aBlocks.emplace_back(&block);
    }
    // A second pass gives each block its decoration anchor. Both lists are filled in the same
    // order, so slot i means the same place on the wheel in m_aBlocks and in
    // m_DecorationTransforms.
    for (int32_t i = 1; i <= count; ++i) {
        engine::Object& anchor = anchorObject(world, "BtnInfo" + std::to_string(i), root);
        wheel->m_aBlocks[static_cast<size_t>(i - 1)]->set_UpperContent(&anchor.transform());
        wheel->m_DecorationTransforms.emplace_back(&anchor.transform());
    }
    Init(*wheel);
}

void SectorMapCreator::Init(SectorMap& wheel) {
    wheel.InitData();
    GenerateMapData(wheel);
    CMapData* data = wheel.mapData();
    if (!data) return;
    // The blocks are cut slightly wider than their spacing, by the overlap angle, so that
    // neighbours cover the seam between them.
    const float theta = (data->fEularAngle + data->fOverlapEularAngle) * MapBlock::kDegToRad;
    const float radius = wheel._fRealRadius();
    const float outer = radius + data->fHeight;
    // The straight distance between two points theta apart on the inner circle, which is the
    // block's lower edge; the next line does the same for the outer circle. At 60 degrees the
    // chord equals the radius, so radii 90 and 110 give edges of 90 and 110.
    const float lower = glm::length(glm::vec2(radius, 0.0f) - radius * glm::vec2(std::cos(theta), std::sin(theta)));
    const float upper = glm::length(glm::vec2(outer, 0.0f) - outer * glm::vec2(std::cos(theta), std::sin(theta)));
    const int32_t bound = wheel.GetTotalNumOfBlocks() + 6;
    for (size_t i = 0; i < wheel.m_aBlocks.size(); ++i) {
        MapBlock* block = wheel.m_aBlocks[i].get();
        if (!block) continue;
        block->Create(fmt::format("P{:02d}", i + 1), data->fEularAngle, 0.0f, lower, upper, data->fHeight,
                      static_cast<int32_t>(i) + m_MapStartIndex, bound, &wheel);
        // The centre lies one radius below the origin, so the middle circle of the wheel passes
        // through the origin itself.
        block->SetCenter({0.0f, -data->fRadius, 0.0f}, data->fRadius);
        block->SetPos(-static_cast<float>(i) * wheel._fAngle());
    }
}

// Skins the blocks for a page with materials already in the table, without requesting bundles.
// Only editor mode fills a gap, from the pictures in CMapData.
void SectorMapCreator::MovePage(SectorMap& wheel, int32_t page) {
    CMapData* data = wheel.mapData();
    if (wheel.m_aBlocks.empty() || !data) return;
    int32_t e = m_MapStartIndex + page * data->iNumBlocksPerMap;
    for (const auto& block : wheel.m_aBlocks) {
        if (!block) continue;
        const MapMassData* cell = wheel.GetMapDataByIndex(e);
        const int32_t t = cell ? cell->m_iTextureIndex : 0;
        std::shared_ptr<engine::gfx::Material> material = wheel.materials().GetMaterail(t);
        if (!material && wheel._bEditorMode()) {
            // Texture indices share the buffer's slots in rotation: with a buffer of 3, texture 4
            // uses slot 1. A buffer size of 0 leaves the index as it is and avoids a division by
            // zero.
            const int32_t k = data->m_iMapBufferSzie > 0 ? t % data->m_iMapBufferSzie : t;
            if (auto slot = data->material(static_cast<size_t>(k % MapMaterailMgr::m_iSizeOfMapMaterials)))
                wheel.materials().SetMaterail(k, slot);
            if (t >= 0 && t < static_cast<int32_t>(data->arrayTexture.size()))
                material = wheel.materials().SetTexture(t, data->arrayTexture[static_cast<size_t>(t)]);
        }
        if (!material) continue;  // outside editor mode the page-texture task brings it; the entry waits
        block->SetMaterial(material);
        block->SetUVByIndex(e, material, wheel._matLockedMap());
        ++e;
    }
}

// Opens or closes the page's cells in the main table; m_aMaskUVData is not touched.
void SectorMapCreator::SetMaskData(SectorMap& wheel, int32_t page, bool open) {
    wheel.SetMapPageEnable(page, open);
}

// Fills `record` with the object's place relative to its nearest block. Distances compare local
// positions, so the object must share the blocks' parent when this is called. Without a block in
// reach the record stays unchanged.
void SectorMapCreator::SetSceneViewObjectBasedData(SectorMap& wheel, engine::Transform& object,
                                                   MapObjectsData& record) {
    MapBlock* nearest = nullptr;
    float best = kNearestBlock;
    for (const auto& block : wheel.m_aBlocks) {
        if (!block) continue;
        const float d = glm::length(block->object().transform().localPosition() - object.localPosition());
        if (d < best) {
            best = d;
            nearest = block.get();
        }
    }
    if (!nearest) return;
    engine::Object* parent = object.object().parent();
    const glm::vec3 inRoot = object.localPosition();
    // The object is hung under the block just long enough to read its local values there, so
    // rotation and scale are relative to the block as well. m_vPosition was taken beforehand, and
    // the old parent is restored at the end.
    object.object().setParent(&nearest->object(), true);
    record.m_iBlockIndex = nearest->TextureIndex;
    // Six entries make one stage, so index 13 belongs to stage 2.
    record.m_iMapStage = nearest->TextureIndex / 6;
    record.m_vPosition = inRoot;
    record.m_vRotation = object.localEulerAngles();
    record.m_vRelativePos = object.localPosition();
    record.m_vRelativeScale = object.localScale();
    object.object().setParent(parent, true);
}

}  // namespace LobbyMap

/*
 * Skins, turns and lights the blocks of the lobby map wheel from a table of cells that names a
 * texture and a rectangle for each entry. Showing a page walks the blocks, takes each entry's
 * material from the atlas table and requests a bundle when that material is absent. Request and
 * arrival are linked by shared state: the page task fills the CB_ fields and raises
 * m_bMapTextureLoading, and the arrival path reads those fields and drops the flag, which lets the
 * page task go on. Awake prepares the materials, the radius and angle and, if there are none yet,
 * the blocks.
 */
#include "lobbymap/wheel/SectorMap.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "assets/download/CDownloadFileManager.h"
#include "assets/jobs/CDataProcessingChain.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/GM.h"
#include "lobbymap/mount/MapObject.h"
#include "lobbymap/mount/MountObjectMgr.h"
#include "lobbymap/ring/MapDec.h"
#include "lobbymap/wheel/MapTexture.h"
#include "lobbymap/wheel/SectorController.h"
#include "lobbymap/wheel/SectorMapCreator.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"

namespace LobbyMap {

namespace {

constexpr float kLightPause = 1.0f;  // seconds a lit texture stays dark before it brightens

// Folds a growing index into a ring of `size` slots, so index 7 in a ring of 3 lands in slot 1. A
// size of 0 hands the index back unfolded, which is why InitSmallMapGroup still checks the result
// against its vector.
int32_t mapSlot(int32_t m, int32_t size) {
    if (size == 0) return m;
    if (size < 0) return 0;
    return m % size;
}

}  // namespace

void SectorMap::describe(engine::Type<SectorMap>& type) {
    type.field("m_aBlocks", &SectorMap::m_aBlocks)
        .field("m_DecorationTransforms", &SectorMap::m_DecorationTransforms)
        .field("m_bEditorMode", &SectorMap::m_bEditorMode)
        .field("m_MapDecMgr", &SectorMap::m_MapDecMgr);
}

// The cached reference is tried first; the search by scene path runs only while it is empty. The
// result is null when there is no current world or the object is not in it.
SectorMap* SectorMap::_Instance() {
    if (m_Instance) return m_Instance.get();
    if (engine::World* world = engine::World::current())
        if (engine::Object* found = world->find("LobbyMap/Canvas/ScrolledMap"))
            m_Instance = found->getComponent<SectorMap>();
    return m_Instance.get();
}

// Forgets the cached wheel without destroying its object, so the next _Instance() searches the
// world again.
void SectorMap::doDestroy() {
    m_Instance = {};
}

void SectorMap::Awake() {
    m_Instance = this;
    InitMaterial();
    InitData();
    // The wheel is built when the map loads: the template carries the constants, the builder the blocks.
    if (m_aBlocks.empty()) SectorMapCreator::_Instance().Create(object());
}

// Only the registered wheel clears the reference: if another wheel has woken since, its
// registration survives the end of this one.
void SectorMap::OnDestroy() {
    if (m_Instance.get() == this) m_Instance = {};
}

// The component is looked up on first use and then kept; the const_cast exists only to fill that
// cache. Null means the object has no CMapData, and callers have to check for it.
CMapData* SectorMap::mapData() const {
    if (!m_MapData) const_cast<SectorMap*>(this)->m_MapData = object().getComponent<CMapData>();
    return m_MapData.get();
}

MapDecMgr* SectorMap::_MapDecMgr() {
    if (!m_MapDecMgr) m_MapDecMgr = MapDecMgr::Instance();
    return m_MapDecMgr.get();
}

MapMaterailMgr& SectorMap::materials() {
    if (!m_MapMaterailMgr) InitMaterial();
    return *m_MapMaterailMgr;
}

// Starts the atlas table afresh, so textures put into it earlier are gone afterwards. It runs in
// Awake and again when the builder creates the blocks, in both cases before a page is shown.
void SectorMap::InitMaterial() {
    m_MapMaterailMgr.emplace();
    if (CMapData* data = mapData()) {
        for (int32_t slot = 0; slot < MapMaterailMgr::m_iSizeOfMapMaterials; ++slot) {
            auto material = data->material(static_cast<size_t>(slot));
            // Each wheel shades its own copies: the bundle's materials stay as authored.
            if (material) m_MapMaterailMgr->SetMaterail(slot, material->clone());
        }
    }
    m_lockMaterial.reset();
    if (CMapData* data = mapData(); data && data->material(kLockedMaterialIndex)) {
        m_lockMaterial = data->material(kLockedMaterialIndex)->clone();
        if (const engine::gfx::Sprite* picture = data->m_LockPicture.get()) {
            // The picture may be a part of a larger texture, so its uv rectangle becomes the
            // material's offset and scale: a uv from 0.25 to 0.75 gives offset 0.25 and scale 0.5.
            const engine::gfx::Rect uv = picture->uv();
            m_lockMaterial->setMainTexture(picture->texture);
            m_lockMaterial->setMainTextureOffset(uv.min);
            m_lockMaterial->setMainTextureScale(uv.max - uv.min);
        }
    }
    CB_tIndex = 0;
    if (m_bEditorMode && mapData() && !mapData()->arrayTexture.empty())
        m_MapMaterailMgr->SetTexture(0, mapData()->arrayTexture.front());
}

void SectorMap::InitData() {
    CMapData* data = mapData();
    if (!data) return;
    // The radius here is that of the blocks' inner edge, half a block height inside the middle
    // circle: fRadius 100 and fHeight 20 give 90. The builder adds the whole height to reach the
    // outer edge at 110.
    m_fRealRadius = data->fRadius - data->fHeight * 0.5f;
    m_fAngle = data->fEularAngle * MapBlock::kDegToRad;
}

std::shared_ptr<engine::gfx::Material> SectorMap::_matLockedMap() const {
    return m_lockMaterial;
}

// GetTotalNumOfBlocks() counts the cells of the table, not the blocks on the wheel. The pointer
// goes into m_arrMapData and is no longer valid once the builder generates that table again.
MapMassData* SectorMap::GetMapDataByIndex(int32_t entry) {
    if (entry < 0 || entry >= GetTotalNumOfBlocks()) return nullptr;
    return &m_arrMapData[static_cast<size_t>(entry)];
}

const MapMassData* SectorMap::GetMaskData(int32_t k) const {
    if (k < 0 || k >= static_cast<int32_t>(m_aMaskUVData.size())) return nullptr;
    return &m_aMaskUVData[static_cast<size_t>(k)];
}

bool SectorMap::IsMapBlockOpen(int32_t entry) const {
    if (entry < 0 || entry >= GetTotalNumOfBlocks()) return false;
    return m_arrMapData[static_cast<size_t>(entry)].m_bOpen;
}

int32_t SectorMap::GetBlockMapIndex(int32_t entry) const {
    if (entry < 0 || entry >= GetTotalNumOfBlocks()) return -1;
    return m_arrMapData[static_cast<size_t>(entry)].m_iMapStage;
}

MapBlock* SectorMap::GetMapBlockByIndex(int32_t slot) const {
    if (slot < 0 || slot >= static_cast<int32_t>(m_aBlocks.size())) return nullptr;
    return m_aBlocks[static_cast<size_t>(slot)].get();
}

engine::Transform* SectorMap::GetMapBlockTransformByIndex(int32_t slot) const {
    MapBlock* block = GetMapBlockByIndex(slot);
    return block ? &block->object().transform() : nullptr;
}

engine::Transform* SectorMap::GetUpperBlockTransformByIndex(int32_t slot) const {
    return GetLogoTransformByIndex(slot);
}

engine::Transform* SectorMap::GetLogoTransformByIndex(int32_t slot) const {
    if (slot < 0 || slot >= static_cast<int32_t>(m_DecorationTransforms.size())) return nullptr;
    return m_DecorationTransforms[static_cast<size_t>(slot)].get();
}

int32_t SectorMap::GetMapBlockTextureIndex(int32_t slot) const {
    MapBlock* block = GetMapBlockByIndex(slot);
    return block ? block->TextureIndex : -1;
}

void SectorMap::setGrayDegree(int32_t t) {
    MapInfoMgr* progress = MapInfoMgr::Instance();
    if (!progress) return;
    materials().SetMaterialGrayDegreeByMapIndex(t, progress->iMaxMap());
}

// The index counts from 0 and the names from 1, and the numbering runs on across the change of
// prefix. Two digits are a minimum, not a limit: index 99 gives "MapTexture100".
std::string SectorMap::textureBundleName(int32_t t) {
    return fmt::format("{}{:02d}", t < kPreLoadTextures ? "preMapTexture" : "MapTexture", t + 1);
}

engine::TaskHandle SectorMap::ShowCurrentMap(int32_t p, int32_t r) {
    return startTask(SetCurrentMapTexture(p, r));
}

// Deals consecutive entries to the blocks, beginning at the slot after `r` and wrapping at the
// end. With 8 blocks and 6 per map, p = 2 and r = 0 put entries 12 to 18 on slots 1 to 7 and entry
// 19 on slot 0. A missing block uses up no entry.
engine::Task SectorMap::SetCurrentMapTexture(int32_t p, int32_t r) {
    if (m_aBlocks.empty()) co_await engine::nextFrame();
    CMapData* data = mapData();
    const int32_t blocks = data ? data->iNumAllBlocks : static_cast<int32_t>(m_aBlocks.size());
    int32_t e = p * (data ? data->iNumBlocksPerMap : 6);
    int32_t slot = r + 1;
    for (int32_t n = 0; n < blocks; ++n, ++slot) {
        if (slot >= blocks) slot = 0;
        MapBlock* block = GetMapBlockByIndex(slot);
        if (!block) continue;
        const MapMassData* cell = GetMapDataByIndex(e);
        const int32_t t = cell ? cell->m_iTextureIndex : 0;
        std::shared_ptr<engine::gfx::Material> material = materials().GetMaterail(t);
        setGrayDegree(t);
        // The bundle's arrival brings only an object, so the texture, entry and slot it belongs to
        // are left in the CB_ fields. The flag must be up before the load is awaited, or the wait
        // there would end at once. Awaiting each load in turn also keeps this loop from
        // overwriting the fields while they are needed.
        if (!material && !m_bEditorMode) {
            ui::DialogMgr::ScreenLock();
            if (SectorController* controller = SectorController::_Instance()) controller->RecordStatus();
            CB_tIndex = t;
            CB_UVDataIndex = e;
            CB_neighborIndex = r;
            CB_dir = 0;
            CB_blockIndex = slot;
            m_bMapTextureLoading = true;
            // The arrival skins this block itself, so the entry is counted here and the loop moves
            // on. Later blocks on the same texture then find its material in the table; if the
            // load failed, they ask for it again.
            ++e;
            co_await LoadMapTextureFromAssetBundle(t);
            continue;
        }
        // Reached without a material only in editor mode, where the picture comes from CMapData
        // instead of a bundle.
        if (!material && data && t >= 0 && t < static_cast<int32_t>(data->arrayTexture.size()))
            material = materials().SetTexture(t, data->arrayTexture[static_cast<size_t>(t)]);
        block->SetUVByIndex(e, material, _matLockedMap());
        ++e;
    }
    co_await engine::nextFrame();
}

// Queues the bundle job and then waits on m_bMapTextureLoading, not on the job: the flag falls
// only after the arrival has been dealt with, including the frames spent on decoding and
// uploading.
engine::Task SectorMap::LoadMapTextureFromAssetBundle(int32_t t) {
    const std::string name = textureBundleName(t);
    std::string file = name;
    std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return std::tolower(c); });
    // The download check takes the lower-case name, while the request below keeps the original
    // spelling. The answer picks the load type: Transparent for a bundle already there, Circle for
    // one still to be fetched.
    const bool present = assets::CDownloadFileManager::getInstance().checkFileDownload(file, "Android");
    auto chain = assets::CDataProcessingChain::create(
        present ? assets::ELoadType::Transparent : assets::ELoadType::Circle, false);
    auto job = assets::CAssetBundleData::create(
        name, assets::CAssetBundleData::EDownloadCompleteType::TEMPLATE,
        assets::CAssetBundleData::replyResult(
            lifetime(),
            [this](const assets::CAssetBundleData::Data& reply) { onFinishBigMapTextureLoading(&reply.m_result); }),
        false, true);
    chain->addData(job);
    assets::CExcutionStatusManager::_Instance().addData(chain, assets::CExcutionStatusManager::ESceneType::OTHER);
    while (m_bMapTextureLoading) co_await engine::nextFrame();
    co_await engine::nextFrame();
}

void SectorMap::finishLoading() {
    // While the scene is changing, the overlay is left up; the screen lock and the flag are
    // released in either case.
    if (!ui::DialogMgr::_bChangingScene()) ui::UILoading::Cancel();
    ui::DialogMgr::ScreenUnLock();
    m_bMapTextureLoading = false;
}

void SectorMap::onFinishBigMapTextureLoading(const assets::BundleObject* reply) {
    // A completion without an object would leave the wheel frozen and the screen locked for good.
    engine::Object* o = reply ? reply->instance.get() : nullptr;
    MapTexture* texture = o ? o->getComponent<MapTexture>() : nullptr;
    // An object without a MapTexture is of no use to the wheel and is destroyed here, since
    // nothing further on receives it.
    if (!texture) {
        if (o) engine::World::current()->destroy(*o);
        finishLoading();
        return;
    }
    // Its pages are read to lay the atlas out before they go up.
    for (const auto& page : texture->m_Pages)
        if (page.shared() && page.shared()->texture) page.shared()->texture->holdBack();
    // The installation spans several frames in which the object may be destroyed, so it gets
    // references that can be tested again after each wait, not raw pointers.
    startTask(InstallBigMapTexture(engine::Ref<engine::Object>(o), engine::Ref<MapTexture>(texture)));
}

engine::Task SectorMap::InstallBigMapTexture(engine::Ref<engine::Object> bundle, engine::Ref<MapTexture> texture) {
    // The pages decode on the loading threads, and they and the atlas laid out from them go to the GPU before the
    // block and the decorations show them, all under the loading overlay: no frame of the turning wheel waits.
    // On a stepped clock the atlas waits for the decodes instead, so that the page shows on the same frame every run.
    const bool stepped = engine::World::current()->clock().mode() == engine::ClockMode::Stepped;
    while (!stepped && texture && !texture->pagesDecoded()) co_await engine::nextFrame();
    // Holding the pictures here keeps them alive across the waits below, even if the object that
    // listed them goes away.
    std::vector<std::shared_ptr<engine::gfx::Texture>> pictures;
    if (texture) pictures = texture->pictures();
    for (auto it = pictures.rbegin(); it != pictures.rend(); ++it) engine::gfx::Texture::uploadSoon(*it);
    const auto up = [&] {
        if (!engine::gfx::Renderer::current()) return true;  // nothing draws, nothing goes up
        return std::all_of(pictures.begin(), pictures.end(), [](const auto& p) { return p->resident(); });
    };
    while (texture && !up()) co_await engine::nextFrame();
    // Either reference may have emptied during the waits. The loading state must still be ended,
    // or the page task would wait on the flag forever.
    if (!texture || !bundle) {
        if (bundle) engine::World::current()->destroy(*bundle);
        finishLoading();
        co_return;
    }
    engine::Object* o = bundle.get();
    // The CB_ fields still describe this request, because the page task that wrote them is held by
    // the loading flag. Nothing below waits for a frame, so the rest of the installation happens
    // in one go.
    const int32_t t = CB_tIndex;
    // The decorations are cloned because the bundle's object is destroyed below; the clone is what
    // stays in the scene. The group has to be placed in its slot before its pages are entered in
    // the level buffers.
    if (engine::Object* source = texture->decorationGroup()) {
        engine::Object& group = engine::World::current()->clone(*source, nullptr, false);
        InitSmallMapGroup(t, group);
        SetupSmallMapGroupIntoLobbyMap(t, group);
    }
    SetupCurrentBlockNewTexture(t, *texture, CB_blockIndex, CB_UVDataIndex);
    engine::World::current()->destroy(*o);
    if (!ui::DialogMgr::_bChangingScene()) {
        if (MapInfoMgr* progress = MapInfoMgr::Instance()) progress->m_bOpenNewMapAnimation = false;
        ui::UILoading::Cancel();
    }
    // Releases the lock taken in SetCurrentMapTexture before the bundle was requested.
    ui::DialogMgr::ScreenUnLock();
    if (SectorController* controller = SectorController::_Instance()) {
        controller->RefreshMap();
        controller->GetFrontStarsFromServer();
    }
    // Dropped last, so the page task resumes only once the block, the decorations and the
    // controller are up to date.
    m_bMapTextureLoading = false;
}

// Gives the group of texture `t` a slot in a ring of m_iMapBufferSzie groups and destroys the one
// that held it. With a ring of 3, texture 4 takes slot 1 and so replaces the group of texture 1.
void SectorMap::InitSmallMapGroup(int32_t t, engine::Object& group) {
    CMapData* data = mapData();
    const int32_t n = data ? data->m_iMapBufferSzie : CMapData::kDefaultPages;
    std::string name = group.name();
    // Cuts the suffix from the last bracket on, so "Group(Clone)" becomes "Group". A name whose
    // last bracket is its first character is kept whole, as it would otherwise end up empty.
    if (const size_t cut = name.rfind('('); cut != std::string::npos && cut > 0) name.erase(cut);
    group.setName(name);
    MountObjectMgr* mounter = MountObjectMgr::Instance();
    if (!mounter) return;
    auto& groups = mounter->SmallMapGroups();
    if (static_cast<int32_t>(groups.size()) != n) groups.assign(static_cast<size_t>(std::max(n, 1)), {});
    const size_t k = static_cast<size_t>(mapSlot(t, n));
    if (k >= groups.size()) return;
    if (groups[k]) engine::World::current()->destroyImmediate(groups[k]->object());
    SectorController* controller = SectorController::_Instance();
    engine::Transform* parent = controller ? controller->_SceneObjects() : nullptr;
    group.setParent(parent ? &parent->object() : nullptr, false);
    group.transform().setLocalPosition(glm::vec3(0.0f));
    group.transform().setLocalScale(glm::vec3(1.0f));
    groups[k] = &group.transform();
}

// Enters the pages of one texture into the level buffers. Slots here go by page and not by texture
// as in InitSmallMapGroup: with 6 maps per texture and a buffer of 3, page 2 of texture 1 is
// number 8 and lands in slot 2.
void SectorMap::SetupSmallMapGroupIntoLobbyMap(int32_t t, engine::Object& group) {
    CMapData* data = mapData();
    SectorController* controller = SectorController::_Instance();
    MountObjectMgr* mounter = MountObjectMgr::Instance();
    BigMap* big = group.getComponent<BigMap>();
    if (!data || !controller || !mounter || !big) return;
    const int32_t n = std::max(data->m_iMapBufferSzie, 1);
    auto& buffer = controller->_arrLevelObjects();
    if (static_cast<int32_t>(buffer.size()) != n) buffer.assign(static_cast<size_t>(n), {});
    auto& holders = mounter->ObjectGroups();
    if (static_cast<int32_t>(holders.size()) < n) holders.resize(static_cast<size_t>(n));
    const int32_t perTexture = data->iNumAllMapsPerTexture;
    for (int32_t i = 0; i < perTexture && i < static_cast<int32_t>(big->EachMapData.size()); ++i) {
        const size_t s = static_cast<size_t>(mapSlot(t * perTexture + i, n));
        EachSmallMapData& entry = big->EachMapData[static_cast<size_t>(i)];
        holders[s] = entry.sceneObjectsTransform;
        if (entry.sceneObjectsTransform) entry.sceneObjectsTransform->object().setActive(true);
        buffer[s].m_listObjects = entry.EachSmallMap;
    }
}

// The material enters the atlas table even when the slot has no block, so other blocks can use it
// from then on.
void SectorMap::SetupCurrentBlockNewTexture(int32_t t, MapTexture& texture, int32_t slot, int32_t entry) {
    std::shared_ptr<engine::gfx::Material> material = materials().SetTexture(t, texture.m_Texture());
    setGrayDegree(t);
    if (MapBlock* block = GetMapBlockByIndex(slot)) block->SetUVByIndex(entry, material, _matLockedMap());
}

// Puts the wheel back in its rest layout: block i gets the i-th entry of the page and stands at
// minus i times the block angle. It loads nothing, and unlike SetCurrentMapTexture it starts at
// slot 0 and lets a missing block use up its entry.
void SectorMap::ReArrangeMap(int32_t p, int32_t b) {
    CMapData* data = mapData();
    int32_t e = p * (data ? data->iNumBlocksPerMap : 6);
    for (int32_t i = 0; i < static_cast<int32_t>(m_aBlocks.size()); ++i, ++e) {
        MapBlock* block = GetMapBlockByIndex(i);
        if (!block) continue;
        const MapMassData* cell = GetMapDataByIndex(e);
        const int32_t t = cell ? cell->m_iTextureIndex : 0;
        setGrayDegree(t);
        block->SetUVByIndex(e, materials().GetMaterail(t), _matLockedMap());
        block->SetPos(-m_fAngle * static_cast<float>(i));
    }
    // -1 means "keep the block index as it is".
    if (b != -1) CB_blockIndex = b;
    if (MapDecMgr* ring = _MapDecMgr()) ring->RotateOver();
}

void SectorMap::Rotate(float step) {
    if (step == 0.0f) return;
    for (const auto& block : m_aBlocks)
        if (block) block->Rotate(step);
    // The decoration ring gets the same step as the blocks so that the two stay aligned.
    if (MapDecMgr* ring = _MapDecMgr()) ring->Rotate(step);
}

// Gives a block a new entry and places it next to `neighbour`, on the side chosen by `forward`.
// The block is changed only once the cell, the material and both blocks are known to exist.
void SectorMap::SetupBlockUVByExistedMaterial(int32_t slot, int32_t neighbour, int32_t e, bool forward) {
    const MapMassData* cell = GetMapDataByIndex(e);
    if (!cell) return;
    const int32_t t = cell->m_iTextureIndex;
    setGrayDegree(t);
    std::shared_ptr<engine::gfx::Material> material = materials().GetMaterail(t);
    if (!material) return;  // the block stays as it was until the page is arranged
    MapBlock* block = GetMapBlockByIndex(slot);
    MapBlock* next = GetMapBlockByIndex(neighbour);
    if (!block || !next) return;
    block->SetUVByIndex(e, material, _matLockedMap());
    // The neighbour's radian angle is refreshed from its angle in degrees first, because the new
    // position is worked out from it.
    next->set_fAngle(next->_fEularAngle() * MapBlock::kDegToRad);
    block->SetNextPos(next->_fAngle(), forward);
}

// Pages count from 0 but their entries from 1: page 0 covers entries 1 to 6 and page 1 covers 7 to
// 12. Entries beyond the table are passed over.
void SectorMap::SetMapPageEnable(int32_t page, bool open) {
    for (int32_t e = 6 * page + 1; e <= 6 * page + 6; ++e)
        if (MapMassData* cell = GetMapDataByIndex(e)) cell->m_bOpen = open;
}

// A wheel without a first block counts as being at rest. Both limits are excluded, so 16.8 passes
// and 16.65 does not.
bool SectorMap::IsSuitableEularAngle() const {
    MapBlock* first = GetMapBlockByIndex(0);
    if (!first) return true;
    const float angle = first->GetEularAnagle();
    return angle > kRestLow && angle < kRestHigh;
}

// The slot after `r`, wrapping from 7 to 0 on a wheel of eight. A missing block gives 0, which a
// caller can't tell from a real angle of 0.
float SectorMap::GetCurrentLeftSideAnagle(int32_t r) const {
    const int32_t slot = r + 1 >= 8 ? 0 : r + 1;
    MapBlock* block = GetMapBlockByIndex(slot);
    return block ? block->GetEularAnagle() : 0.0f;
}

void SectorMap::LightMap(int32_t t) {
    m_bLight = true;
    m_iUVDataIndex = t;
    materials().Light(0.0f, t);
}

// Runs the lighting begun by LightMap: a pause, then a climb to full brightness over one second.
// At 0.25 s a frame, four frames pass dark, the fifth sets 0.25, the eighth reaches 1 and the
// ninth clears the counters for the next run.
void SectorMap::Update() {
    if (!m_bLight) return;
    const float dt = engine::World::current()->clock().deltaTime();
    if (fLight < 1.0f) {
        if (fTime < kLightPause) {
            fTime += dt;
            return;
        }
        fLight = std::min(fLight + dt, 1.0f);
        materials().Light(fLight, m_iUVDataIndex);
        return;
    }
    m_bLight = false;
    fLight = 0.0f;
    fTime = 0.0f;
}

}  // namespace LobbyMap

/*
 * Moves level buttons and decorations onto the wheel's blocks and back as the wheel shows other
 * maps. `MountObjectMgr` finds the scene parts, decides which maps and blocks to fill, and passes
 * button work to `LevelBtnMgr` and decoration work to `DecorationMgr`. `mapSlot` folds map indices
 * into a ring of buffer slots, and the slot picks both the holder and the list of decoration
 * objects. `ArrangeObjectsInMap` clears the whole wheel before it mounts the maps around the
 * current one, while `ShowLevelBtnsAndDecorations` fills a single block.
 */
#include "lobbymap/mount/MountObjectMgr.h"

#include <fmt/format.h>

#include <memory>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "lobbymap/buttons/LevelBtn.h"
#include "lobbymap/buttons/LevelBtnMgr.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/mount/MapObject.h"
#include "lobbymap/wheel/CMapData.h"
#include "lobbymap/wheel/SectorController.h"
#include "lobbymap/wheel/SectorMap.h"

namespace LobbyMap {

namespace {

constexpr int kBlockParts = 2;  // child positions 0 and 1 of a block are its sectors
constexpr size_t kMinHolders = 12;
constexpr size_t kPaddedHolders = 13;

std::unique_ptr<DecorationMgr>& decorations() {
    static std::unique_ptr<DecorationMgr> instance;
    return instance;
}

}  // namespace

void MountObjectMgr::describe(engine::Type<MountObjectMgr>& type) {
    type.field("m_LevelBtn", &MountObjectMgr::m_LevelBtn)
        .field("m_iNumMaxLevels", &MountObjectMgr::m_iNumMaxLevels)
        .field("m_iNumMinLevels", &MountObjectMgr::m_iNumMinLevels)
        .field("m_LevelsBackUp", &MountObjectMgr::m_LevelsBackUp)
        .field("m_DefaultSprite", &MountObjectMgr::m_DefaultSprite)
        .field("m_templateBtnAnimation", &MountObjectMgr::m_templateBtnAnimation)
        .field("m_templateSocial", &MountObjectMgr::m_templateSocial)
        .field("m_rtfBtnAnimation", &MountObjectMgr::m_rtfBtnAnimation)
        .field("m_rtfGiftBuffer", &MountObjectMgr::m_rtfGiftBuffer);
}

// Falls back to a search for "ScrolledMap", so the manager can be reached before its `Awake`; null
// when that finds nothing either.
MountObjectMgr* MountObjectMgr::Instance() {
    if (m_Instance) return m_Instance.get();
    if (engine::World* world = engine::World::current())
        if (engine::Object* found = world->find("ScrolledMap")) m_Instance = found->getComponent<MountObjectMgr>();
    return m_Instance.get();
}

void MountObjectMgr::Awake() {
    m_Instance = this;
    LevelBtnMgr::_Instance().Init(m_templateBtnAnimation.get(), m_templateSocial.get(), m_rtfBtnAnimation.get(),
                                  LevelBtns(), LevelsBackUp(), m_iNumMinLevels, m_iNumMaxLevels);
}

void MountObjectMgr::OnDestroy() {
    if (m_Instance.get() == this) m_Instance = {};
    LevelBtnMgr::DoDestroy();
    DecorationMgr::DoDestroy();
}

// The first entry alone tells whether the list is filled. Otherwise it is rebuilt by name, button
// 7 from "Level07", searched in the world and then below this object. A button that is not found
// leaves an empty entry, so positions keep matching numbers.
std::vector<engine::Ref<LevelBtn>>& MountObjectMgr::LevelBtns() {
    const bool empty = m_LevelBtn.empty() || !m_LevelBtn.front();
    if (!empty) return m_LevelBtn;
    m_LevelBtn.assign(static_cast<size_t>(m_iNumMaxLevels), {});
    engine::World* world = engine::World::current();
    for (int32_t i = 0; i < m_iNumMaxLevels && world; ++i) {
        engine::Object* found = world->find(fmt::format("Level{:02d}", i));
        if (!found) found = object().findChild(fmt::format("Level{:02d}", i));
        LevelBtn* button = found ? found->getComponent<LevelBtn>() : nullptr;
        if (button) button->iIndexOnMap = i;
        m_LevelBtn[static_cast<size_t>(i)] = button;
    }
    return m_LevelBtn;
}

engine::Transform* MountObjectMgr::LevelsBackUp() {
    if (!m_LevelsBackUp)
        if (engine::Object* found = engine::World::current()->find("prelobbymap/LevelsBackup"))
            m_LevelsBackUp = &found->transform();
    return m_LevelsBackUp.get();
}

// Folds a map index into the ring of buffer slots. C++ gives a negative remainder for a negative
// index, hence the second step: with 6 slots, map 7 goes to 1 and map -1 to (-1 + 6) % 6 = 5. A
// size of 0 returns the index unfolded, and a negative size gives slot 0.
int32_t MountObjectMgr::mapSlot(int32_t m) const {
    CMapData* data = CMapData::_Instance();
    const int32_t size = data ? data->m_iMapBufferSzie : CMapData::kDefaultPages;
    if (size == 0) return m;
    if (size < 0) return 0;
    return ((m % size) + size) % size;
}

std::vector<engine::Ref<engine::Transform>>& MountObjectMgr::SmallMapGroups() {
    if (m_SmallMapGroups.empty()) {
        SectorController* controller = SectorController::_Instance();
        if (engine::Transform* root = controller ? controller->_SceneObjects() : nullptr)
            for (engine::Object* child : root->object().children()) m_SmallMapGroups.emplace_back(&child->transform());
    }
    return m_SmallMapGroups;
}

// Flattens the children of the small-map groups into one list in scene order, because `holderOf`
// uses the slot as a position in it. An empty result is not final, so a call made before the
// controller exists is tried again by the next.
std::vector<engine::Ref<engine::Transform>>& MountObjectMgr::ObjectGroups() {
    if (!m_ObjectGroups.empty()) return m_ObjectGroups;
    for (const auto& group : SmallMapGroups()) {
        if (!group) continue;
        for (engine::Object* child : group->object().children()) m_ObjectGroups.emplace_back(&child->transform());
    }
    // A short list is padded with empty references: 7 holders become 13 entries, and `holderOf`
    // returns null for slots 7 to 12.
    if (!m_ObjectGroups.empty() && m_ObjectGroups.size() < kMinHolders) m_ObjectGroups.resize(kPaddedHolders);
    return m_ObjectGroups;
}

engine::Transform* MountObjectMgr::holderOf(int32_t map) {
    auto& holders = ObjectGroups();
    const int32_t s = mapSlot(map);
    if (s < 0 || s >= static_cast<int32_t>(holders.size())) return nullptr;
    return holders[static_cast<size_t>(s)].get();
}

void MountObjectMgr::UpdateStars() {
    LevelBtnMgr::_Instance().UpdateStars();
}

// `MapMgr::PlayMapLevelAnimation` takes false to mean that neither function will be called, and
// then runs both steps itself.
bool MountObjectMgr::OpenLevelBtn(int32_t level, std::function<void()> onOpen, std::function<void()> onEnd) {
    return LevelBtnMgr::_Instance().OpenLevelBtn(level, std::move(onOpen), std::move(onEnd));
}

void MountObjectMgr::LogoBack(int32_t button) {
    LevelBtnMgr::_Instance().LogoBack(button);
}

void MountObjectMgr::Show(int32_t level) {
    LevelBtnMgr::_Instance().Show(level);
}

void MountObjectMgr::ResetTicketStatus(int32_t level, int32_t stars) {
    LevelBtnMgr::_Instance().ResetTicketStatus(level, stars);
}

void MountObjectMgr::Refresh() {
    LevelBtnMgr::_Instance().Refresh();
}

void MountObjectMgr::UpdateSocialStatus(int32_t level, bool enough, int32_t map) {
    LevelBtnMgr::_Instance().UpdateSocialState(level, enough, map);
}

void MountObjectMgr::ArrangeObjectsInMap(int32_t currentMap) {
    LevelBtnMgr& buttons = LevelBtnMgr::_Instance();
    // The pass below uses type 1, which parks decorations only, so the buttons have to be released
    // here.
    buttons.ReleaseAll();
    SectorMap* wheel = SectorMap::_Instance();
    if (wheel)
        for (const auto& block : wheel->m_aBlocks)
            if (block) HideBtnsOnOneBlock(block->object().transform(), 1);
    MapInfoMgr* progress = MapInfoMgr::Instance();
    if (!progress) return;
    CMapData* data = CMapData::_Instance();
    const int32_t perMap = data ? data->iNumBlocksPerMap : 6;
    for (int32_t offset : m_iArryCheckOffset) {
        const int32_t m = currentMap + offset;
        if (m < 0 || m >= progress->GetNumOfAllMaps()) continue;
        buttons.ShowAllBtns(m, currentMap * perMap, -1, -1);
        DecorationMgr::Instance().ShowAllDescoration(m, currentMap * perMap, -1, -1);
    }
}

void MountObjectMgr::ShowLevelBtnsAndDecorations(int32_t cell, int32_t block) {
    SectorMap* wheel = SectorMap::_Instance();
    MapInfoMgr* progress = MapInfoMgr::Instance();
    CMapData* data = CMapData::_Instance();
    if (!wheel || !progress) return;
    const MapMassData* entry = wheel->GetMapDataByIndex(cell - 1);
    if (!entry || entry->m_iMapStage < 0) return;
    const int32_t m = entry->m_iMapStage;
    const int32_t opened = data ? data->m_iNumOfOpenedMapPages : CMapData::kDefaultPages;
    MapBlock* target = wheel->GetMapBlockByIndex(block);
    // The map must exist and lie within the opened pages, and the target block must be open;
    // otherwise the block is left as it is.
    if (m >= progress->GetNumOfAllMaps() || m >= opened || !target || !target->IsOpen()) return;
    LevelBtnMgr::_Instance().ShowAllBtns(m, -1, cell, block);
    DecorationMgr::Instance().ShowAllDescoration(m, -1, cell, block);
}

// Walks from the last child down to position 2, because parking moves objects out of the block:
// going upwards, a removal would shift the next child under the current index and skip it. With 5
// children it visits 4, 3 and 2. Type 0 also hides the level buttons; other types touch
// decorations only.
void MountObjectMgr::HideBtnsOnOneBlock(engine::Transform& block, int32_t type) {
    auto children = block.object().children();
    for (int i = static_cast<int>(children.size()) - 1; i >= kBlockParts; --i) {
        engine::Object* child = block.object().child(static_cast<size_t>(i));
        if (!child) continue;
        if (type == 0) LevelBtnMgr::_Instance().HideAllBtnsInOnBlock(*child);
        parkDecorations(*child);
    }
}

void MountObjectMgr::parkDecorations(engine::Object& child) {
    for (MapObject* mounted : child.getComponentsInChildren<MapObject>(true)) {
        // Level buttons are map objects too, so the kind must be checked before anything is moved.
        if (mounted->_Type() != EMapObjectType::DECORATION) continue;
        const MapObjectsData* record = mounted->_ObjectData();
        engine::Transform* holder = holderOf(record ? record->iMapIndex() : 0);
        // With nowhere to park it, the decoration is destroyed, so that it does not stay on a
        // block that will show another map.
        if (!holder) {
            engine::World::current()->destroy(mounted->object());
            continue;
        }
        mounted->object().setActive(false);
        mounted->object().setParent(&holder->object(), false);
    }
}

void MountObjectMgr::HideDescorationsInCurrentMap() {
    SectorMap* wheel = SectorMap::_Instance();
    if (!wheel) return;
    for (const auto& block : wheel->m_aBlocks)
        if (block) HideBtnsOnOneBlock(block->object().transform(), 1);
}

void MountObjectMgr::HideAll() {
    LevelBtnMgr::_Instance().HideAll();
    DecorationMgr::Instance().HideAll();
}

// Finds the record by its address, not its content; its position in the map's decoration list is
// also the position of its object in the slot's list. A shorter object list or an empty entry
// gives null.
engine::Transform* MountObjectMgr::GetRTFByMapObjectData(int32_t map, const MapObjectsData* record) {
    MapInfoMgr* progress = MapInfoMgr::Instance();
    SectorController* controller = SectorController::_Instance();
    if (!progress || !controller || progress->GetNumOfDescorations(map) <= 0) return nullptr;
    auto& buffer = controller->_arrLevelObjects();
    const int32_t s = mapSlot(map);
    if (s < 0 || s >= static_cast<int32_t>(buffer.size())) return nullptr;
    const auto& list = buffer[static_cast<size_t>(s)].m_listObjects;
    for (int32_t i = 0; i < progress->GetNumOfDescorations(map); ++i) {
        if (progress->GetDescoration(map, i) != record) continue;
        if (i < static_cast<int32_t>(list.size()) && list[static_cast<size_t>(i)])
            return list[static_cast<size_t>(i)]->rtfSelf();
        return nullptr;
    }
    return nullptr;
}

// One map past the furthest is still in range: with a maximum of 4, map 5 passes and map 6 does
// not. Without progress the answer is false.
bool MountObjectMgr::IsInMaxMapRnage(int32_t map) {
    MapInfoMgr* progress = MapInfoMgr::Instance();
    return progress && map <= progress->iMaxMap() + 1;
}

// ---- decorations ------------------------------------------------------------------------------------------------

DecorationMgr& DecorationMgr::Instance() {
    // Created on first use, and again on the first use after `DoDestroy`.
    if (!decorations()) decorations() = std::make_unique<DecorationMgr>();
    return *decorations();
}

void DecorationMgr::DoDestroy() {
    decorations().reset();
}

// A `block` of -1 places the whole map, each record at its block index less `start`; otherwise
// only the records of `cell` go to that one block. With `start` 18, block index 20 lands on block
// 2, and index 17 becomes -1, which `ShowDecorationsInOneBlock` drops.
void DecorationMgr::ShowAllDescoration(int32_t map, int32_t start, int32_t cell, int32_t block) {
    MapInfoMgr* progress = MapInfoMgr::Instance();
    SectorController* controller = SectorController::_Instance();
    MountObjectMgr* mounter = MountObjectMgr::Instance();
    if (!progress || !controller || !mounter) return;
    const int32_t n = progress->GetNumOfDescorations(map);
    auto& buffer = controller->_arrLevelObjects();
    const int32_t s = mounter->mapSlot(map);
    if (s < 0 || s >= static_cast<int32_t>(buffer.size()) || n <= 0) return;
    const auto* list = &buffer[static_cast<size_t>(s)].m_listObjects;
    for (int32_t i = 0; i < n; ++i) {
        MapObjectsData* record = progress->GetDescoration(map, i);
        if (!record) continue;
        const int32_t g = record->iBlockIndex();
        if (block == -1)
            ShowDecorationsInOneBlock(g - start, i, record, list);
        else if (g == cell)
            ShowDecorationsInOneBlock(block, i, record, list);
    }
}

void DecorationMgr::ShowDecorationsInOneBlock(int32_t block, int32_t position, MapObjectsData* record,
                                              const std::vector<engine::Ref<MapObject>>* list) {
    SectorMap* wheel = SectorMap::_Instance();
    CMapData* data = CMapData::_Instance();
    const int32_t blocks = data ? data->iNumAllBlocks : 8;
    if (!wheel || block < 0 || block >= blocks || !list || position >= static_cast<int32_t>(list->size())) return;
    MapObject* mounted = (*list)[static_cast<size_t>(position)].get();
    MapBlock* target = wheel->GetMapBlockByIndex(block);
    if (!mounted || !target) return;
    mounted->SetData(record, *target);
}

// Switches the decorations off where they are; unlike `parkDecorations`, it does not return them
// to their holders.
void DecorationMgr::HideAll() {
    SectorController* controller = SectorController::_Instance();
    if (!controller) return;
    for (auto& slot : controller->_arrLevelObjects())
        for (auto& mounted : slot.m_listObjects)
            if (mounted) mounted->object().setActive(false);
}

}  // namespace LobbyMap

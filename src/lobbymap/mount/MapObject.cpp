/*
 * Mounts a map object on a wheel block from its record and registers the fields of the decoration
 * lists by name. `MapObject::SetData` does the mounting, while the containers nest from texture
 * group to map page to single object.
 */
#include "lobbymap/mount/MapObject.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "lobbymap/map/GM.h"
#include "lobbymap/wheel/MapBlock.h"

namespace LobbyMap {

namespace {
constexpr int kBehindBlockParts = 2;  // a block's own two children (its sectors) come first
}

void MapObject::describe(engine::Type<MapObject>& type) {
    type.field("m_iLevelIndex", &MapObject::m_iLevelIndex).field("m_iType", &MapObject::m_iType);
}

void EachSmallMapData::describe(engine::Type<EachSmallMapData>& type) {
    type.field("sceneObjectsTransform", &EachSmallMapData::sceneObjectsTransform)
        .field("EachSmallMap", &EachSmallMapData::EachSmallMap);
}

void BigMap::describe(engine::Type<BigMap>& type) {
    type.field("EachMapData", &BigMap::EachMapData);
}

void BigMapData::describe(engine::Type<BigMapData>& type) {
    type.field("m_iIndex", &BigMapData::m_iIndex).field("m_BigMap", &BigMapData::m_BigMap);
}

void BigMapMgr::describe(engine::Type<BigMapMgr>& type) {
    type.field("m_arrayBigMapData", &BigMapMgr::m_arrayBigMapData);
}

// An entry without a group is skipped, and of two entries with the same index the later one wins.
void BigMapMgr::Awake() {
    m_listBigMap.clear();
    for (const BigMapData& data : m_arrayBigMapData)
        if (data.m_BigMap) m_listBigMap[data.m_iIndex] = data.m_BigMap;
}

GM* MapObject::oGM() {
    if (!m_GM) m_GM = GM::_Instance();
    return m_GM.get();
}

void MapObject::SetData(MapObjectsData* record, MapBlock& block) {
    set_ObjectData(record);
    block.set_fAngle(block._fEularAngle() * MapBlock::kDegToRad);
    object().setActive(true);
    object().setParent(&block.object(), false);
    // Done after parenting, so the count includes this object: 5 children give min(2, 4) = 2, a
    // lone child min(2, 0) = 0.
    object().setSiblingIndex(std::min<int>(kBehindBlockParts, static_cast<int>(block.object().children().size()) - 1));
    engine::Transform& t = object().transform();
    // A null record leaves the object shown on the block, with its earlier record kept and no new
    // placement applied.
    if (!record) return;
    t.setLocalEulerAngles(record->m_bRelativeRotation ? glm::vec3(0.0f) : record->m_vRotation);
    t.setLocalScale(record->m_vRelativeScale);
    t.setLocalPosition({record->m_vRelativePos.x, record->m_vRelativePos.y, -0.1f});
    if (record->m_delegateShowGift) record->m_delegateShowGift(&t);
}

}  // namespace LobbyMap

/*
 * Keeps map emblems on a ring that turns in step with the wheel. Wheel steps enter through Rotate,
 * which turns the holders and sums the angle; Update ends a turn after a pause and shows the
 * emblem coming near; RotateOver settles the holders on their fixed angles. Emblems register
 * through AddMapObject when they start, and SetMapObjectToMap hangs them on holders by slot,
 * reading the current map from MapInfoMgr. The ring's Awake clears the emblem table, so
 * registration has to come after it.
 */
#include "lobbymap/ring/MapDec.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/mount/MapObject.h"

namespace LobbyMap {

// ---- a holder ---------------------------------------------------------------------------------------------------

void MapDec::describe(engine::Type<MapDec>& type) {
    type.field("m_vCenter", &MapDec::m_vCenter)
        .field("m_fRadius", &MapDec::m_fRadius)
        .field("m_fEularAngle", &MapDec::m_fEularAngle)
        .field("m_fStartAnagle", &MapDec::m_fStartAnagle)
        .field("m_fEularCardStartAngle", &MapDec::m_fEularCardStartAngle)
        .field("m_UpperContent", &MapDec::m_UpperContent)
        .field("block", &MapDec::block);
}

void MapDec::Awake() {
    m_fAngle = m_fEularAngle * kDegToRad;
    place();
}

void MapDec::Update() {
    // Placing again every frame overwrites whatever else moved this transform or the upper
    // content.
    place();
}

void MapDec::setEularAngle(float degrees) {
    m_fEularAngle = degrees;
    m_fAngle = degrees * kDegToRad;
    place();
}

void MapDec::setCircle(glm::vec3 center, float radius) {
    m_vCenter = center;
    m_fRadius = radius;
    place();
}

void MapDec::DecRotate(float delta) {
    m_fEularAngle += delta;
    place();
}

engine::Transform& MapDec::RT() {
    if (!m_RT) m_RT = &object().transform();
    return *m_RT;
}

void MapDec::place() {
    engine::Transform& t = RT();
    // The start angle is already in radians, so only the ring angle is converted. With a start
    // angle of 0, 90 degrees puts the holder at the centre plus (0, radius), the top of the
    // circle.
    const float a = m_fStartAnagle + m_fEularAngle * kDegToRad;
    t.setLocalEulerAngles({0.0f, 0.0f, m_fEularCardStartAngle + m_fEularAngle});
    t.setLocalPosition(m_vCenter + m_fRadius * glm::vec3(std::cos(a), std::sin(a), 0.0f));
    if (!m_UpperContent) return;
    m_UpperContent->setLocalRotation(t.localRotation());
    m_UpperContent->setLocalPosition(t.localPosition());
}

// ---- the ring ---------------------------------------------------------------------------------------------------

void MapDecMgr::describe(engine::Type<MapDecMgr>& type) {
    type.field("m_MapDecGroup", &MapDecMgr::m_MapDecGroup)
        .field("m_pMapDec", &MapDecMgr::m_pMapDec)
        .field("m_pMapObject", &MapDecMgr::m_pMapObject)
        .field("m_MapObjectPar", &MapDecMgr::m_MapObjectPar)
        .field("ConstPos", &MapDecMgr::ConstPos);
}

MapDecMgr* MapDecMgr::Instance() {
    engine::World* world = engine::World::current();
    return world ? world->findObjectOfType<MapDecMgr>() : nullptr;
}

int32_t MapDecMgr::currentMap() const {
    MapInfoMgr* progress = MapInfoMgr::Instance();
    return progress ? progress->iCurrentMap() : 0;
}

void MapDecMgr::Awake() {
    // Copies are made only when no holders were supplied. ConstPos gives one angle per slot, 29.4
    // degrees apart by default, and a longer list is cut at kHolders.
    if (m_pMapDec && m_MapDecGroup.empty()) {
        engine::World& world = object().world();
        for (size_t i = 0; i < ConstPos.size() && i < kHolders; ++i) {
            engine::Object& made = world.clone(*m_pMapDec, &object(), false);
            made.setName("MapDec" + std::to_string(i));
            MapDec* holder = made.getComponent<MapDec>();
            made.setActive(true);
            if (holder) holder->setEularAngle(ConstPos[i]);
            // A copy without a MapDec still takes its slot as null, which keeps slots and ConstPos
            // indices equal; loops over the group therefore test each holder.
            m_MapDecGroup.emplace_back(holder);
        }
    }
    for (auto& slot : m_tMapObject) slot = {};
    SetMapObjectToMap();
}

void MapDecMgr::AddMapObject(int32_t map, engine::Object& emblem) {
    // The table holds the first twelve maps; an emblem of another map has no place on the ring.
    if (map < 0 || map >= kEmblemSlots || m_tMapObject[static_cast<size_t>(map)]) {
        object().world().destroy(emblem);
        return;
    }
    m_tMapObject[static_cast<size_t>(map)] = &emblem;
    emblem.setParent(m_MapObjectPar ? &m_MapObjectPar->object() : &object(), false);
    SetMapObjectToMap();
}

bool MapDecMgr::IsMapObjectNull(int32_t map) const {
    return map < 0 || map >= kEmblemSlots || !m_tMapObject[static_cast<size_t>(map)];
}

engine::Object* MapDecMgr::GetMapObject(int32_t current, int32_t holder) const {
    // With map 5 current, holders 0 to 4 stand for maps 3 to 7. At map 0, holder 0 gives -2 and so
    // no emblem.
    const int32_t map = current + holder - MAIN_MAPDEC_INDEX;
    if (map < 0 || map >= kEmblemSlots) return nullptr;
    return m_tMapObject[static_cast<size_t>(map)].get();
}

void MapDecMgr::SetMapObjectToMap() {
    const int32_t n = currentMap();
    for (int32_t i = 0; i < static_cast<int32_t>(m_MapDecGroup.size()); ++i) {
        engine::Object* emblem = GetMapObject(n, i);
        MapDec* holder = m_MapDecGroup[static_cast<size_t>(i)].get();
        if (!emblem || !holder) continue;
        emblem->setParent(&holder->object(), false);
        emblem->transform().setLocalPosition(glm::vec3(0.0f));
        emblem->transform().setLocalEulerAngles({0.0f, 0.0f, kEmblemTurn});
        // Only the middle emblem shows at rest; its neighbours hang ready but hidden until
        // OpenNearMap activates one during a turn.
        emblem->setActive(IsMIddleMap(i));
    }
    // Emblems of maps further away wait, hidden, until the wheel comes near their map again.
    for (int32_t map = 0; map < kEmblemSlots; ++map) {
        engine::Object* emblem = m_tMapObject[static_cast<size_t>(map)].get();
        // MAIN_MAPDEC_INDEX doubles as half the window: with map 5 current, maps 3 to 7 are left
        // alone here and the others are hidden and taken off their holders.
        if (!emblem || (map >= n - MAIN_MAPDEC_INDEX && map <= n + MAIN_MAPDEC_INDEX)) continue;
        emblem->setActive(false);
        emblem->setParent(m_MapObjectPar ? &m_MapObjectPar->object() : &object(), false);
    }
}

void MapDecMgr::UnLock() {
    AngleCount = 0.0f;
    for (auto& holder : m_MapDecGroup)
        if (holder) holder->block = false;
}

void MapDecMgr::Rotate(float delta) {
    // The timer has to be read before it is reset. Steps 0.05 s apart add up to one turn; a step
    // 0.3 s after the last one starts a new count and releases blocked holders.
    if (m_fTimer >= kTurnPause) UnLock();
    m_fTimer = 0.0f;
    beRotateOver = false;
    AngleCount += delta;
    for (auto& holder : m_MapDecGroup)
        if (holder && !holder->block) holder->DecRotate(delta);
}

void MapDecMgr::Update() {
    m_fTimer += object().world().clock().deltaTime();
    // Tried on each frame of a turn until an emblem is found, since IsOpenNearMap is set only on
    // success.
    if (!beRotateOver && !IsOpenNearMap) OpenNearMap();
    if (m_fTimer >= kTurnPause && !beRotateOver) {
        beRotateOver = true;
        IsOpenNearMap = false;
    }
}

void MapDecMgr::OpenNearMap() {
    const int32_t n = currentMap();
    engine::Object* emblem = nullptr;
    // With the default angles, a falling count brings the holder at 119.4 degrees towards the top
    // at 90, so the left neighbour is shown; a rising one does the same for the holder at 60.6. A
    // count of exactly 0 opens nothing.
    if (AngleCount < 0.0f) {
        emblem = GetMapObject(n, LEFT_MAPDEC_INDEX);
    } else if (AngleCount > 0.0f) {
        MapInfoMgr* progress = MapInfoMgr::Instance();
        // While a new map's opening is flagged, the middle emblem is shown instead of the right
        // one, and its grey is worked out again from the highest opened map as it stands now.
        if (progress && progress->m_bOpenNewMapAnimation) {
            emblem = GetMapObject(n, MAIN_MAPDEC_INDEX);
            if (emblem)
                if (MapDecObject* mark = emblem->getComponent<MapDecObject>()) mark->SetGray();
        } else {
            emblem = GetMapObject(n, RIGHT_MAPDEC_INDEX);
        }
    }
    if (!emblem) return;
    emblem->setActive(true);
    IsOpenNearMap = true;
}

void MapDecMgr::SetMapToConstPos() {
    for (size_t i = 0; i < m_MapDecGroup.size() && i < ConstPos.size(); ++i)
        if (MapDec* holder = m_MapDecGroup[i].get()) holder->setEularAngle(ConstPos[i]);
}

void MapDecMgr::reorder(const std::array<int32_t, kHolders>& order) {
    // The order lists name slots 0 to 4, so a smaller group would be read past its end and a
    // larger one would lose holders.
    if (static_cast<int32_t>(m_MapDecGroup.size()) != kHolders) return;
    std::vector<engine::Ref<MapDec>> turned;
    // Position i of the order holds the old slot of the holder that moves to slot i.
    for (int32_t old : order) turned.push_back(m_MapDecGroup[static_cast<size_t>(old)]);
    m_MapDecGroup = std::move(turned);
}

void MapDecMgr::TurnRight() {
    reorder({4, 0, 1, 2, 3});
}

void MapDecMgr::TurnLeft() {
    reorder({1, 2, 3, 4, 0});
}

void MapDecMgr::RotateOver() {
    // The step follows the angle turned; but a turn that paused on its way (a held drag, a slow frame) counts only
    // the part after the pause, or has already ended when the wheel settles, so the ring always comes to rest with
    // the emblems of the page the wheel settled on, as the wheel's blocks do.
    if (!beRotateOver && std::abs(AngleCount) > kSpringBack) {
        if (AngleCount > 0.0f)
            TurnRight();
        else
            TurnLeft();
    }
    // Angles are given out by slot, so this follows the reordering; it also removes what is left
    // of the drag. The emblems then use the current map as recorded now, so a new page must be set
    // in MapInfoMgr before this call.
    SetMapToConstPos();
    SetMapObjectToMap();
    beRotateOver = true;
    IsOpenNearMap = false;
}

// ---- an emblem --------------------------------------------------------------------------------------------------

void MapDecObject::describe(engine::Type<MapDecObject>& type) {
    type.field("MapIndex", &MapDecObject::MapIndex)
        .field("m_MapDecMgr", &MapDecObject::m_MapDecMgr)
        .field("m_objEffect", &MapDecObject::m_objEffect)
        .field("m_objMainMapDec", &MapDecObject::m_objMainMapDec)
        .field("m_AryImage", &MapDecObject::m_AryImage)
        .field("m_GrayMaterial", &MapDecObject::m_GrayMaterial);
}

void MapDecObject::Awake() {
    if (m_objMainMapDec) m_objMainMapDec->setActive(false);
}

void MapDecObject::Start() {
    if (MapObject* mounted = object().getComponent<MapObject>()) object().world().destroy(*mounted);
    object().setActive(true);
    if (!m_MapDecMgr) m_MapDecMgr = MapDecMgr::Instance();
    if (m_objEffect && !IsInMaxMapRnage(MapIndex)) m_objEffect->setActive(false);
    SetGray();
    // Asked before AddMapObject fills the slot; afterwards the emblem would find its own entry
    // there.
    if (m_objMainMapDec) m_objMainMapDec->setActive(m_MapDecMgr && m_MapDecMgr->IsMapObjectNull(MapIndex));
    if (m_MapDecMgr) m_MapDecMgr->AddMapObject(MapIndex, object());
}

bool MapDecObject::IsInMaxMapRnage(int32_t map) const {
    MapInfoMgr* progress = MapInfoMgr::Instance();
    return progress && progress->iMaxMap() >= map;
}

void MapDecObject::SetGray() {
    MapInfoMgr* progress = MapInfoMgr::Instance();
    const int32_t max = progress ? progress->iMaxMap() : 0;
    // With 4 as the highest opened map, maps up to 4 get the open material, map 5 the next one and
    // map 6 onwards the far one. Without a progress manager the highest map counts as 0.
    SetImageGray(MapIndex <= max ? kOpenMaterial : MapIndex == max + 1 ? kNextMaterial : kFarMaterial);
}

void MapDecObject::SetImageGray(int32_t material) {
    // An index with no material leaves the images as they are.
    if (material < 0 || material >= static_cast<int32_t>(m_GrayMaterial.size())) return;
    const auto& chosen = m_GrayMaterial[static_cast<size_t>(material)].shared();
    for (auto& image : m_AryImage)
        if (image) image->setMaterial(chosen);
}

}  // namespace LobbyMap

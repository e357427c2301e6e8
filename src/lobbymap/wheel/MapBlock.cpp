/*
 * Places one wheel block on a circular arc and chooses what it shows. `Create` or `Init` works out
 * the start angle, `SetPos`, `Rotate` and `SetNextPos` change the offset from it, and all three
 * end in `place`, which moves the block and then its anchor. `SetUVByIndex` takes an entry, asks
 * the wheel whether it is open and switches between the two sectors. Type, material, centre and
 * radius must be set before the calls that use them, since nothing is redone when they change.
 */
#include "lobbymap/wheel/MapBlock.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "lobbymap/wheel/SectorMap.h"

namespace LobbyMap {

void MapBlock::describe(engine::Type<MapBlock>& type) {
    type.field("m_Parent", &MapBlock::m_Parent)
        .field("TextureIndex", &MapBlock::TextureIndex)
        .field("m_iNumAllBlocks", &MapBlock::m_iNumAllBlocks)
        .field("m_oSectorMap", &MapBlock::m_oSectorMap)
        .field("m_iMaxNumOfAllBlocks", &MapBlock::m_iMaxNumOfAllBlocks)
        .field("m_UpperMesh", &MapBlock::m_UpperMesh)
        .field("m_LowerMesh", &MapBlock::m_LowerMesh)
        .field("m_bType", &MapBlock::m_bType)
        .field("m_UpperContent", &MapBlock::m_UpperContent);
}

void MapBlock::set_Wheel(SectorMap* wheel) {
    m_oSectorMap = wheel;
}

// Looks the sector up by child position when no reference is held yet. Without a child it returns
// null and tries again on the next call.
Sector* MapBlock::UpperMesh() {
    if (!m_UpperMesh && object().child(0)) {
        UpperSector = object().child(0);
        m_UpperMesh = UpperSector->getComponent<Sector>();
    }
    return m_UpperMesh.get();
}

Sector* MapBlock::LowerMesh() {
    if (!m_LowerMesh && object().child(1)) {
        LowerSector = object().child(1);
        m_LowerMesh = LowerSector->getComponent<Sector>();
    }
    return m_LowerMesh.get();
}

Sector* MapBlock::makeSector(const std::string& name, const MapMassData& cell, float z) {
    engine::World& world = *engine::World::current();
    engine::Object& sector = world.createObject(name, m_Parent ? &m_Parent->object() : &object());
    engine::Transform& t = sector.transform();
    t.setRect(true);
    t.setLocalPosition(glm::vec3(0.0f));
    t.setLocalScale(glm::vec3(1.0f));
    t.setSizeDelta({m_fUpper, m_fHeight});
    // The drawer has to be on the object before `Sector::Create` runs, because the sector finds it
    // there and builds nothing without one.
    if (m_bType) {
        sector.addComponent<SectorMesh>();
    } else {
        sector.addComponent<engine::Image>().setRaycastTarget(false);
        sector.addComponent<SectorMesh2D>();
    }
    Sector& part = sector.addComponent<Sector>();
    // Handed over before the geometry exists; the 3D drawer keeps it and puts it on the renderer
    // it makes in `Create`.
    part.setMaterial(m_Material);
    part.Create(sector, m_fLower, m_fUpper, m_fHeight, cell, z);
    return &part;
}

void MapBlock::Create(const std::string& name, float angle, float intervalArgument, float lower, float upper,
                      float height, int32_t entry, int32_t bound, SectorMap* wheel) {
    object().setName(name);
    if (!m_Parent) m_Parent = &object().transform();
    m_oSectorMap = wheel;
    const float d = angle + intervalArgument;
    m_fAngle = -d * kDegToRad;
    interval = d * kDegToRad;
    m_fIntervalAnagle = intervalArgument;
    EularAngle = angle;
    // Half the span between the outermost block centres. With angle 5, interval 0.02 and 8 blocks,
    // the pitch is 5.02, this tilt is 5.02 * 3.5 = 17.57 degrees and the polar start is 107.57.
    m_fEularCardStartAngle = d * (static_cast<float>(m_iNumAllBlocks) * 0.5f - 0.5f);
    m_fEularStartAngle = m_fEularCardStartAngle + 90.0f;
    m_fStartAnagle = m_fEularStartAngle * kDegToRad;
    TextureIndex = entry;
    m_iMaxNumOfAllBlocks = bound;
    m_fLower = lower;
    m_fUpper = upper;
    m_fHeight = height;
    const MapMassData* found = wheel ? wheel->GetMapDataByIndex(entry) : nullptr;
    // An entry the wheel doesn't know falls back to the default cell, so both sectors still get
    // valid geometry.
    const MapMassData cell = found ? *found : MapMassData();
    // The upper sector is the first child and the lower the second, as `UpperMesh` and `LowerMesh` find them.
    m_UpperMesh = makeSector(name + "_USector", cell, -0.1f);
    UpperSector = &m_UpperMesh->object();
    UpperSector->setActive(false);
    m_LowerMesh = makeSector(name + "_LSector", cell, 0.0f);
    LowerSector = &m_LowerMesh->object();
    LowerSector->setActive(true);
    UpdateUpperContent();
}

// Recomputes the angles with the interval kept from `Create`. The block itself doesn't move until
// the next `SetPos`, `Rotate` or `SetNextPos`.
void MapBlock::Init(float angle) {
    const float d = m_fIntervalAnagle + angle;
    m_fAngle = -d * kDegToRad;
    interval = d * kDegToRad;
    EularAngle = angle;
    m_fEularCardStartAngle = d * (static_cast<float>(m_iNumAllBlocks) * 0.5f - 0.5f);
    m_fEularStartAngle = m_fEularCardStartAngle + 90.0f;
    m_fStartAnagle = m_fEularStartAngle * kDegToRad;
}

engine::Transform* MapBlock::RT() {
    if (!m_RT) m_RT = &object().transform();
    return m_RT.get();
}

// Callers keep `polar` 90 degrees ahead of the tilt set here, which makes the block's up axis
// point away from the centre. At polar 107.57 the tilt is 17.57.
void MapBlock::place(float polar) {
    engine::Transform& t = *RT();
    t.setLocalPosition(m_vCenter + m_fRadius * glm::vec3(std::cos(polar), std::sin(polar), 0.0f));
    t.setLocalEulerAngles({0.0f, 0.0f, m_fEularCardStartAngle + m_fEularAngle});
    UpdateUpperContent();
}

void MapBlock::SetPos(float a) {
    m_fAnagle = a;
    m_fEularAngle = a * kRadToDeg;
    place(m_fStartAnagle + a);
}

// Only the degree value is advanced; `m_fAnagle` keeps its old radians until `GetAngle` derives
// them again.
void MapBlock::Rotate(float delta) {
    m_fEularAngle += delta;
    place(m_fStartAnagle + m_fEularAngle * kDegToRad);
}

void MapBlock::SetNextPos(float a, bool type) {
    const float s = type ? -1.0f : 1.0f;
    // With a pitch of 5.02 degrees, `a` = 0 and `type` true, the offset is -5.02, so a start tilt
    // of 17.57 becomes 12.55.
    m_fAnagle = s * interval + a;
    m_fEularAngle = m_fAnagle * kRadToDeg;
    place(s * interval + m_fStartAnagle + a);
}

// Copies local values, so the anchor lies on the block only if both their parents share the same
// space.
void MapBlock::UpdateUpperContent() {
    if (!m_UpperContent) return;
    const engine::Transform& t = *RT();
    m_UpperContent->setLocalRotation(t.localRotation());
    m_UpperContent->setLocalPosition(t.localPosition());
}

float MapBlock::GetAngle() {
    m_fAnagle = m_fEularAngle * kDegToRad;
    return m_fAnagle;
}

// Includes the start tilt, unlike `_fEularAngle`: a tilt of -12.55 degrees reads as 347.45.
float MapBlock::GetEularAnagle() const {
    return object().transform().localEulerAngles().z;
}

void MapBlock::SetMaterial(std::shared_ptr<engine::gfx::Material> material) {
    if (Sector* lower = LowerMesh()) lower->setMaterial(std::move(material));
}

void MapBlock::SetUVByIndex(int32_t e, std::shared_ptr<engine::gfx::Material> mapMaterial,
                            std::shared_ptr<engine::gfx::Material> lockMaterial) {
    // The inner max keeps the upper limit from falling below 0, which `std::clamp` doesn't allow,
    // when the bound is 0.
    e = std::clamp(e, 0, std::max(m_iMaxNumOfAllBlocks - 1, 0));
    // Stored before the early return, so the index queries follow the new entry even if nothing
    // can be drawn.
    TextureIndex = e;
    SectorMap* wheel = m_oSectorMap.get();
    Sector* upper = UpperMesh();
    Sector* lower = LowerMesh();
    if (!wheel || !upper || !lower) return;
    if (wheel->IsMapBlockOpen(e)) {
        if (upper->object().activeSelf()) upper->object().setActive(false);
        if (!lower->object().activeSelf()) lower->object().setActive(true);
        lower->setMaterial(std::move(mapMaterial));
        // The last six entries get the material but keep the lower sector's previous rectangle:
        // with a bound of 104, those are 98 to 103.
        if (e < m_iMaxNumOfAllBlocks - 6)
            if (const MapMassData* cell = wheel->GetMapDataByIndex(e)) lower->SetUVByIndex(*cell);
        return;
    }
    // Strips repeat every six entries from entry 1: entries 1 and 7 take strip 0, entry 6 takes
    // strip 5. Entry 0 has none, so only its lower sector is hidden.
    if (e >= 1) {
        if (!upper->object().activeSelf()) upper->object().setActive(true);
        if (const MapMassData* strip = wheel->GetMaskData((e - 1) % 6)) upper->SetUVByIndex(*strip);
        upper->setMaterial(std::move(lockMaterial));
    }
    if (lower->object().activeSelf()) lower->object().setActive(false);
}

bool MapBlock::IsOpen() const {
    return m_oSectorMap && m_oSectorMap->IsMapBlockOpen(TextureIndex);
}

// Gives -1 without a wheel or when the wheel has no cell for the entry.
int32_t MapBlock::GetMapIndex() const {
    MapMassData* cell = m_oSectorMap ? m_oSectorMap->GetMapDataByIndex(TextureIndex) : nullptr;
    return cell ? cell->m_iMapStage : -1;
}

int32_t MapBlock::GetBlockIndex() const {
    MapMassData* cell = m_oSectorMap ? m_oSectorMap->GetMapDataByIndex(TextureIndex) : nullptr;
    return cell ? cell->m_iBlockIndex : -1;
}

}  // namespace LobbyMap

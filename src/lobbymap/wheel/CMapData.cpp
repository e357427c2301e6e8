/*
 * Holds the wheel's layout settings and offers one shared instance of them. Awake registers the
 * component, _Instance searches the world when none is registered, and OnDestroy lets go of it.
 * Clone takes the settings of another component and works out the page counts anew.
 */
#include "lobbymap/wheel/CMapData.h"

#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace LobbyMap {

void CMapData::describe(engine::Type<CMapData>& type) {
    type.field("bMode", &CMapData::bMode)
        .field("fRadius", &CMapData::fRadius)
        .field("fEularAngle", &CMapData::fEularAngle)
        .field("fOverlapEularAngle", &CMapData::fOverlapEularAngle)
        .field("fHeight", &CMapData::fHeight)
        .field("iNumAllBlocks", &CMapData::iNumAllBlocks)
        .field("iNumBlocksPerMap", &CMapData::iNumBlocksPerMap)
        .field("fOffset", &CMapData::fOffset)
        .field("iLevelPerMap", &CMapData::iLevelPerMap)
        .field("matMaterial", &CMapData::matMaterial)
        .field("NumBlockofTexture", &CMapData::NumBlockofTexture)
        .field("mLevel", &CMapData::mLevel)
        .field("m_LevelObject", &CMapData::m_LevelObject)
        .field("iNumMapTextures", &CMapData::iNumMapTextures)
        .field("iNumAllMapsPerTexture", &CMapData::iNumAllMapsPerTexture)
        .field("iMaxStages", &CMapData::iMaxStages)
        .field("iUserDefinedMaxStages", &CMapData::iUserDefinedMaxStages)
        .field("iNumMaxMaps", &CMapData::iNumMaxMaps)
        .field("m_iNumOfOpenedMapPages", &CMapData::m_iNumOfOpenedMapPages)
        .field("m_iMapBufferSzie", &CMapData::m_iMapBufferSzie)
        .field("m_LockPicture", &CMapData::m_LockPicture);
}

CMapData* CMapData::_Instance() {
    if (m_Instance) return m_Instance.get();
    // Covers calls made before an Awake or after the reference was dropped; without a current
    // world the result stays null.
    if (engine::World* world = engine::World::current()) m_Instance = world->findObjectOfType<CMapData>();
    return m_Instance.get();
}

void CMapData::doDestroy() {
    // Drops only the shared reference, not the component, so the next _Instance call searches
    // again.
    m_Instance = {};
}

void CMapData::Awake() {
    m_Instance = this;
}

void CMapData::OnDestroy() {
    // The last component to wake is the shared one, so an older one being destroyed must not clear
    // a newer one's entry.
    if (m_Instance.get() == this) m_Instance = {};
}

void CMapData::Clone(const CMapData& other) {
    bMode = other.bMode;
    fRadius = other.fRadius;
    fEularAngle = other.fEularAngle;
    fOverlapEularAngle = other.fOverlapEularAngle;
    fHeight = other.fHeight;
    iNumAllBlocks = other.iNumAllBlocks;
    iNumBlocksPerMap = other.iNumBlocksPerMap;
    fOffset = other.fOffset;
    iLevelPerMap = other.iLevelPerMap;
    matMaterial = other.matMaterial;
    NumBlockofTexture = other.NumBlockofTexture;
    mLevel = other.mLevel;
    m_LevelObject = other.m_LevelObject;
    iNumMapTextures = other.iNumMapTextures;
    iNumAllMapsPerTexture = other.iNumAllMapsPerTexture;
    iMaxStages = other.iMaxStages;
    iUserDefinedMaxStages = other.iUserDefinedMaxStages;
    arrayTexture = other.arrayTexture;
    m_LockPicture = other.m_LockPicture;
    // The counts are derived from the two factors copied above, and the other component's own
    // counts are ignored. 4 textures of 3 maps give 12 pages and a buffer of 9, three textures'
    // worth.
    iNumMaxMaps = m_iNumOfOpenedMapPages = iNumMapTextures * iNumAllMapsPerTexture;
    m_iMapBufferSzie = iNumAllMapsPerTexture * 3;
}

}  // namespace LobbyMap

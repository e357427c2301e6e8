#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "lobbymap/levels/LevelEnums.h"
#include "lobbymap/levels/MapObjectsData.h"

namespace LobbyMap {

class GM;
class MapBlock;

/// What every object mounted on the wheel carries: its record and its kind. Level buttons derive from it.
class MapObject : public engine::Component {
public:
    static void describe(engine::Type<MapObject>& type);

    /// Mounts the object on the block as its record says: shown, a child of the block behind the block's own two
    /// children, turned, scaled and placed; a festival gift on the record then runs with the object's rectangle.
    void SetData(MapObjectsData* record, MapBlock& block);
    void SetIndex(int32_t level, EMapObjectType type) {
        m_iLevelIndex = level;
        m_iType = type;
    }
    MapObjectsData* _ObjectData() const { return m_ObjectData; }
    void set_ObjectData(MapObjectsData* record) {
        if (record) m_ObjectData = record;
    }
    EMapObjectType _Type() const { return m_iType; }
    int32_t _iLevelIndex() const { return m_iLevelIndex; }
    engine::Transform* rtfSelf() { return &object().transform(); }
    GM* oGM();

protected:
    int32_t m_iLevelIndex = 0;
    MapObjectsData* m_ObjectData = nullptr;  // a record of the map progression's database
    engine::Ref<GM> m_GM;
    EMapObjectType m_iType = EMapObjectType::DECORATION;
};

/// The decorations of one map while they are not mounted: their holder and their list.
struct EachSmallMapData {
    engine::Ref<engine::Transform> sceneObjectsTransform;
    std::vector<engine::Ref<MapObject>> EachSmallMap;
    static void describe(engine::Type<EachSmallMapData>& type);
};

/// The decoration group of one map texture: one entry per map page of the texture (6).
class BigMap : public engine::Component {
public:
    static void describe(engine::Type<BigMap>& type);
    std::vector<EachSmallMapData> EachMapData;
};

/// A decoration group by its texture index, as a map's content may list them.
struct BigMapData {
    int32_t m_iIndex = -1;
    engine::Ref<BigMap> m_BigMap;
    static void describe(engine::Type<BigMapData>& type);
};

/// The decoration groups of a map's content, listed and indexed; the wheel takes its groups from the texture
/// bundles instead, so nothing reads them further.
class BigMapMgr : public engine::Component {
public:
    static void describe(engine::Type<BigMapMgr>& type);
    const std::map<int32_t, engine::Ref<BigMap>>& groups() const { return m_listBigMap; }

protected:
    void Awake() override;

private:
    std::vector<BigMapData> m_arrayBigMapData;
    std::map<int32_t, engine::Ref<BigMap>> m_listBigMap;
};

}  // namespace LobbyMap

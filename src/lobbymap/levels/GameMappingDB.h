#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/TypeFwd.h"

namespace LobbyMap {

/// One row of the design-time table of game units: an id, the unit's name with the unit number in its second and
/// third characters ("G12..." is unit 12), the counts it asks for and a state text.
struct GameUnitMapping {
    int32_t m_iID = 0;
    std::string m_sGameUnitName;
    int32_t m_iGameUnitID = 0;
    int32_t m_iStars = 0;
    int32_t m_iDiamonds = 0;
    int32_t m_iFriends = 0;
    std::string m_sState;

    GameUnitMapping() = default;
    /// A placeholder row: no name, no counts, the state "亞".
    explicit GameUnitMapping(int32_t id);
    /// The unit number comes from the name's characters 1 and 2 when the name is longer than two characters; a name
    /// whose two characters are no number gives unit 0.
    GameUnitMapping(int32_t id, std::string name, int32_t stars, int32_t diamonds, int32_t friends, std::string state);

    static void describe(engine::Type<GameUnitMapping>& type);
};

/// The design-time table of game units as a data asset. The map's run-time units come from the stage and machine
/// tables (`GameUnitManager`); nothing at run time reads this one.
class GameMappingDB : public engine::DataAsset {
public:
    static void describe(engine::Type<GameMappingDB>& type);

    std::vector<GameUnitMapping> m_List;
};

}  // namespace LobbyMap

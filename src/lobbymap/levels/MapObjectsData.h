#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeFwd.h"
#include "lobbymap/levels/GameUnit.h"
#include "lobbymap/levels/LevelEnums.h"

namespace engine {
class Transform;
}

namespace LobbyMap {

/// One level or decoration placed on the map: where it sits on its block and, for a level, its run-time state and
/// game. Kept in the levels database as a map's level list or decoration list.
struct MapObjectsData {
    using delegateShowGift = std::function<void(engine::Transform*)>;

    int32_t m_iDataIndex = 0;
    glm::vec3 m_vPosition{0.0f};
    glm::vec3 m_vRelativePos{0.0f};  // inside its block; z is replaced when mounted
    glm::vec3 m_vRelativeScale{1.0f};
    glm::vec3 m_vRotation{0.0f};  // degrees
    int32_t m_iMapStage = -1;
    int32_t m_iBlockIndex = -1;  // map page * 6 + block of the page
    ELevelState m_eLevelState = ELevelState::LOCK;
    std::string m_strMappedLevelName;
    bool m_bSelected = false;
    bool m_bNewest = false;
    bool m_bHaveToOpen = false;
    bool m_bRelativeRotation = false;  // mounted upright whatever m_vRotation says
    ELevelType m_LevelType = ELevelType::GENERAL;
    std::string m_sGameUnitName;
    int32_t m_iGameUnitIndex = -1;  // the game number of a level
    int32_t m_iLevelIndex = 0;
    bool m_bOverlapLevelBtn = false;

    // Run-time only.
    GameUnitPtr m_GameUnit;
    delegateShowGift m_delegateShowGift;  // the festival gift that occupies this decoration, if any

    static void describe(engine::Type<MapObjectsData>& type);

    int32_t iMapIndex() const { return m_iMapStage; }
    int32_t iBlockIndex() const { return m_iBlockIndex; }
    ELevelState _eState() const { return m_eLevelState; }
    ELevelType _LevelType() const { return m_LevelType; }
    int32_t iGameUnitIndex() const { return m_iGameUnitIndex; }
    int32_t _iLevelIndex() const { return m_iLevelIndex; }
    void set_iLevelIndex(int32_t level) { m_iLevelIndex = level < 0 ? 0 : level; }
    void Init(int32_t level) { set_iLevelIndex(level); }

    /// A game unit applied by a service announcement: its state, its game and itself.
    void SetData(const GameUnitPtr& unit);
    void SetStatus(ELevelState state) { m_eLevelState = state; }
    void StronglyChangeStatus(ELevelState state, int32_t /*stars*/) { m_eLevelState = state; }
    /// Stores the state only while the level is OPEN or SELECTED.
    void ChangeStatus(ELevelState state);
    /// Refuses (false) while the level is CLOSE or FINISH; otherwise stores the state.
    bool ChangeStatus_UnderNotClose(ELevelState state);
    bool CanPlay() const { return true; }
    void SetStatusByStars(int32_t /*stars*/) {}
    void ChangeLevelStatus() {}
};

}  // namespace LobbyMap

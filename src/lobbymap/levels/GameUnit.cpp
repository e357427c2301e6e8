/*
 * Builds a unit's game name once and caches it: 7 gives "Game007".
 */
#include "lobbymap/levels/GameUnit.h"

#include <fmt/format.h>

namespace LobbyMap {

const std::string& GameUnit::_sGameName() {
    if (m_sGameName.empty()) m_sGameName = fmt::format("Game{:03d}", m_Data._iGameNo());
    return m_sGameName;
}

}  // namespace LobbyMap

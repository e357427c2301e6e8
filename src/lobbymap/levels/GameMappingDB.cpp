/*
 * Builds the rows of the game unit table and registers their fields by name with the engine's type
 * system. A full row derives its unit number from its name, whereas a placeholder row keeps unit
 * 0.
 */
#include "lobbymap/levels/GameMappingDB.h"

#include <utility>

#include "base/NumberParse.h"
#include "base/Utf.h"
#include "engine/scene/Type.h"

namespace LobbyMap {

namespace {

constexpr size_t kUnitNumberStart = 1;  // the unit number: characters 1 and 2 of the name, counted in UTF-16 units
constexpr size_t kUnitNumberLength = 2;
constexpr const char* kPlaceholderState = "亞";

int32_t unitNumberOf(const std::string& name) {
    // The bound works out as 1 + 2 - 1 = 2, so "G1" stops here with 0, while "G12" goes on and
    // yields 12.
    if (base::utf16Length(name) <= kUnitNumberStart + kUnitNumberLength - 1) return 0;
    return base::parseInt32(base::utf16Substr(name, kUnitNumberStart, kUnitNumberLength)).value_or(0);
}

}  // namespace

GameUnitMapping::GameUnitMapping(int32_t id) : m_iID(id), m_sState(kPlaceholderState) {}

GameUnitMapping::GameUnitMapping(int32_t id, std::string name, int32_t stars, int32_t diamonds, int32_t friends,
                                 std::string state)
    : m_iID(id),
      m_sGameUnitName(std::move(name)),
      m_iStars(stars),
      m_iDiamonds(diamonds),
      m_iFriends(friends),
      m_sState(std::move(state)) {
    // Reads the member, not the parameter: name has already been moved from by the initializer
    // list.
    m_iGameUnitID = unitNumberOf(m_sGameUnitName);
}

void GameUnitMapping::describe(engine::Type<GameUnitMapping>& type) {
    // Each string is the name its field is registered under, separate from the C++ identifier, so
    // renaming a member does not change it.
    type.field("m_iID", &GameUnitMapping::m_iID)
        .field("m_sGameUnitName", &GameUnitMapping::m_sGameUnitName)
        .field("m_iGameUnitID", &GameUnitMapping::m_iGameUnitID)
        .field("m_iStars", &GameUnitMapping::m_iStars)
        .field("m_iDiamonds", &GameUnitMapping::m_iDiamonds)
        .field("m_iFriends", &GameUnitMapping::m_iFriends)
        .field("m_sState", &GameUnitMapping::m_sState);
}

void GameMappingDB::describe(engine::Type<GameMappingDB>& type) {
    type.field("m_List", &GameMappingDB::m_List);
}

}  // namespace LobbyMap

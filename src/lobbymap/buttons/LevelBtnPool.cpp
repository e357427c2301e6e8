/*
 * Tracks slots in a free list, a used list and a level-to-slot map. Add and the two ReleaseBy
 * methods keep all three in step; Require and Release move a slot between the lists without
 * touching the map.
 */
#include "lobbymap/buttons/LevelBtnPool.h"

#include <algorithm>

namespace LobbyMap {

void LevelBtnPool::Init() {
    m_CanUse.clear();
    m_Using.clear();
    m_LevelBtnMapping.clear();
    for (int32_t i = 0; i < m_iNumMaxLevels; ++i) m_CanUse.push_back(i);
}

int32_t LevelBtnPool::Require() {
    if (m_CanUse.empty()) return -1;
    const int32_t slot = m_CanUse.front();
    m_CanUse.erase(m_CanUse.begin());
    m_Using.push_back(slot);
    return slot;
}

// With three slots, Add(7) gives 0 and Add(8) gives 1; after level 7 is released, the next Add
// gives 2, then 0.
int32_t LevelBtnPool::Add(int32_t level) {
    if (ContainLevelIndex(level)) return -1;
    const int32_t slot = Require();
    if (slot >= 0) m_LevelBtnMapping[level] = slot;
    return slot;
}

int32_t LevelBtnPool::GetLevelButtonIndex(int32_t level) const {
    auto found = m_LevelBtnMapping.find(level);
    return found == m_LevelBtnMapping.end() ? -1 : found->second;
}

// Ignoring a slot not in use keeps it from entering the free list twice.
void LevelBtnPool::Release(int32_t slot) {
    auto used = std::find(m_Using.begin(), m_Using.end(), slot);
    if (slot < 0 || used == m_Using.end()) return;
    m_Using.erase(used);
    m_CanUse.push_back(slot);
}

void LevelBtnPool::ReleaseByGameIndex(int32_t level) {
    if (level == -1) return;
    auto found = m_LevelBtnMapping.find(level);
    if (found == m_LevelBtnMapping.end()) return;
    Release(found->second);
    m_LevelBtnMapping.erase(found);
}

void LevelBtnPool::ReleaseByBtnIndex(int32_t slot) {
    Release(slot);
    std::erase_if(m_LevelBtnMapping, [slot](const auto& entry) { return entry.second == slot; });
}

// Runs in ascending level order; the action must not release slots by level or button, as that
// erases the entry being visited.
void LevelBtnPool::DoSomethingforAllApperedBtn(const std::function<void(int32_t)>& action) const {
    for (const auto& [level, slot] : m_LevelBtnMapping) action(slot);
}

}  // namespace LobbyMap

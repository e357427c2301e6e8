#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace LobbyMap {

/// A fixed number of button slots handed to the levels whose blocks are on screen. A level holds at most one slot;
/// released slots go to the end of the free list, so they come back after the slots that were never used.
class LevelBtnPool {
public:
    static constexpr int32_t kDefaultSlots = 15;

    explicit LevelBtnPool(int32_t size = kDefaultSlots) : m_iNumMaxLevels(size) { Init(); }

    void Init();
    int32_t Require();
    /// -1 when the level already holds a slot; else a free slot mapped to it (-1 when none is free).
    int32_t Add(int32_t level);
    int32_t GetLevelButtonIndex(int32_t level) const;
    bool ContainLevelIndex(int32_t level) const { return m_LevelBtnMapping.count(level) != 0; }
    void Release(int32_t slot);
    void ReleaseByGameIndex(int32_t level);
    void ReleaseByBtnIndex(int32_t slot);
    int32_t GetCurrentRemainBufferSize() const { return static_cast<int32_t>(m_CanUse.size()); }
    void DoSomethingforAllApperedBtn(const std::function<void(int32_t)>& action) const;

private:
    std::vector<int32_t> m_CanUse;
    std::vector<int32_t> m_Using;
    int32_t m_iNumMaxLevels;
    std::map<int32_t, int32_t> m_LevelBtnMapping;
};

}  // namespace LobbyMap

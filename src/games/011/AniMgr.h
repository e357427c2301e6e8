#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "games/011/Reels.h"
#include "games/011/rules/GameData.h"

namespace GameService011 {

/// Plays one cascade step on the fifteen cells: the winning cells (or the bonus cells) animate, every cell of each
/// winning line and every bonus cell explodes, the removed cells are lifted above their reels and the five reels
/// let their cells fall and drop in the refills, taken from the spin's extra symbols in the cascade rule's order.
/// Each phase ends when as many cells have reported as it started. Made shared, so that late reports find it gone.
class AniMgr {
public:
    using AniEndCallBack = std::function<void()>;
    static constexpr int BAR_COUNT = GameService011::BAR_COUNT;
    static constexpr int BAR_UNIT = GameService011::BAR_UNIT;
    static constexpr int ICON_TYPE = MAX_ICONTYPE;

    static std::shared_ptr<AniMgr> make();

    void setPlayUnit(const std::array<PlayUnit*, MAX_UNIT>& cells);
    void setBarUnit(const std::array<CBarUnit*, BAR_COUNT>& reels);
    /// What to do when a step's refills run past the extra symbols (the step stops there).
    void setShortCallBack(std::function<void()> callback) { m_onShort = std::move(callback); }

    /// Starts a step over `wins` (the evaluator's list, which a bonus step shortens by its bonus entry).
    void PlayWinAni(std::vector<LineData>& wins, bool bonus, const std::vector<int>& extras, AniEndCallBack done);
    /// After the bonus game: the remaining line wins animate, then bonus and line cells go together.
    void BonusOverCheck(AniEndCallBack done);

    int m_iExtraCount = 0;
    float m_fPlayAniTime = 1.2f;
    float m_fPlayExpAniTime = 0.3f;

    int started() const { return m_iAniCount; }
    int ended() const { return m_iAniBackCount; }
    const std::array<std::array<int, BAR_UNIT>, BAR_COUNT>& refills() const { return m_iAryReData; }

private:
    void Play();
    void PlayBonus();
    void WinEnd();
    void BonusEnd();
    void Explode();
    void ExpEnd();
    void Fall();
    void FallEnd();
    std::function<void()> report(void (AniMgr::*step)());
    PlayUnit* cell(int index) const;

    std::vector<LineData>* m_AryLineData = nullptr;
    std::array<engine::Ref<CBarUnit>, BAR_COUNT> m_AryBarUnit{};
    std::array<engine::Ref<PlayUnit>, MAX_UNIT> m_AryPlayUnit{};
    std::vector<int> m_iAryExtraData;
    std::array<std::array<int, BAR_UNIT>, BAR_COUNT> m_iAryReData{};
    int m_iAniCount = 0;
    int m_iAniBackCount = 0;
    AniEndCallBack m_AniCallBack;
    std::function<void()> m_onShort;
    std::weak_ptr<AniMgr> m_self;
};

}  // namespace GameService011

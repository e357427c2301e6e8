#pragma once
#include <array>
#include <functional>
#include <vector>

#include "games/007/Reels.h"
#include "games/007/rules/GameData.h"
#include "games/007/rules/GameRule.h"

namespace GameService007 {

/// The presentation of one evaluation and of the cascade after it, phase by phase: the bonus line, the win, the
/// freeze and the explosion of the winning cells, the lift of the blown cells and the fall with the new symbols of
/// the next extra block; and the set-up of the free rounds (held wild corners, each round's first board). Every
/// phase counts the cell animations it starts and ends at the report that matches the count.
class AniMgr {
public:
    using AniEndCallBack = std::function<void()>;
    using FreeGameCallBack = std::function<void(std::optional<Board>)>;
    /// Called when a refill or a round finds no block: the spin cannot go on.
    using MissingCallBack = std::function<void()>;
    static constexpr int ICON_TYPE = 5;

    explicit AniMgr(GameData& data) : m_GameData(data) {}

    void setPlayUnit(const std::array<PlayUnit*, MAX_UNIT>& cells);
    void setBarUnit(const std::array<PlayBarUnit*, BAR_COUNT>& columns);
    void SetCallBack(AniEndCallBack callback) { m_AniCallBack = std::move(callback); }
    void SetMissingCallBack(MissingCallBack callback) { m_Missing = std::move(callback); }
    void PlayWinAni(const std::vector<LineData>& wins, bool bonus, bool freeBonus);
    void BonusOverCheck(AniEndCallBack callback);
    void MoveUnitUp();
    void ReadyFreeGame();
    void StartFreeGameAni(FreeGameCallBack callback);
    void ContinueFreeGameAni(FreeGameCallBack callback);
    void StopFreeGame();
    void AniReset() { m_iRound = 0; }
    void CallReset() { m_iAniCount = m_iAniBackCount = 0; }
    static bool CheckFreeUnit(int cell) { return isFreeCorner(cell); }

    bool freeGame() const { return m_bFreeGame; }
    int round() const { return m_iRound; }
    const std::vector<LineData>& wins() const { return m_AryLineData; }

    float m_fPlayAniTime = 1.5f * GameRule::g_Rate;
    float m_fFreezeTime = 0.5f * GameRule::g_Rate;
    float m_fPlayExpAniTime = 0.6f * GameRule::g_Rate;

private:
    void PlayBonus();
    void PlayAni();
    void FreezeAni();
    void PlayExpAni();
    void UnitFallDown();
    bool AddReData();
    void BonusAniRunOver();
    void PlayAniRunOver();
    void FreezeOver();
    void ExplosionRunOver();
    void FallDownOver();
    void OnFreeUnitSetOver();
    PlayUnit* cell(int i) const { return i >= 0 && i < MAX_UNIT ? m_AryPlayUnit[size_t(i)] : nullptr; }
    void finish(AniEndCallBack& callback);

    GameData& m_GameData;
    const std::array<int, 4>& m_iAryFreeGameUnit = kFreeCorners;  // the held corner cells
    std::vector<LineData> m_AryLineData;
    std::array<PlayUnit*, MAX_UNIT> m_AryPlayUnit{};
    std::array<PlayBarUnit*, BAR_COUNT> m_AryBarUnit{};
    bool m_bBarSet = false;
    std::array<std::vector<int>, BAR_COUNT> m_iAryReData;
    int m_iRound = 0;
    int m_iAniCount = 0;
    int m_iAniBackCount = 0;
    int m_iFallBack = 0;
    bool m_bBonus = false;
    bool m_bFreeBonus = false;
    bool m_bFreeGame = false;
    AniEndCallBack m_AniCallBack;
    FreeGameCallBack m_FreeCallBack;
    MissingCallBack m_Missing;
};

}  // namespace GameService007

#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "games/006/PlayUnit.h"
#include "games/006/rules/LineCheck.h"

namespace GameService006 {

/// Plays a spin's records on the fifteen cells, one pass at a time, each cell's effect `m_fPlayAniTime` seconds;
/// a pass ends (its end callback) when as many cells have reported their end as it started.
class AniMgr {
public:
    static constexpr int BAR_COUNT = GameRule::BAR_COUNT;
    static constexpr int BAR_UNIT = GameRule::BAR_UNIT;
    static constexpr int ICON_TYPE = GameRule::ICON_TYPE;

    void setPlayUnits(const std::vector<PlayUnit*>& cells);
    void setAniEndCallBack(std::function<void()> callback) { m_AniEndCallBack = std::move(callback); }

    /// With the bonus flag the bonus pass, else the win pass, over `records` (the evaluation's list, which the
    /// bonus pass shortens by the bonus record once it has played).
    void PlayWinAni(std::vector<LineData>& records, bool bBonus);
    /// The scatter pass on the first record (the scatters), which stays in the list.
    void PlayScatterAni(std::vector<LineData>& records);
    void PLayScatterAni();
    /// Set the end callback, then play the win pass over the records being played.
    void ScatterOverCheck(std::function<void()> callback);
    void BonusOverCheck(std::function<void()> callback);
    /// Forgets the records and the counts; the reports of a pass under way are dropped.
    void ResetAll();

    /// The first record whose symbol is the bonus, or none.
    static std::vector<LineData>::iterator bonusRecord(std::vector<LineData>& records);
    int started() const { return m_iStarted; }
    int ended() const { return m_iEnded; }
    bool running() const { return m_iEnded < m_iStarted; }

    float m_fPlayAniTime = 2.0f;

private:
    PlayUnit* cell(int index) const;
    void reset();
    std::function<void()> report(void (AniMgr::*step)());
    void PlayAniRunOver();
    void BonusAniRunOver();
    void ScatterAniRunOver();
    void passEnded();

    std::vector<engine::Ref<PlayUnit>> m_AryPlayUnit;
    std::vector<LineData>* m_listLineData = nullptr;
    bool m_bBonus = false;
    int m_iStarted = 0;
    int m_iEnded = 0;
    int m_iPass = 0;  // reports of an earlier pass are dropped
    std::function<void()> m_AniEndCallBack;
    std::weak_ptr<AniMgr> m_self;

public:
    /// Made shared, so that the cells' reports can tell when it has gone.
    static std::shared_ptr<AniMgr> make() {
        auto manager = std::make_shared<AniMgr>();
        manager->m_self = manager;
        return manager;
    }
};

}  // namespace GameService006

#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "games/018/Reels.h"
#include "games/018/rules/LineCheck.h"

namespace GameService018 {

/// The spin's supply values in server order, read one by one across the rounds; -1 past their end. One for the run.
class GameData {
public:
    static GameData& Instance();
    /// The board (the first 49 values) and, kept, the rest as supply values.
    Board ParseGameData(const std::vector<int>& values);
    void setExtraData(std::vector<int> values) { m_iExtraResult = std::move(values); }
    int getExtraData(int index) const;
    int count() const { return int(m_iExtraResult.size()); }

private:
    std::vector<int> m_iExtraResult;
};

/// Plays a round on the 49 cells: the win of its runs (with the wilds' flourish), then the explosions of their
/// cells with their neighbours, then the supply that fills them in place, each sequence calling the end callback
/// once its cells have reported. Counts are compared for equality and reset at the start of a sequence, so that the
/// late and second reports of a round's cells end nothing.
class AniMgr : public engine::Component {
public:
    static void describe(engine::Type<AniMgr>& type);
    using CallBack = std::function<void()>;

    void setPlayUnit(const std::array<PlayUnit*, MAX_UNIT>& cells) { m_AryPlayUnit = cells; }
    void setBarUnit(const std::array<CBarUnit*, BAR_COUNT>& reels) { m_AryBarUnit = reels; }
    void setAniCallBack(CallBack callback) { m_AniCallBack = std::move(callback); }
    /// Called in place of the supply when the spin's supply values are too few for the round.
    void setShortCallBack(CallBack callback) { m_ShortCallBack = std::move(callback); }

    void PlayWinAni(const std::vector<LineData>& runs, const std::vector<int>& wilds, bool bonus);
    void PlayWildAni(const std::vector<int>& wilds, CallBack done);
    void PlayExpAni();
    void SupplyIcon(CallBack done);
    void UpdateTick(float deltaTime);

    int m_iExtraCount = 0;
    float m_fPlayAniTime = 1;
    float m_fPlayExpAniTime = 1.5f;
    float m_fPlaySmaillExpAniTime = 0.5f;

    // ---- What tests look at ----
    int counted() const { return m_iAniCount; }
    int reports() const { return m_iAniBackCount; }

private:
    void winReported();
    void expReported();
    void reelReported();

    std::vector<LineData> m_AryLineData;
    std::vector<int> m_iAryWildData;
    std::array<CBarUnit*, BAR_COUNT> m_AryBarUnit{};
    std::array<PlayUnit*, MAX_UNIT> m_AryPlayUnit{};
    std::array<std::vector<int>, BAR_COUNT> m_iAryReData;
    std::array<bool, MAX_UNIT> m_bWinUnit{};
    int m_iAniCount = 0;
    int m_iAniBackCount = 0;
    int m_iWildAniCount = 0;
    int m_iWildAniBackCount = 0;
    int m_iReelBackCount = 0;
    bool m_bBonus = false;
    CallBack m_AniCallBack, m_WildAniCallBack, m_SupplyCallBack, m_ShortCallBack;
};

}  // namespace GameService018

#pragma once
#include <vector>

#include "base/Callback.h"
#include "bonus/04/CBG.h"
#include "bonus/04/CBackGroundAni.h"
#include "bonus/04/COdds.h"
#include "bonus/04/COddsInfo.h"
#include "bonus/04/COddsViewInfo.h"
#include "bonus/04/rules/PenguinData.h"
#include "bonus/IBonusPause.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"

namespace BonusGame04 {

/// The odds lane: runs its labels a whole number of laps and lands the server's odds on the label in front of the
/// penguin, scrolls the ground in step, and changes the labels, the light bar and the sky at a level-up.
class CInfoRunAni : public engine::Component, public Bonus::IBonusPause {
public:
    using OddsInfoEndCallBack = base::Callback<>;
    static constexpr float FIXED_BG_SPEED = 1.8f;
    static constexpr float UPDATE_LINE_END = 1000;

    static void describe(engine::Type<CInfoRunAni>& type);

    void init(const OddsTable& _iAryOddsRule);
    void setOddsLevel(int _iLevel) { m_iLevel = _iLevel; }
    /// The new level's table: the labels take its pictures one after another, the light sweeps, the sky changes.
    void setOddsRule(const OddsTable& _iAryOddsRule);
    /// Runs `_iRunTurn` laps and lands `_iResultOdds` on the result label.
    void playOddsAni(int _iResultOdds, int _iRunTurn, OddsInfoEndCallBack _CallBack);
    /// Shows every label, label i after i × `_fUpdateTime` / N seconds.
    void updateAllOdds(float _fUpdateTime);
    int getOddsIndex(int _iOdds) const { return oddsIndex(m_iAryOddsRule, _iOdds); }

    int level() const { return m_iLevel; }
    int round() const { return m_iRound; }
    /// The odds the result label shows now.
    int resultLabelOdds() const;

    void pauseAnimation() override { m_AniTweener.pause(); }
    void unPauseAnimation() override { m_AniTweener.play(); }

protected:
    void OnDestroy() override { m_AniTweener.kill(); }

private:
    std::vector<engine::Ref<COdds>> m_aryOdds;
    engine::Ref<COddsInfo> m_OddsInfo;
    engine::Ref<COddsViewInfo> m_OddsViewInfo;
    engine::Ref<CBackGroundAni> m_InfoBGAni;
    engine::Ref<CBG> m_BGSky;
    engine::Ref<engine::Transform> m_rtfUpdateLight;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprAryOddsLine;
    int m_iResultTargetOdds = 3;
    float m_fRunTime = 5;
    float m_fLevelUpdeteTime = 1;

    float m_fRunDistance = 0;
    float m_fNowDistance = 0;
    OddsTable m_iAryOddsRule{};
    int m_iLevel = 0;
    int m_iRound = 0;
    engine::Tween m_AniTweener;
    OddsInfoEndCallBack m_CallBack;
};

}  // namespace BonusGame04

#pragma once
#include <vector>

#include "base/Callback.h"
#include "bonus/IBonusPause.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "ui/tween/CVirtualTween.h"

namespace Bonus06 {

class CupAni;

/// The four cups and the bear that lifts and shuffles them. The cups are buttons only from the end of the shuffle
/// to the pick.
class CupsMgr : public engine::Component, public Bonus::IBonusPause {
public:
    static constexpr int CUP_NUM = 4;
    /// The bear's shuffle, after which the cups can be picked.
    static constexpr float kShuffleSeconds = 8.3f;
    static constexpr float kSelectReactionSeconds = 1.0f;

    static void describe(engine::Type<CupsMgr>& type);

    void init(base::Callback<int> _uaCupSelectCallback, base::Callback<> _uaCupSelectShowEndCallback);
    void showAllCupUp(base::Callback<> callback);
    void showCupDown(base::Callback<> callback);
    void showCupMove(base::Callback<> callback);
    void showCupsTip();
    void speedUpCupTips();
    void closeCupsTip();
    void radomSelectCup();
    void onCupButtonClick(int cup);
    void showCupSelectResult(bool good, base::Callback<> callback);
    void showOtherCupUp(base::Callback<> callback, bool bear);
    void showCupTotalResult(bool totalWin);
    void activeAllCupBtn(bool on);

    void pauseAnimation() override;
    void unPauseAnimation() override;

    int iPlayerSelectCup() const { return m_iPlayerSelectCup; }
    CupAni* cup(int i) const;

protected:
    void Update() override;

private:
    // Moves every cup but `except`; the callback runs when the last of them has finished.
    void moveCups(base::Callback<> callback, int except, void (CupAni::*move)(base::Callback<>));
    void cupMoved();

    std::vector<engine::Ref<engine::Button>> m_btnCups;
    std::vector<engine::Ref<CupAni>> m_aniCups;
    engine::Ref<engine::Animator> m_ani3DBear;
    engine::Ref<engine::Animator> m_aniCupMove;
    base::Callback<int> m_uaCupSelectCallback;
    base::Callback<> m_uaCupSelectShowEndCallback;
    base::Callback<> m_uaCupAniEndCallback;
    int m_iPlayerSelectCup = 0;
    int m_iCupMoveCount = 0;
    AcTween::CVirtualTween m_bearAniTimer;
    bool m_bTimerActive = true;
};

}  // namespace Bonus06

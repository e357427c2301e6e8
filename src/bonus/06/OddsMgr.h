#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "bonus/BonusSoundMgr.h"
#include "bonus/IBonusPause.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "ui/text/UIModifiedCharGenerator.h"
#include "ui/tween/CVirtualTween.h"

namespace Bonus06 {

/// The four multiplier labels under the cups. Before a round they roll through random faces one after another and
/// settle on the round's values; a value without a label (0) shows the collect picture.
class OddsMgr : public engine::Component, public Bonus::IBonusPause {
public:
    static constexpr int CUP_NUM = 4;
    static void describe(engine::Type<OddsMgr>& type);

    void init();
    void showRadomOdds(std::vector<int> values, base::Callback<> callback);
    void setAllOdds(const std::vector<int>& values);
    /// An empty text shows the collect picture.
    void setOdds(int cup, const std::string& text);
    void setOddsLevel(int level);

    void pauseAnimation() override { m_bTimerActive = false; }
    void unPauseAnimation() override { m_bTimerActive = true; }

    bool rolling() const { return m_iRadomCount > 0; }
    /// The faces a rolling label shows at `level` ("" is the collect picture).
    static const std::vector<std::string>& faces(int level);

protected:
    void Update() override;

private:
    void startRoll(int cup);
    void endRoll(int cup);

    std::vector<engine::Ref<engine::Image>> m_imgCollect;
    std::vector<engine::Ref<UITools::UIModifiedCharGenerator>> m_uimcgOdds;
    std::vector<float> m_fAryDelayTime;
    float m_fRadomDuration = 1.0f;
    float m_fRadomEndDelayTime = 1.0f;
    int m_iLevel = 0;
    std::string m_sInitNum = "x0";
    std::array<AcTween::CVirtualTweenOf<int>, CUP_NUM> m_DelayTimer;
    std::array<AcTween::CVirtualTweenOf<int>, CUP_NUM> m_RadomTimer;
    AcTween::CVirtualTween m_CallbackDelayTimer;
    std::array<bool, CUP_NUM> m_bRolling{};
    std::array<std::string, CUP_NUM> m_sAryFinalOdds;
    int m_iRadomCount = 0;
    base::Callback<> m_endCallback;
    engine::Ref<Bonus::BonusSoundMgr> m_soundMgr;
    bool m_bTimerActive = true;
    bool m_bReady = false;
};

}  // namespace Bonus06

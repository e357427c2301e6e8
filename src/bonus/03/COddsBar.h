#pragma once
#include <string>
#include <vector>

#include "base/Callback.h"
#include "bonus/IBonusPause.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"

namespace Bonus03 {

/// The odds ladder: eight steps from x2 to x50. Each right call lights the next step with its own effect state
/// ("FX_X2" ... "FX_X50"); the step before turns grey.
class COddsBar : public engine::Component, public Bonus::IBonusPause {
public:
    static void describe(engine::Type<COddsBar>& type);

    void init();
    void oddsUp(base::Callback<> done);
    void onOddsShowEnd();
    void doCallback();

    void pauseAnimation() override;
    void unPauseAnimation() override;

    int m_iOddsLevel() const { return m_iOddsLevel_; }

private:
    std::vector<std::string> m_sAryOddsAniPreName = {"FX_X2",  "FX_X5",  "FX_X8",  "FX_X10",
                                                     "FX_X15", "FX_X20", "FX_X25", "FX_X50"};
    std::vector<engine::Ref<engine::Image>> m_imgAryOdds;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprAryOddsFX;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprAryOdds;  // The unlit steps, for a new game.
    engine::Ref<engine::Animator> m_aniOddsFX;
    engine::Ref<engine::Image> m_imgOddsAni;
    base::Callback<> m_Callback;
    int m_iOddsLevel_ = 0;
    bool m_bShowing = false;
};

}  // namespace Bonus03

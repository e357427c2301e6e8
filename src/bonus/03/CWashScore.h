#pragma once
#include <cstdint>

#include "base/Callback.h"
#include "bonus/BonusSoundMgr.h"
#include "bonus/IBonusPause.h"
#include "bonus/common/CountUpLabel.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace Bonus03 {

/// The score counter of the card table: it counts to each new score over `m_fWashTime` with an out-cubic ease, with
/// "ngCounting" looping while it counts. The count itself is the shared count-up label on its object.
class CWashScore : public engine::Component, public Bonus::IBonusPause {
public:
    static void describe(engine::Type<CWashScore>& type);

    void setInitScore(int32_t score);
    void washScore(int32_t target, base::Callback<> done);
    void setSoundMgr(Bonus::BonusSoundMgr* sounds);

    void pauseAnimation() override;
    void unPauseAnimation() override;

    int32_t m_iScore() const { return m_iScore_; }

private:
    engine::Ref<Bonus::CountUpLabel> m_uiMCGScore;
    float m_fWashTime = 0.5f;
    int32_t m_iScore_ = 0;
};

}  // namespace Bonus03

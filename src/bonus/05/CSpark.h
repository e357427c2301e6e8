#pragma once
#include "bonus/IBonusPause.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace BonusGame05 {

/// The spark at the tip of the wheel's pointer, flashed as a spin sets off.
class CSpark : public engine::Component, public Bonus::IBonusPause {
public:
    static void describe(engine::Type<CSpark>& type);
    void showSpark() {
        if (!m_aniSparkFX) return;
        m_aniSparkFX->setEnabled(true);
        m_aniSparkFX->Play("SparkFX", -1, 0);
    }
    /// The clip's end event.
    void onShowSparkEnd() {
        if (m_aniSparkFX) m_aniSparkFX->setEnabled(false);
    }
    void pauseAnimation() override {
        if (m_aniSparkFX) m_aniSparkFX->setSpeed(0);
    }
    void unPauseAnimation() override {
        if (m_aniSparkFX) m_aniSparkFX->setSpeed(1);
    }

protected:
    void Start() override {
        if (m_aniSparkFX) m_aniSparkFX->setEnabled(false);
    }

private:
    engine::Ref<engine::Animator> m_aniSparkFX;
};

}  // namespace BonusGame05

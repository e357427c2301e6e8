#include "bonus/04/CLevelUpAni.h"

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace BonusGame04 {

void CLevelUpAni::describe(engine::Type<CLevelUpAni>& type) {
    type.field("m_imgBlueBG", &CLevelUpAni::m_imgBlueBG)
        .field("m_imgLevelUp", &CLevelUpAni::m_imgLevelUp)
        .field("m_fStartY", &CLevelUpAni::m_fStartY)
        .field("m_fBGTime", &CLevelUpAni::m_fBGTime)
        .field("m_fLevelUpInTime", &CLevelUpAni::m_fLevelUpInTime)
        .field("m_fEndDelayTime", &CLevelUpAni::m_fEndDelayTime)
        .field("m_goBlueBG", &CLevelUpAni::m_goBlueBG)
        .field("m_goLevelUp", &CLevelUpAni::m_goLevelUp);
}

void CLevelUpAni::reset() {
    if (m_goBlueBG) m_goBlueBG->setActive(false);
    if (m_goLevelUp) m_goLevelUp->setActive(false);
    if (m_imgBlueBG) m_imgBlueBG->setFillAmount(0);
    if (m_imgLevelUp) {
        const glm::vec3 at = m_imgLevelUp->transform().localPosition();
        m_imgLevelUp->transform().setLocalPosition({at.x, m_fStartY, at.z});
        m_imgLevelUp->setColor({1, 1, 1, 0});
    }
}

void CLevelUpAni::playLevelUpAni(LevelUpAniEndCallBack _CallBack) {
    m_CallBack = std::move(_CallBack);
    if (m_goBlueBG) m_goBlueBG->setActive(true);
    if (m_goLevelUp) m_goLevelUp->setActive(true);
    m_seqTweener.kill();
    m_seqTweener = engine::tween::sequence(*this);
    if (engine::Image* bar = m_imgBlueBG.get())
        m_seqTweener.append(engine::tween::to(
            *bar, [bar] { return bar->fillAmount(); }, [bar](float v) { bar->setFillAmount(v); }, 1.0f, m_fBGTime));
    else
        m_seqTweener.appendInterval(m_fBGTime);
    if (engine::Image* banner = m_imgLevelUp.get()) {
        m_seqTweener.append(
            engine::tween::moveLocalAxis(banner->transform(), 1, 0, m_fLevelUpInTime).setEase(engine::Ease::InOutBack));
        m_seqTweener.join(engine::tween::fade(
                              *banner, [banner] { return banner->color(); },
                              [banner](glm::vec4 c) { banner->setColor(c); }, 1.0f, m_fLevelUpInTime)
                              .setEase(engine::Ease::InBack));
    }
    m_seqTweener.appendInterval(m_fEndDelayTime).appendCallback([this] {
        reset();
        auto done = std::exchange(m_CallBack, {});
        if (done) done();
    });
}

}  // namespace BonusGame04

#include "bonus/04/CBackGroundAni.h"

#include <cmath>

#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

void CBackGroundAni::describe(engine::Type<CBackGroundAni>& type) {
    type.field("m_rimgBG", &CBackGroundAni::m_rimgBG).field("m_fOffsetX", &CBackGroundAni::m_fOffsetX);
}

void CBackGroundAni::initBGAni() {
    if (!m_rimgBG) return;
    const glm::vec4 window = m_rimgBG->uvRect();
    m_fOffsetX = window.x;
    m_fOffset = window.y;
    m_v2BGSize = {window.z, window.w};
}

void CBackGroundAni::show() {
    if (m_rimgBG) m_rimgBG->setUvRect({m_fOffsetX, m_fOffset, m_v2BGSize.x, m_v2BGSize.y});
}

void CBackGroundAni::playBGRunningAni(float _fTargetOffset, float _fRunTime) {
    m_BGTweener.kill();
    const float from = m_fOffset;
    m_BGTweener = engine::tween::value(*this, from, from + _fTargetOffset, _fRunTime,
                                       [this](float v) {
                                           m_fOffset = v;
                                           show();
                                       })
                      .setEase(engine::Ease::InOutCubic)
                      .onComplete([this] {
                          m_fOffset -= std::floor(m_fOffset);
                          show();
                      });
}

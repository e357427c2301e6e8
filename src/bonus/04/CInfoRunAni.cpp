#include "bonus/04/CInfoRunAni.h"

#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace BonusGame04 {

namespace {
// The light bar sets off a couple of frames after the labels begin to change.
constexpr float kLightDelay = 0.067f;
}  // namespace

void CInfoRunAni::describe(engine::Type<CInfoRunAni>& type) {
    type.field("m_aryOdds", &CInfoRunAni::m_aryOdds)
        .required("m_OddsInfo", &CInfoRunAni::m_OddsInfo)
        .required("m_OddsViewInfo", &CInfoRunAni::m_OddsViewInfo)
        .field("m_InfoBGAni", &CInfoRunAni::m_InfoBGAni)
        .field("m_BGSky", &CInfoRunAni::m_BGSky)
        .field("m_rtfUpdateLight", &CInfoRunAni::m_rtfUpdateLight)
        .field("m_sprAryOddsLine", &CInfoRunAni::m_sprAryOddsLine)
        .field("m_iResultTargetOdds", &CInfoRunAni::m_iResultTargetOdds)
        .field("m_fRunTime", &CInfoRunAni::m_fRunTime)
        .field("m_fLevelUpdeteTime", &CInfoRunAni::m_fLevelUpdeteTime);
}

void CInfoRunAni::init(const OddsTable& _iAryOddsRule) {
    m_iAryOddsRule = _iAryOddsRule;
    if (m_OddsInfo) m_OddsInfo->initOddsInfo();
    if (m_InfoBGAni) m_InfoBGAni->initBGAni();
    if (m_OddsViewInfo) {
        m_OddsViewInfo->m_iLevel = 0;
        m_OddsViewInfo->m_iRound = 0;
        m_OddsViewInfo->createOddsViewInfo(static_cast<int>(m_aryOdds.size()), kTableLength);
    }
    for (auto& odds : m_aryOdds)
        if (odds) odds->initOdds();
    m_iLevel = 0;
    updateAllOdds(0);
    m_iRound = 0;
}

void CInfoRunAni::updateAllOdds(float _fUpdateTime) {
    if (!m_OddsViewInfo || !m_OddsInfo) return;
    const int n = static_cast<int>(m_aryOdds.size());
    const float step = n > 0 ? _fUpdateTime / n : 0;
    const bool hasLine = m_iLevel >= 0 && m_iLevel < static_cast<int>(m_sprAryOddsLine.size());
    const auto line = hasLine ? m_sprAryOddsLine[m_iLevel].shared() : nullptr;
    for (int i = 0; i < n; ++i) {
        COdds* odds = m_aryOdds[i].get();
        if (!odds) continue;
        const auto info = m_OddsViewInfo->getOddsViewInfo(i);
        const int index = std::clamp(info.iViewInfoIndex, 0, kTableLength - 1);
        const SpriteList& pieces = m_OddsInfo->getOddsInfoSpriteAry(m_iLevel, m_iAryOddsRule[index]);
        odds->setOdds(pieces, line, info.v3Position, info.v3Rotation, info.v3Scale, step > 0 ? step * i : 0);
    }
}

void CInfoRunAni::playOddsAni(int _iResultOdds, int _iRunTurn, OddsInfoEndCallBack _CallBack) {
    m_CallBack = std::move(_CallBack);
    COddsViewInfo* view = m_OddsViewInfo.get();
    const float lap = view ? view->getOneTurnDistance() : 0;
    m_fRunDistance = lap * _iRunTurn;
    if (view) {
        view->m_iRound = m_iRound;
        view->m_iLevel = m_iLevel;
        view->m_iResultInfoIndex = std::max(getOddsIndex(_iResultOdds), 0);
        view->m_iResultTargetOdds = m_iResultTargetOdds;
        view->m_fStopDistance = m_fRunDistance;
        view->resetViewInfoCount();
    }
    if (m_InfoBGAni) m_InfoBGAni->playBGRunningAni(_iRunTurn * FIXED_BG_SPEED, m_fRunTime);
    m_AniTweener.kill();
    m_fNowDistance = 0;
    m_AniTweener = engine::tween::value(*this, 0, m_fRunDistance, m_fRunTime,
                                        [this](float d) {
                                            m_fNowDistance = d;
                                            if (m_OddsViewInfo) m_OddsViewInfo->setOddsViewByExternalDistance(d);
                                            updateAllOdds(0);
                                        })
                       .setEase(engine::Ease::InOutCubic)
                       .onComplete([this] {
                           m_fNowDistance = 0;
                           ++m_iRound;
                           auto done = std::exchange(m_CallBack, {});
                           done();
                       });
}

void CInfoRunAni::setOddsRule(const OddsTable& _iAryOddsRule) {
    m_iAryOddsRule = _iAryOddsRule;
    if (m_OddsViewInfo) m_OddsViewInfo->m_iLevel = m_iLevel;
    updateAllOdds(m_fLevelUpdeteTime);
    if (engine::Transform* light = m_rtfUpdateLight.get()) {
        light->setLocalPosition({0, 0, 0});
        light->object().setActive(true);
        m_AniTweener.kill();
        m_AniTweener = engine::tween::moveLocalAxis(*light, 1, UPDATE_LINE_END, m_fLevelUpdeteTime)
                           .setDelay(kLightDelay)
                           .setEase(engine::Ease::Linear)
                           .onComplete([this] {
                               if (m_rtfUpdateLight) m_rtfUpdateLight->object().setActive(false);
                           });
    }
    if (m_BGSky) m_BGSky->showBGLevel(m_iLevel, m_fLevelUpdeteTime);
}

int CInfoRunAni::resultLabelOdds() const {
    if (!m_OddsViewInfo) return -1;
    const int index = m_OddsViewInfo->getOddsViewInfo(m_iResultTargetOdds).iViewInfoIndex;
    return index >= 0 && index < kTableLength ? m_iAryOddsRule[index] : -1;
}

}  // namespace BonusGame04

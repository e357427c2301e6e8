#include "bonus/04/CBG.h"

#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace BonusGame04 {

namespace {

engine::Tween alphaTo(engine::Image& image, float alpha, float seconds) {
    return engine::tween::fade(
        image, [&image] { return image.color(); }, [&image](glm::vec4 c) { image.setColor(c); }, alpha, seconds);
}

}  // namespace

void CBG::describe(engine::Type<CBG>& type) {
    type.field("m_imgBGSky", &CBG::m_imgBGSky)
        .field("m_sprAryBGSky", &CBG::m_sprAryBGSky)
        .field("m_imgBGColor", &CBG::m_imgBGColor)
        .field("m_sprAryBGColor", &CBG::m_sprAryBGColor)
        .field("m_imgBGSkyFade", &CBG::m_imgBGSkyFade)
        .field("m_imgBGColorFade", &CBG::m_imgBGColorFade)
        .field("m_goAurora", &CBG::m_goAurora);
}

void CBG::showBGLevel(int _iLevel, float _fFadeTime) {
    if (_iLevel < 0 || _iLevel >= static_cast<int>(m_sprAryBGSky.size())) return;
    if (!m_imgBGSky || !m_imgBGColor || !m_imgBGSkyFade || !m_imgBGColorFade) return;
    m_seqFadeAni.kill();
    // The fading copies take what shows now.
    m_imgBGSkyFade->setSprite(m_imgBGSky->sprite());
    m_imgBGColorFade->setSprite(m_imgBGColor->sprite());
    m_imgBGSkyFade->object().setActive(true);
    m_imgBGColorFade->object().setActive(m_imgBGColor->object().activeSelf());
    m_imgBGSkyFade->setColor({1, 1, 1, 1});
    m_imgBGColorFade->setColor({1, 1, 1, 1});

    m_imgBGSky->setSprite(m_sprAryBGSky[_iLevel].shared());
    const int colour = _iLevel - 1;
    const bool hasColour = colour >= 0 && colour < static_cast<int>(m_sprAryBGColor.size());
    m_imgBGColor->object().setActive(hasColour);
    if (hasColour) m_imgBGColor->setSprite(m_sprAryBGColor[colour].shared());
    if (m_goAurora) m_goAurora->setActive(_iLevel == 2);
    m_imgBGColor->setColor({1, 1, 1, 0});

    m_seqFadeAni = engine::tween::sequence(*this);
    m_seqFadeAni.append(alphaTo(*m_imgBGSkyFade, 0, _fFadeTime).setEase(engine::Ease::Linear))
        .join(alphaTo(*m_imgBGColorFade, 0, _fFadeTime).setEase(engine::Ease::Linear))
        .join(alphaTo(*m_imgBGColor, 1, _fFadeTime).setEase(engine::Ease::Linear))
        .appendCallback([this] {
            if (m_imgBGSkyFade) m_imgBGSkyFade->object().setActive(false);
            if (m_imgBGColorFade) m_imgBGColorFade->object().setActive(false);
        });
}

}  // namespace BonusGame04

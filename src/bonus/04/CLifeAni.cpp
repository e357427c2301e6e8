#include "bonus/04/CLifeAni.h"

#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace BonusGame04 {

namespace {
constexpr float kBigLogoWait = 1;
constexpr float kNumberStartScale = 15;
}  // namespace

void CLifeAni::describe(engine::Type<CLifeAni>& type) {
    type.field("m_rtfLifeImage", &CLifeAni::m_rtfLifeImage)
        .field("m_imgLife", &CLifeAni::m_imgLife)
        .field("m_sprAryLifeNum", &CLifeAni::m_sprAryLifeNum)
        .field("m_goBlackBG", &CLifeAni::m_goBlackBG)
        .field("m_fBigLogoStartPositionX", &CLifeAni::m_fBigLogoStartPositionX)
        .field("m_fBigLogoMoveTime", &CLifeAni::m_fBigLogoMoveTime)
        .field("m_fBigLogoDisplayTime", &CLifeAni::m_fBigLogoDisplayTime)
        .field("m_fNumberInTime", &CLifeAni::m_fNumberInTime)
        .field("m_fNumberDisplayTime", &CLifeAni::m_fNumberDisplayTime)
        .field("m_LifeUI", &CLifeAni::m_LifeUI);
}

void CLifeAni::initPenguinLife() {
    if (m_rtfLifeImage) m_rtfLifeImage->object().setActive(false);
    if (m_goBlackBG) m_goBlackBG->setActive(false);
}

void CLifeAni::show(ELifeSprite sprite) {
    const int index = static_cast<int>(sprite);
    if (m_imgLife && index < static_cast<int>(m_sprAryLifeNum.size())) {
        m_imgLife->setSprite(m_sprAryLifeNum[index].shared());
        m_imgLife->setNativeSize();
    }
    if (m_rtfLifeImage) m_rtfLifeImage->object().setActive(true);
    if (m_goBlackBG) m_goBlackBG->setActive(true);
}

void CLifeAni::end() {
    if (m_rtfLifeImage) m_rtfLifeImage->object().setActive(false);
    if (m_goBlackBG) m_goBlackBG->setActive(false);
}

void CLifeAni::playLifeAni(int _iPenguinLife, LifeAniEndCallBack _CallBack) {
    m_iLife = _iPenguinLife;
    m_CallBack = std::move(_CallBack);
    m_seqTweener.kill();
    m_seqTweener = engine::tween::sequence(*this);
    engine::Transform* banner = m_rtfLifeImage.get();
    if (banner && _iPenguinLife == 3) {
        show(ELifeSprite::YOU_GET_3_LIFE);
        banner->setLocalScale(glm::vec3(1));
        if (m_imgLife) m_imgLife->setColor({1, 1, 1, 1});
        banner->setLocalPosition({m_fBigLogoStartPositionX, 0, 0});
        m_seqTweener.appendInterval(kBigLogoWait)
            .append(engine::tween::moveLocalAxis(*banner, 0, 0, m_fBigLogoMoveTime).setEase(engine::Ease::OutBack))
            .appendInterval(m_fBigLogoDisplayTime)
            .append(engine::tween::moveLocalAxis(*banner, 0, -m_fBigLogoStartPositionX, m_fBigLogoMoveTime))
            .appendCallback([this] { end(); });
    } else if (banner && (_iPenguinLife == 2 || _iPenguinLife == 1)) {
        show(_iPenguinLife == 2 ? ELifeSprite::LIFE_2 : ELifeSprite::LIFE_1);
        banner->setLocalPosition({0, 0, 0});
        banner->setLocalScale(glm::vec3(kNumberStartScale));
        engine::Image* image = m_imgLife.get();
        if (image) image->setColor({1, 1, 1, 0});
        m_seqTweener.append(engine::tween::scale(*banner, 1.0f, m_fNumberInTime).setEase(engine::Ease::OutQuad));
        if (image)
            m_seqTweener.join(engine::tween::fade(
                                  *image, [image] { return image->color(); },
                                  [image](glm::vec4 c) { image->setColor(c); }, 1.0f, m_fNumberInTime)
                                  .setEase(engine::Ease::OutExpo));
        m_seqTweener.appendInterval(m_fNumberDisplayTime).appendCallback([this] { end(); });
    }
    m_seqTweener.appendCallback([this] {
        if (m_LifeUI) m_LifeUI->setLifeUINum(m_iLife);
        auto done = std::exchange(m_CallBack, {});
        if (done) done();
    });
}

}  // namespace BonusGame04

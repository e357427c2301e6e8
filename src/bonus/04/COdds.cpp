#include "bonus/04/COdds.h"

#include <array>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace BonusGame04 {

namespace {

constexpr int kMaxPieces = 3;
// Piece places by number of pieces, in the label's own units.
const std::array<std::vector<glm::vec3>, kMaxPieces> kInfoPositionRule{{
    {{0, 0, 0}},
    {{-15, 0, 0}, {15, 0, 0}},
    {{-30, 0, 0}, {0, 0, 0}, {30, 0, 0}},
}};

}  // namespace

void COdds::describe(engine::Type<COdds>& type) {
    type.field("m_rtfOdds", &COdds::m_rtfOdds)
        .field("m_imgAryOddsInfo", &COdds::m_imgAryOddsInfo)
        .field("m_imgOddsLine", &COdds::m_imgOddsLine);
}

void COdds::initOdds() {
    m_rtfAryOddsInfo.clear();
    for (const auto& image : m_imgAryOddsInfo) m_rtfAryOddsInfo.emplace_back(image ? &image->transform() : nullptr);
    m_iAryOddsInfoLength = static_cast<int>(m_rtfAryOddsInfo.size());
}

void COdds::setOdds(const SpriteList& _sprOdds, std::shared_ptr<engine::gfx::Sprite> _sprLine, glm::vec3 _v3Position,
                    glm::vec3 _v3Rotation, glm::vec3 _v3Scale, float _fDelay, base::Callback<> _uaCallback) {
    m_twTimer.kill();
    if (_fDelay <= 0) {
        apply(_sprOdds, _sprLine, _v3Position, _v3Rotation, _v3Scale);
        if (_uaCallback) _uaCallback();
        return;
    }
    m_twTimer = engine::tween::delayedCall(
        *this, _fDelay,
        [this, sprites = _sprOdds, line = std::move(_sprLine), _v3Position, _v3Rotation, _v3Scale,
         callback = std::move(_uaCallback)] {
            apply(sprites, line, _v3Position, _v3Rotation, _v3Scale);
            if (callback) callback();
        },
        engine::TweenClock::Game);
}

void COdds::apply(const SpriteList& sprites, const std::shared_ptr<engine::gfx::Sprite>& line, glm::vec3 position,
                  glm::vec3 rotation, glm::vec3 scale) {
    setOddsInfo(sprites);
    updateOddsTransform(position, rotation, scale);
    if (m_imgOddsLine) m_imgOddsLine->setSprite(line);
}

void COdds::setOddsInfo(const SpriteList& _sprOdds) {
    const int n = static_cast<int>(_sprOdds.size());
    if (m_imgAryOddsInfo.empty() || n > static_cast<int>(m_imgAryOddsInfo.size()) || n > kMaxPieces) return;
    for (int k = 0; k < static_cast<int>(m_imgAryOddsInfo.size()); ++k) {
        engine::Image* image = m_imgAryOddsInfo[k].get();
        if (!image) continue;
        if (n > 0 && k < static_cast<int>(kInfoPositionRule[n - 1].size()))
            image->transform().setLocalPosition(kInfoPositionRule[n - 1][k]);
        if (k < n) {
            image->setSprite(_sprOdds[k]);
            image->setNativeSize();
        }
        image->object().setActive(k < n);
    }
}

void COdds::updateOddsTransform(glm::vec3 _v3Position, glm::vec3 _v3Rotation, glm::vec3 _v3Scale) {
    engine::Transform* t = m_rtfOdds ? m_rtfOdds.get() : &transform();
    t->setLocalPosition(_v3Position);
    t->setLocalEulerAngles(_v3Rotation);
    t->setLocalScale(_v3Scale);
}

}  // namespace BonusGame04

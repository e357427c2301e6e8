#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "base/Callback.h"
#include "bonus/04/COddsInfo.h"
#include "bonus/common/TweenAnimator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace BonusGame04 {

/// One label of the odds lane: up to three piece pictures side by side over a line picture, placed, turned and
/// scaled by the lane.
class COdds : public Bonus::TweenAnimator {
public:
    static void describe(engine::Type<COdds>& type);

    /// Collects the transforms of the piece images.
    void initOdds();
    /// At once, or after `_fDelay` seconds: pieces, placement, line picture, then the callback.
    void setOdds(const SpriteList& _sprOdds, std::shared_ptr<engine::gfx::Sprite> _sprLine, glm::vec3 _v3Position,
                 glm::vec3 _v3Rotation, glm::vec3 _v3Scale, float _fDelay, base::Callback<> _uaCallback = {});
    /// Shows n pieces at the places for n; nothing changes for more pieces than the label holds.
    void setOddsInfo(const SpriteList& _sprOdds);
    void updateOddsTransform(glm::vec3 _v3Position, glm::vec3 _v3Rotation, glm::vec3 _v3Scale);

protected:
    std::vector<engine::Tween*> tweens() override { return {&m_twTimer}; }

private:
    void apply(const SpriteList& sprites, const std::shared_ptr<engine::gfx::Sprite>& line, glm::vec3 position,
               glm::vec3 rotation, glm::vec3 scale);

    engine::Ref<engine::Transform> m_rtfOdds;
    std::vector<engine::Ref<engine::Image>> m_imgAryOddsInfo;
    std::vector<engine::Ref<engine::Transform>> m_rtfAryOddsInfo;
    int m_iAryOddsInfoLength = 0;
    engine::Ref<engine::Image> m_imgOddsLine;
    engine::Tween m_twTimer;
};

}  // namespace BonusGame04

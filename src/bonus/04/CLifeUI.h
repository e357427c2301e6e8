#pragma once
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"

namespace BonusGame04 {

/// The lives counter in the corner: one picture per number of lives left.
class CLifeUI : public engine::Component {
public:
    static void describe(engine::Type<CLifeUI>& type);
    /// Nothing changes for a number without a picture.
    void setLifeUINum(int _iLife) {
        if (_iLife < 0 || _iLife >= static_cast<int>(m_sprLifeNum.size()) || !m_imgLifeNum) return;
        m_imgLifeNum->setSprite(m_sprLifeNum[_iLife].shared());
    }

private:
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprLifeNum;
    engine::Ref<engine::Image> m_imgLifeNum;
};

}  // namespace BonusGame04

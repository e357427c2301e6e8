#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "slot/show/CLineManager.h"

namespace GameService010 {

/// The pay-line layer: the 20 lines over the reels (by shown number), drawn growing after a win and faded out
/// together, with their numbers beside the reels. It dresses the lines for free games and back.
class LinePosData : public engine::Component {
public:
    static void describe(engine::Type<LinePosData>& type);

    static constexpr int kLines = 20;
    /// The points of a line (shown number 1 to 20) in the layer's units, for geometry set 0 or 1.
    static std::vector<glm::vec3> geometry(int shownNumber, int set);

    void showRoute(const std::vector<int>& numbers);
    void closeLine();
    void setLineSprite(bool isFreeGame);
    bool _bOnShowEnd() const { return m_bOnShowEnd; }

private:
    void Start() override;
    void onShowEnd();
    void onFadeOutEnd();
    engine::Task fadeLater();

    engine::Ref<slot::CLineManager> m_LineManager;
    bool m_bOnShowEnd = true;
    std::vector<engine::Ref<engine::Image>> m_imageLineNumber;
    engine::AssetRef<engine::gfx::Sprite> m_spriteNStart, m_spriteNEnd, m_spriteFStart, m_spriteFEnd;
    engine::AssetRef<engine::gfx::Sprite> m_spriteNormalLine, m_spriteFreeGameLine;
    engine::AssetRef<engine::gfx::Sprite> m_spriteNormalLight, m_spriteFreeGameLight;
    std::vector<engine::Ref<engine::Image>> m_LineStart, m_LineEnd;
    engine::Ref<engine::Object> m_LineObj;
    int m_iData = 0;
};

}  // namespace GameService010

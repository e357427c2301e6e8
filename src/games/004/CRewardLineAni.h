#pragma once
#include <memory>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"

namespace GameService004 {

/// The picture of each of the eight lines.
class CLineSpriteMgr : public engine::Component {
public:
    static void describe(engine::Type<CLineSpriteMgr>& type);
    /// The line's picture; none outside the list.
    std::shared_ptr<engine::gfx::Sprite> getRewardLine(int line) const;

private:
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprAryRewardLine;
};

/// The winning lines over the window: each winning line's picture fades in over `m_fDisplayTime` and goes.
class CRewardLineAni : public engine::Component {
public:
    static void describe(engine::Type<CRewardLineAni>& type);

    void init(const CLineSpriteMgr* pictures);
    void showRewardLines(const std::vector<int>& lines);

private:
    std::vector<engine::Ref<engine::Image>> m_imgAryRewardLines;
    float m_fDisplayTime = 2.0f;
    engine::Curve m_acLineAni = engine::Curve::linear(0, 0, 1, 1);
    glm::vec3 m_v3initPosition{0, 0, 0};
};

}  // namespace GameService004

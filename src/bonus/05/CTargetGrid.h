#pragma once
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "base/Callback.h"
#include "bonus/05/rules/CRichMapData.h"
#include "bonus/common/TweenAnimator.h"
#include "engine/anim/Curve.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace BonusGame05 {

class CAniWithCallback;

/// The reward tile over the cell the plane landed on: the cell's picture, a backing by kind and its value ("S+3",
/// "SX3"); it springs up, rings, and shrinks away.
class CTargetGrid : public Bonus::TweenAnimator {
public:
    static void describe(engine::Type<CTargetGrid>& type);

    void initGrid();
    void setGridInfo(int cell, EStarType kind, int value);
    void setGridPosition(glm::vec2 point);
    void showReward(base::Callback<> callback);
    /// A small preview of the tile over its cell, and its removal.
    void showGrid(base::Callback<> callback);
    void hideGrid(base::Callback<> callback);

protected:
    std::vector<engine::Tween*> tweens() override { return {&m_twGridAni}; }

private:
    engine::Ref<engine::Transform> m_rtfGrid;
    engine::Ref<engine::Image> m_imgBG;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprAryBG;  // By kind: ADD, MULT.
    engine::Ref<engine::Image> m_imgIcon;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprAryIcon;  // By cell.
    engine::Ref<UITools::UIModifiedCharGenerator> m_uiMCGGridValue;
    float m_fScaleTime = 0.5f;
    engine::Curve m_aniCurveReward = engine::Curve::linear(0, 0, 1, 1);
    engine::Ref<CAniWithCallback> m_aniRewardFX;
    float m_fMaxScale = 0.6666667f;
    bool m_bGridShowed = false;
    engine::Tween m_twGridAni;
    base::Callback<> m_gridAniEndCallback, m_gridRewardAniEndCallback;
};

}  // namespace BonusGame05

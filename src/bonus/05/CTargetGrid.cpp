/*
 * Scales a tile up and down over a board cell, either as the full reward or as a smaller preview.
 * The animations share m_twGridAni, so starting one stops the one before it. The reward has its
 * own end callback, while showing and hiding the preview share the other. Without a transform to
 * scale, the callback runs at once, so the caller's chain goes on.
 */
#include "bonus/05/CTargetGrid.h"

#include <string>
#include <utility>

#include "bonus/05/CAniWithCallback.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace BonusGame05 {

namespace {
constexpr float kPreviewDelay = 0.1f;
// Values are limited to a single digit.
constexpr int kMaxValue = 9;
}  // namespace

void CTargetGrid::describe(engine::Type<CTargetGrid>& type) {
    type.required("m_rtfGrid", &CTargetGrid::m_rtfGrid)
        .required("m_imgBG", &CTargetGrid::m_imgBG)
        .field("m_sprAryBG", &CTargetGrid::m_sprAryBG)
        .field("m_imgIcon", &CTargetGrid::m_imgIcon)
        .field("m_sprAryIcon", &CTargetGrid::m_sprAryIcon)
        .required("m_uiMCGGridValue", &CTargetGrid::m_uiMCGGridValue)
        .field("m_fScaleTime", &CTargetGrid::m_fScaleTime)
        .field("m_aniCurveReward", &CTargetGrid::m_aniCurveReward)
        .required("m_aniRewardFX", &CTargetGrid::m_aniRewardFX)
        .field("m_fMaxScale", &CTargetGrid::m_fMaxScale);
}

void CTargetGrid::initGrid() {
    if (!m_rtfGrid) return;
    // A scale of zero hides the tile until showReward or showGrid enlarges it.
    m_rtfGrid->setLocalScale({0, 0, 1});
    m_rtfGrid->setAnchoredPosition({0, 0});
}

void CTargetGrid::setGridInfo(int cell, EStarType kind, int value) {
    // The picture depends on the cell alone, so it is set before the value is checked. A value of
    // 10 changes the picture but leaves the backing and the text as they were.
    if (m_imgIcon && cell >= 0 && cell < static_cast<int>(m_sprAryIcon.size())) {
        m_imgIcon->setSprite(m_sprAryIcon[cell].shared());
        m_imgIcon->setNativeSize();
    }
    if (value < 0 || value > kMaxValue) return;
    const auto k = static_cast<size_t>(kind);
    if (m_imgBG && k < m_sprAryBG.size()) m_imgBG->setSprite(m_sprAryBG[k].shared());
    if (m_uiMCGGridValue) m_uiMCGGridValue->ShowWords((kind == EStarType::MULT ? "SX" : "S+") + std::to_string(value));
}

void CTargetGrid::setGridPosition(glm::vec2 point) {
    if (m_rtfGrid) m_rtfGrid->setAnchoredPosition(point);
}

void CTargetGrid::showReward(base::Callback<> callback) {
    m_gridRewardAniEndCallback = std::move(callback);
    m_twGridAni.kill();
    if (!m_rtfGrid) {
        // Emptied before the call, so a callback that starts another reward can store its own.
        std::exchange(m_gridRewardAniEndCallback, {})();
        return;
    }
    // The last phase, which reuses m_twGridAni once the growing tween has completed. With the
    // default time the tile takes 0.5 s to grow and 0.5 s to shrink, with the ring effect between.
    const auto shrink = [this] {
        m_twGridAni = engine::tween::scale(*m_rtfGrid, glm::vec3(0, 0, 1), m_fScaleTime)
                          .setEase(engine::Ease::InBack)
                          .onComplete([this] { std::exchange(m_gridRewardAniEndCallback, {})(); });
    };
    m_twGridAni = engine::tween::scale(*m_rtfGrid, glm::vec3(1, 1, 1), m_fScaleTime)
                      .setEase(m_aniCurveReward)
                      .onComplete([this, shrink] {
                          if (!m_aniRewardFX) {
                              shrink();
                              return;
                          }
                          // The shrinking waits for the ring clip to end; without the effect it
                          // follows at once.
                          m_aniRewardFX->play("CircleFX", base::Callback<>(lifetime(), shrink));
                      });
}

void CTargetGrid::showGrid(base::Callback<> callback) {
    m_gridAniEndCallback = std::move(callback);
    m_twGridAni.kill();
    m_bGridShowed = true;
    if (!m_rtfGrid) {
        std::exchange(m_gridAniEndCallback, {})();
        return;
    }
    // Stops at about two thirds of the reward's full size by default, after a delay of 0.1 s.
    m_twGridAni = engine::tween::scale(*m_rtfGrid, glm::vec3(m_fMaxScale, m_fMaxScale, 1), m_fScaleTime)
                      .setDelay(kPreviewDelay)
                      .setEase(engine::Ease::OutBack)
                      .onComplete([this] { std::exchange(m_gridAniEndCallback, {})(); });
}

void CTargetGrid::hideGrid(base::Callback<> callback) {
    // Hiding during a preview's growth replaces the callback given to showGrid, which then does
    // not run.
    m_gridAniEndCallback = std::move(callback);
    m_twGridAni.kill();
    m_bGridShowed = false;
    if (!m_rtfGrid) {
        std::exchange(m_gridAniEndCallback, {})();
        return;
    }
    // Shrinks from whatever size the tile has reached, so it can interrupt showGrid without a
    // jump.
    m_twGridAni = engine::tween::scale(*m_rtfGrid, glm::vec3(0, 0, 1), m_fScaleTime)
                      .setEase(engine::Ease::OutQuad)
                      .onComplete([this] { std::exchange(m_gridAniEndCallback, {})(); });
}

}  // namespace BonusGame05

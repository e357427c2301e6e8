#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "base/Callback.h"
#include "bonus/common/TweenAnimator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"

namespace Bonus {
class BonusSoundMgr;
}

namespace BonusGame05 {

class CAniWithCallback;

/// The board in its scroll view: zooms in on a point and out again, follows the plane, and shows the start flag.
/// Offsets are in the board's own units, clamped to how far the zoomed-in board can move either way.
class CMapView : public Bonus::TweenAnimator {
public:
    static void describe(engine::Type<CMapView>& type);

    /// Measures the move limit (the zoomed-in board's offset at a corner), then shows the whole board.
    void Init();
    void showFlagAni(base::Callback<> callback);
    void showMapZoomIn(glm::vec2 point, base::Callback<> callback);
    void showMapZoomOut(base::Callback<> callback);
    /// Scrolls so that `point` (a position on the board) is in view.
    void setMapView(glm::vec2 point);
    glm::vec2 moveLimit() const { return m_v2RectMoveLimit; }

protected:
    std::vector<engine::Tween*> tweens() override { return {&m_seqZoomInAni, &m_seqZoomOutAni}; }

private:
    glm::vec2 clamped(glm::vec2 point) const;

    engine::Ref<engine::ScrollRect> m_scrollRectMapMgr;
    engine::Ref<engine::Transform> m_rtfMap;
    engine::Ref<CAniWithCallback> m_aniFlag;
    engine::Ref<Bonus::BonusSoundMgr> m_SoundMgr;
    float m_fZoomInValue = 1.5f;
    float m_fZoomTime = 0.5f;
    glm::vec3 m_v3ZoomOutPosition{0, 40, 0};
    glm::vec2 m_v2RectMoveLimit{0, 0};
    engine::Sequence m_seqZoomInAni, m_seqZoomOutAni;
    base::Callback<> m_uaEndCallback;
};

}  // namespace BonusGame05

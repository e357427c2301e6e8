/*
 * Moves and scales the board inside its scroll view. Init must run first, since it measures the
 * limit that clamped, and through it zooming in and scrolling, depends on. showFlagAni chains the
 * rest: zoom in on the flag, play its clip, zoom out, then run the caller's callback. Zooming
 * animates the board's transform directly, while setMapView goes through the scroll view's
 * normalized positions.
 */
#include "bonus/05/CMapView.h"

#include <algorithm>
#include <utility>

#include "bonus/05/CAniWithCallback.h"
#include "bonus/BonusSoundMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace BonusGame05 {

void CMapView::describe(engine::Type<CMapView>& type) {
    type.required("m_scrollRectMapMgr", &CMapView::m_scrollRectMapMgr)
        .required("m_rtfMap", &CMapView::m_rtfMap)
        .required("m_aniFlag", &CMapView::m_aniFlag)
        .field("m_SoundMgr", &CMapView::m_SoundMgr)
        .field("m_fZoomInValue", &CMapView::m_fZoomInValue)
        .field("m_fZoomTime", &CMapView::m_fZoomTime)
        .field("m_v3ZoomOutPosition", &CMapView::m_v3ZoomOutPosition);
}

void CMapView::Init() {
    if (m_aniFlag) {
        m_aniFlag->object().setActive(false);
        // Keeps the flag's clip from running until play switches the animator on.
        if (auto* animator = m_aniFlag->object().getComponent<engine::Animator>()) animator->setEnabled(false);
    }
    engine::Transform* map = m_rtfMap.get();
    engine::ScrollRect* scroll = m_scrollRectMapMgr.get();
    if (!map || !scroll) return;
    // The canvas places and sizes itself when it is first laid out; the measure needs the real viewport now.
    if (auto* canvas = object().getComponentInParent<engine::Canvas>()) canvas->rootCanvas()->updatePlacement();
    // The limit is read off the layout: the board is zoomed in, scrolled to a corner, and its
    // offset there is taken. The full view is restored afterwards, with the same scale and
    // position that showMapZoomOut returns to.
    map->setLocalScale({m_fZoomInValue, m_fZoomInValue, 1});
    scroll->setVerticalNormalizedPosition(0);
    scroll->setHorizontalNormalizedPosition(0);
    m_v2RectMoveLimit = map->anchoredPosition();
    map->setLocalScale({1, 1, 1});
    map->setLocalPosition(m_v3ZoomOutPosition);
}

glm::vec2 CMapView::clamped(glm::vec2 point) const {
    // The corner offset may be negative on either axis, and std::clamp needs its lower bound not
    // above its upper one. With a limit of (-400, -300), the point (500, -100) becomes (400,
    // -100).
    const glm::vec2 limit = glm::abs(m_v2RectMoveLimit);
    return {std::clamp(point.x, -limit.x, limit.x), std::clamp(point.y, -limit.y, limit.y)};
}

void CMapView::showFlagAni(base::Callback<> callback) {
    m_uaEndCallback = std::move(callback);
    // Without a flag the zoom goes to the board's origin, and the view still zooms out and calls
    // back.
    const glm::vec3 at = m_aniFlag ? m_aniFlag->transform().localPosition() : glm::vec3(0);
    showMapZoomIn({at.x, at.y}, base::Callback<>(lifetime(), [this] {
                      if (m_SoundMgr) m_SoundMgr->playSound("ngStart", false, false, 1);
                      if (!m_aniFlag) {
                          showMapZoomOut(std::exchange(m_uaEndCallback, {}));
                          return;
                      }
                      m_aniFlag->object().setActive(true);
                      m_aniFlag->play("Flag", base::Callback<>(lifetime(), [this] {
                                          // The callback waits in the member through zoom and
                                          // clip, and is taken out as it is handed to the last
                                          // step.
                                          showMapZoomOut(std::exchange(m_uaEndCallback, {}));
                                      }));
                  }));
}

void CMapView::showMapZoomIn(glm::vec2 point, base::Callback<> callback) {
    engine::Transform* map = m_rtfMap.get();
    if (!map) {
        callback();
        return;
    }
    // The board moves opposite to the point to bring it towards the middle: (400, -100) gives an
    // offset of (-400, 100).
    const glm::vec2 to = -clamped(point);
    m_seqZoomInAni.kill();
    m_seqZoomInAni = engine::tween::sequence(*this);
    // Scale and offset run side by side over the same time, so the callback comes once, after
    // both.
    m_seqZoomInAni.append(engine::tween::scale(*map, glm::vec3(m_fZoomInValue, m_fZoomInValue, 1), m_fZoomTime))
        .join(engine::tween::moveLocal(*map, glm::vec3(to, 0), m_fZoomTime))
        .appendCallback([callback = std::move(callback)] { callback(); });
}

void CMapView::showMapZoomOut(base::Callback<> callback) {
    engine::Transform* map = m_rtfMap.get();
    if (!map) {
        callback();
        return;
    }
    m_seqZoomOutAni.kill();
    m_seqZoomOutAni = engine::tween::sequence(*this);
    m_seqZoomOutAni.append(engine::tween::scale(*map, glm::vec3(1, 1, 1), m_fZoomTime))
        .join(engine::tween::moveLocal(*map, m_v3ZoomOutPosition, m_fZoomTime))
        .appendCallback([callback = std::move(callback)] { callback(); });
}

void CMapView::setMapView(glm::vec2 point) {
    engine::ScrollRect* scroll = m_scrollRectMapMgr.get();
    const glm::vec2 limit = glm::abs(m_v2RectMoveLimit);
    // A board no larger than the view cannot scroll on that axis.
    if (!scroll || limit.x <= 0 || limit.y <= 0) return;
    // Maps the range from -limit to limit onto 0 to 1. With a limit of 400, a point at 200 gives
    // (200 + 400) * 0.5 / 400 = 0.75, and the origin gives 0.5. Both limits are above 0 here, so
    // the division is defined.
    const glm::vec2 n = (clamped(point) + limit) * 0.5f / limit;
    scroll->setHorizontalNormalizedPosition(n.x);
    scroll->setVerticalNormalizedPosition(n.y);
}

}  // namespace BonusGame05

/*
 * Draws pay lines through the line drawer and lights their number markers. setLines must come
 * before showLine, since it fills the drawer and sets the counts that split entries into left and
 * right. When the drawer reports all lines shown, a task waits and starts the fade; the drawer's
 * fade-out callback then darkens the markers. clear cuts that chain short at any point.
 */
#include "games/common/LineLayer.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "slot/reels/SpriteAnim.h"
#include "slot/show/CLineManager.h"

namespace GameCommon {

void LineLayer::describe(engine::Type<LineLayer>& type) {
    type.field("m_LineManager", &LineLayer::m_LineManager)
        .field("m_imageLineNumber", &LineLayer::m_imageLineNumber)
        .field("m_SprLeftTail", &LineLayer::m_SprLeftTail)
        .field("m_SprLeftArrow", &LineLayer::m_SprLeftArrow)
        .field("m_SprLeftBody", &LineLayer::m_SprLeftBody)
        .field("m_SprRightTail", &LineLayer::m_SprRightTail)
        .field("m_SprRightArrow", &LineLayer::m_SprRightArrow)
        .field("m_SprRightBody", &LineLayer::m_SprRightBody)
        .field("m_SpriteAni", &LineLayer::m_SpriteAni)
        .field("m_bRunAni", &LineLayer::m_bRunAni)
        .field("m_fFadeTime", &LineLayer::m_fFadeTime)
        .field("m_fMarkerSlowSpeed", &LineLayer::m_fMarkerSlowSpeed)
        .field("m_bMarkerObjects", &LineLayer::m_bMarkerObjects);
}

void LineLayer::Awake() {
    // Only an unset animator is searched for, so one named in the scene wins.
    if (!m_SpriteAni) m_SpriteAni = world().findObjectOfType<slot::SpriteAnim>();
    markersOff();
}

void LineLayer::setLines(const std::vector<std::vector<glm::vec3>>& polylines, int lines) {
    m_iLines = lines;
    m_iEntries = static_cast<int>(polylines.size());
    if (!m_LineManager || m_iEntries == 0) {
        m_bShowLine = false;
        return;
    }
    // Lines are added in entry order because showLine later addresses the drawer by the same
    // index.
    for (const auto& points : polylines) m_LineManager->addLine(points, 0);
    // The drawer's callbacks hold a Ref rather than a bare this, so a call after the layer has
    // gone does nothing.
    m_LineManager->SetDelegateShowAllLineEnd([self = engine::Ref<LineLayer>(this)] {
        if (self) self->onShowEnd();
    });
    m_LineManager->SetDelegateShowAllFadeOutEnd([self = engine::Ref<LineLayer>(this)] {
        if (self) self->onFadeOutEnd();
    });
}

void LineLayer::showLine(int entry) {
    if (!m_bShowLine || !m_LineManager || entry < 0 || entry >= m_iEntries) return;
    // With 20 lines, entry 3 runs from the left and entry 23 is the same line from the right; both
    // light markers 3 and 23.
    const bool fromLeft = entry < m_iLines;
    const auto picture = [](engine::Object* go, const engine::AssetRef<engine::gfx::Sprite>& sprite) {
        // An unset sprite leaves the drawer's own picture in place.
        if (!go || !sprite) return;
        if (auto* image = go->getComponentInChildren<engine::Image>(true)) image->setSprite(sprite.shared());
    };
    picture(m_LineManager->GetLineStartSceneObject(entry), fromLeft ? m_SprLeftTail : m_SprRightTail);
    picture(m_LineManager->GetLineEndSceneObject(entry), fromLeft ? m_SprLeftArrow : m_SprRightArrow);
    if (const auto& body = fromLeft ? m_SprLeftBody : m_SprRightBody)
        m_LineManager->setChangeLineSprite(body.shared(), entry);
    if (m_bRunAni)
        m_LineManager->RunLineAnimation(entry);
    else
        m_LineManager->RunLine(entry);
    // Guards the modulo below against division by zero.
    if (m_iLines <= 0) return;
    for (int marker : {entry % m_iLines, entry % m_iLines + m_iLines}) {
        // A scene may list fewer markers than twice the lines; the absent ones are skipped.
        if (marker >= static_cast<int>(m_imageLineNumber.size())) continue;
        engine::Image* image = m_imageLineNumber[size_t(marker)].get();
        if (!image) continue;
        image->setEnabled(true);
        if (m_bMarkerObjects) image->object().setActive(true);
        if (m_SpriteAni && !m_SprNumEffect.empty()) {
            // The marker may still be playing for an earlier line, so it is stopped before the
            // frames start again.
            m_SpriteAni->Stop(image, false);
            m_SpriteAni->PlayOnce(image, m_SprNumEffect, m_fMarkerSlowSpeed, true, true, {});
        }
    }
}

void LineLayer::onShowEnd() {
    // A repeated end call during the wait neither restarts it nor queues a second fade.
    if (m_fade.running()) return;
    m_fade = startTask(fadeAfterWait());
}

engine::Task LineLayer::fadeAfterWait() {
    co_await engine::seconds(m_fFadeTime);
    // The drawer is tested again because it may have gone during the wait.
    if (m_LineManager) m_LineManager->FadeOut(10, 0.1f, 0.03f);
}

void LineLayer::onFadeOutEnd() {
    markersOff();
}

void LineLayer::markersOff() {
    for (auto& image : m_imageLineNumber) {
        if (!image) continue;
        if (m_SpriteAni) m_SpriteAni->Stop(image.get(), true);
        image->setEnabled(false);
        if (m_bMarkerObjects) image->object().setActive(false);
    }
}

void LineLayer::clear() {
    // The waiting fade is stopped first; otherwise it could fire later and fade lines drawn after
    // this call.
    stopTask(m_fade);
    if (m_LineManager) m_LineManager->ShowLineActiveFalse();
    markersOff();
}

}  // namespace GameCommon

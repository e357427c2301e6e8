/*
 * Shows winning lines by fading their images with a tween. The line number indexes both the
 * picture list and the images, so the two must keep the same order. init gives the images their
 * pictures and hides them; showRewardLines then wakes the winning ones, and each is hidden again
 * when its tween completes.
 */
#include "games/004/CRewardLineAni.h"

#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace GameService004 {

void CLineSpriteMgr::describe(engine::Type<CLineSpriteMgr>& type) {
    type.field("m_sprAryRewardLine", &CLineSpriteMgr::m_sprAryRewardLine);
}

std::shared_ptr<engine::gfx::Sprite> CLineSpriteMgr::getRewardLine(int line) const {
    if (line < 0 || line >= static_cast<int>(m_sprAryRewardLine.size())) return nullptr;
    return m_sprAryRewardLine[line].shared();
}

void CRewardLineAni::describe(engine::Type<CRewardLineAni>& type) {
    type.field("m_imgAryRewardLines", &CRewardLineAni::m_imgAryRewardLines)
        .field("m_fDisplayTime", &CRewardLineAni::m_fDisplayTime)
        .field("m_acLineAni", &CRewardLineAni::m_acLineAni)
        .field("m_v3initPosition", &CRewardLineAni::m_v3initPosition);
}

void CRewardLineAni::init(const CLineSpriteMgr* pictures) {
    engine::placeAt(object(), m_v3initPosition);
    for (size_t line = 0; line < m_imgAryRewardLines.size(); ++line) {
        engine::Image* image = m_imgAryRewardLines[line].get();
        if (!image) continue;
        // An image keeps the sprite it already has when there is no picture for its line.
        if (pictures)
            if (auto sprite = pictures->getRewardLine(static_cast<int>(line))) image->setSprite(sprite);
        image->object().setActive(false);
    }
}

void CRewardLineAni::showRewardLines(const std::vector<int>& lines) {
    for (const int line : lines) {
        if (line < 0 || line >= static_cast<int>(m_imgAryRewardLines.size())) continue;
        engine::Ref<engine::Image> image = m_imgAryRewardLines[line];
        if (!image) continue;
        // Alpha goes to 0 before the image is activated, so that it does not flash at full
        // strength ahead of the fade.
        image->setColor({1, 1, 1, 0});
        image->object().setActive(true);
        // The image may be gone before the tween ends, so both callbacks hold a Ref and test it on
        // each call.
        engine::tween::value(*this, 0.0f, 1.0f, m_fDisplayTime, [image, curve = m_acLineAni](float t) {
            if (image) image->setColor({1, 1, 1, curve.evaluate(t)});
        }).onComplete([image] {
            if (image) image->object().setActive(false);
        });
    }
}

}  // namespace GameService004

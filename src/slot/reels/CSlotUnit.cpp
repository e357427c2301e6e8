/*
 * Gives a reel cell its picture: init finds the image and keeps its own copies of both sprite
 * lists, and setIcon then swaps pictures by symbol index. Without an image, setIcon and setEnable
 * change nothing.
 */
#include "slot/reels/CSlotUnit.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace slot {

void CSlotUnit::describe(engine::Type<CSlotUnit>& type) {
    type.field("m_Image", &CSlotUnit::m_Image);
}

void CSlotUnit::init(int iWidth, int iHeight, const SpriteList& arySprite, const SpriteList& aryBlurSprite) {
    if (!m_Image) m_Image = object().getComponent<engine::Image>();
    m_Trans = &transform();
    m_iWidth = iWidth;
    m_iHeight = iHeight;
    m_arySprite = arySprite;
    m_aryBlurSprite = aryBlurSprite;
    if (engine::Image* image = m_Image.get()) {
        image->transform().setRect(true);
        image->transform().setSizeDelta({float(iWidth), float(iHeight)});
    }
    // Comes last because setIcon reads the lists stored above; with fewer than three sprites the
    // index is recorded but no picture is set.
    setIcon(2, false);
}

void CSlotUnit::setIcon(int index, bool _bBlur) {
    engine::Image* image = m_Image.get();
    if (!image) return;
    m_iIconIndex = index;
    if (index < 0 || index >= static_cast<int>(m_arySprite.size())) return;
    if (!_bBlur) {
        image->setSprite(m_arySprite[index]);
        image->setNativeSize();
    } else if (index < static_cast<int>(m_aryBlurSprite.size())) {
        // The image keeps its current size here; only the sharp picture resets it.
        image->setSprite(m_aryBlurSprite[index]);
    }
}

void CSlotUnit::setEnable(bool flag) {
    if (engine::Image* image = m_Image.get()) image->setEnabled(flag);
}

}  // namespace slot

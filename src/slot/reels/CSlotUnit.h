#pragma once
#include <memory>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"

namespace slot {

using SpriteList = std::vector<std::shared_ptr<engine::gfx::Sprite>>;

/// One symbol cell of a reel: an image that shows a symbol's picture, or its blurred picture while the reel runs.
/// Games derive their cells from it to add pictures and effects of their own.
class CSlotUnit : public engine::Component {
public:
    static void describe(engine::Type<CSlotUnit>& type);

    /// Takes the object's image, sizes it to the cell and shows symbol 2.
    void init(int iWidth, int iHeight, const SpriteList& arySprite, const SpriteList& aryBlurSprite);
    /// Records the symbol (even out of range); shows its picture at natural size, or its blurred picture when the
    /// blurred list holds it.
    virtual void setIcon(int index, bool _bBlur);
    int getIconIndex() const { return m_iIconIndex; }
    void setEnable(bool flag);
    engine::Transform* _Trans() const { return m_Trans; }

protected:
    engine::Ref<engine::Image> m_Image;
    int m_iIconIndex = 0;
    SpriteList m_arySprite;
    SpriteList m_aryBlurSprite;
    // Texture arrays for derived cells; the base never fills them.
    SpriteList m_aryTexture;
    SpriteList m_aryBlurTexture;

private:
    engine::Transform* m_Trans = nullptr;
    int m_iWidth = 0;
    int m_iHeight = 0;
};

}  // namespace slot

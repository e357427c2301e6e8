#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "ui/dialog/CGenerallyDialogView.h"

namespace engine {
class Button;
class Canvas;
class Image;
}  // namespace engine

namespace Vip {

/// The VIP level-up dialog ("preVipLevelUp"): the old level gives way to the new one; a press anywhere closes it
/// once its animation has ended. A level that did not rise, or has no picture, closes it at once.
class CVipLevelUp : public ui::CGenerallyDialogView {
public:
    static void describe(engine::Type<CVipLevelUp>& type);
    static inline uint8_t g_OldLevel = 0;

    /// The animation's end event.
    void OnLevelUpEnd();
    void OnClickCloseBK();
    bool canClose() const { return m_bCanClose; }
    engine::Animator* animator() const { return m_aniLevelUp.get(); }
    const std::vector<engine::Ref<engine::Canvas>>& canvases() const { return m_Canvas; }
    /// Whether a rise from `oldLevel` to `newLevel` can be shown with `sprites` level pictures.
    static bool showable(uint32_t oldLevel, uint32_t newLevel, size_t sprites) {
        return oldLevel < newLevel && newLevel < sprites;
    }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Image> imgVipNew;
    engine::Ref<engine::Image> imgVipOld;
    engine::Ref<engine::Image> imgVipNum;
    engine::Ref<engine::Button> m_btnCloseBk;
    engine::Ref<engine::Animator> m_aniLevelUp;
    std::vector<engine::Ref<engine::Canvas>> m_Canvas;  // drawn by the lobby's camera, in the machines too
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_spVipLevel;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_spVipNum;
    bool m_bCanClose = false;
};

}  // namespace Vip

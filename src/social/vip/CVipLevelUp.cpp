#include "social/vip/CVipLevelUp.h"

#include "base/Log.h"
#include "core/player/CPlayerMgr.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/Hooks.h"
#include "ui/dialog/AnimationEndCallBack.h"
#include "ui/loading/UILoading.h"

namespace Vip {

void CVipLevelUp::describe(engine::Type<CVipLevelUp>& type) {
    type.base<ui::CGenerallyDialogView>()
        .required("imgVipNew", &CVipLevelUp::imgVipNew)
        .required("imgVipOld", &CVipLevelUp::imgVipOld)
        .field("imgVipNum", &CVipLevelUp::imgVipNum)
        .required("m_btnCloseBk", &CVipLevelUp::m_btnCloseBk)
        .required("m_aniLevelUp", &CVipLevelUp::m_aniLevelUp)
        .field("m_Canvas", &CVipLevelUp::m_Canvas)
        .field("m_spVipLevel", &CVipLevelUp::m_spVipLevel)
        .field("m_spVipNum", &CVipLevelUp::m_spVipNum);
}

void CVipLevelUp::Awake() {
    ui::CGenerallyDialogView::Awake();
    m_btnCloseBk->onClick().addListener(base::Callback<>::member(this, &CVipLevelUp::OnClickCloseBK));
    if (engine::Component* camera = ui::hooks().lobbyCamera())
        for (const auto& canvas : m_Canvas)
            if (canvas) {
                canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
                canvas->setWorldCamera(camera);
            }
    // The rise stays out of sight (and silent) until the set-up finds one to show.
    m_aniLevelUp->object().setActive(false);
    // The clip's end event reaches the dialog through the relay on the animated object.
    if (auto* relay = m_aniLevelUp->object().getComponent<ui::AnimationEndCallBack>()) {
        engine::Ref<CVipLevelUp> self(this);
        relay->setEndCallBack(
            [self] {
                if (self) self->OnLevelUpEnd();
            },
            nullptr);
    }
}

void CVipLevelUp::Start() {
    const uint32_t now = core::CPlayerMgr::instance()._VipLv();
    const uint32_t old = g_OldLevel;
    if (!showable(old, now, m_spVipLevel.size())) {
        // Nothing to celebrate: the dialog's record must not keep the queue and the overlay waiting.
        base::log::info("VipLevel 設定 錯誤 {} -> {}", old, now);
        ui::UILoading::Cancel();
        setCloseDialog();
        return;
    }
    imgVipNew->setSprite(m_spVipLevel[now].shared());
    imgVipOld->setSprite(m_spVipLevel[old].shared());
    if (imgVipNum && now < m_spVipNum.size()) imgVipNum->setSprite(m_spVipNum[now].shared());
    startShowDialog();
    m_aniLevelUp->setEnabled(true);
    m_aniLevelUp->object().setActive(true);
}

void CVipLevelUp::OnLevelUpEnd() {
    m_bCanClose = true;
    // The animator stops where the clip ended: the new badge stays on screen until the press.
    m_aniLevelUp->setEnabled(false);
}

void CVipLevelUp::OnClickCloseBK() {
    if (!m_bCanClose) return;
    m_btnCloseBk->setInteractable(false);
    setCloseDialog();
}

}  // namespace Vip

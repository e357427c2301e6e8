/*
 * Turns presses and drags on a carousel entry into calls on the ring, and shows on a card whether
 * it is centred. Presses reach the ring through its static instance, drags through the reference
 * the ring writes into each drag component when it lays out. The ring answers through
 * SetSelectState.
 */
#include "lobby/carousel/EnhanceItem.h"

#include "core/messages/CMessageLibrary.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "lobby/carousel/EnhanceScrollView.h"
#include "ui/msgbox/UIMsgBox.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace Lobby {

void EnhanceItem::describe(engine::Type<EnhanceItem>& type) {
    type.method("OnClickEnhanceItem", &EnhanceItem::OnClickEnhanceItem);
}

void EnhanceItem::Awake() {
    // Set before OnWake, so an override can already use it.
    mTrs = transform();
    OnWake();
}

void EnhanceItem::OnClickEnhanceItem() {
    if (EnhanceScrollView* ring = EnhanceScrollView::GetInstance()) ring->SetHorizontalTargetItemIndex(this);
}

void EnhanceCard::describe(engine::Type<EnhanceCard>& type) {
    type.base<EnhanceItem>()
        .field("m_fSideScale", &EnhanceCard::m_fSideScale)
        .field("m_fSideAlpha", &EnhanceCard::m_fSideAlpha)
        .field("m_fSeconds", &EnhanceCard::m_fSeconds)
        .field("m_iNote", &EnhanceCard::m_iNote);
}

void EnhanceCard::OnClickEnhanceItem() {
    const EnhanceScrollView* ring = EnhanceScrollView::GetInstance();
    // The box needs a card at rest in the middle and a positive note. Otherwise the base handles
    // the press, and the ring ignores it if this card is centred or a turn is running.
    if (!ring || ring->curCenterItem.get() != this || !ring->canChangeItem || m_iNote <= 0) {
        EnhanceItem::OnClickEnhanceItem();
        return;
    }
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_BUTTON);
    ui::UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(m_iNote));
}

void EnhanceCard::SetSelectState(bool isCenter) {
    // Stop the tweens of the previous state first, so an old one cannot write against the new one.
    m_scale.kill();
    m_fade.kill();
    m_scale =
        engine::tween::scale(transform(), isCenter ? 1.0f : m_fSideScale, m_fSeconds).setEase(engine::Ease::OutBack);
    if (auto* group = object().getComponent<engine::CanvasGroup>()) {
        // The tween may outlive the group, so the lambdas hold a Ref and test it. A card without a
        // group only scales.
        engine::Ref<engine::CanvasGroup> ref(group);
        m_fade = engine::tween::to(
            *this, [ref] { return ref ? ref->alpha() : 1.0f; },
            [ref](float a) {
                if (ref) ref->setAlpha(a);
            },
            isCenter ? 1.0f : m_fSideAlpha, m_fSeconds);
    }
}

void UDragEnhanceView::describe(engine::Type<UDragEnhanceView>& type) {
    type.field("enhanceScrollView", &UDragEnhanceView::enhanceScrollView);
}

void UDragEnhanceView::OnDrag(engine::PointerEventData& data) {
    if (enhanceScrollView) enhanceScrollView->OnDragEnhanceViewMove(data.delta);
}

void UDragEnhanceView::OnEndDrag(engine::PointerEventData&) {
    if (enhanceScrollView) enhanceScrollView->OnDragEnhanceViewEnd();
}

}  // namespace Lobby

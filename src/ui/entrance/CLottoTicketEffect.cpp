/*
 * Starts a ticket animation by activating the animator's object and passes an end callback on to a
 * relay component. Nothing in this class switches the object off again.
 */
#include "ui/entrance/CLottoTicketEffect.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "ui/dialog/AnimationEndCallBack.h"

namespace ui {

void CLottoTicketEffect::describe(engine::Type<CLottoTicketEffect>& type) {
    type.required("m_lottoTicket", &CLottoTicketEffect::m_lottoTicket)
        .field("m_aniEndCallback", &CLottoTicketEffect::m_aniEndCallback)
        .method("PlayLottoTicketCollect", &CLottoTicketEffect::PlayLottoTicketCollect);
}

void CLottoTicketEffect::PlayLottoTicketCollect() {
    if (engine::Animator* animator = m_lottoTicket.get()) animator->object().setActive(true);
}

void CLottoTicketEffect::AddEventLottoTicketAniEnd(std::function<void()> end) {
    // Without a relay the callback is dropped and never runs, so a caller gets no end notice.
    if (AnimationEndCallBack* relay = m_aniEndCallback.get()) relay->setEndCallBack(std::move(end), nullptr);
}

}  // namespace ui

/*
 * Shows the ticket count and switches an effect by it. Each refresh, the first one from Start,
 * reads the count from CPlayerMgr, writes it as sprite text and asks CLottoEffect to run when it
 * is above zero. CLottoEffect hands its animator and the particle systems gathered in Awake to
 * switchLoopedEffect.
 */
#include "ui/entrance/CLottoEntrance.h"

#include "base/NumberFormat.h"
#include "core/player/CPlayerMgr.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "ui/effects/LoopedEffect.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace ui {

void CLottoEffect::describe(engine::Type<CLottoEffect>& type) {
    type.required("m_lotto", &CLottoEffect::m_lotto);
}

void CLottoEffect::Awake() {
    // Emptied first, so that a second run cannot list a system twice.
    m_aryLottoPaticle.clear();
    // The search starts at the animator's object, not this one; systems added later are not in the
    // list.
    if (engine::Animator* animator = m_lotto.get())
        for (engine::ParticleSystem* particles :
             animator->object().getComponentsInChildren<engine::ParticleSystem>(true))
            m_aryLottoPaticle.emplace_back(particles);
}

void CLottoEffect::setOpenLottoEffect(bool open) {
    switchLoopedEffect(m_lotto.get(), m_aryLottoPaticle, open);
}

void CLottoEntrance::describe(engine::Type<CLottoEntrance>& type) {
    type.field("m_btnLotto", &CLottoEntrance::m_btnLotto)
        .required("m_charGenerator", &CLottoEntrance::m_charGenerator)
        .field("m_effect", &CLottoEntrance::m_effect)
        .method("refresh", &CLottoEntrance::refresh);
}

void CLottoEntrance::refresh() {
    const uint16_t tickets = core::CPlayerMgr::instance()._iLotteryTicket();
    if (UITools::UIModifiedCharGenerator* text = m_charGenerator.get())
        text->ShowWords(base::formatNumber(static_cast<uint64_t>(tickets), "N0"));
    if (CLottoEffect* effect = m_effect.get()) effect->setOpenLottoEffect(tickets > 0);
}

}  // namespace ui

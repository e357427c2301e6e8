/*
 * Plays the effect over a winning or bonus cell, in two kinds that share one clip starter. Each
 * path out of playFX has to lead to endIconFX, at once or from a callback, because whoever started
 * the effect waits for its end. The animated kind also hides the cell it covers and has to bring
 * it back first.
 */
#include "games/004/CShineIconFx.h"

#include <fmt/format.h>

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "games/004/CSlotUnit.h"
#include "games/004/rules/Symbols.h"

namespace GameService004 {

namespace {

/// Plays a state of the effect's clip player; false when there is nothing to play, so the effect ends at once.
bool playClip(ui::CAniWithCallback* player, const std::string& state, std::function<void()> end) {
    // On false, end has not been called and will not be, so the caller must finish the effect
    // itself.
    if (!player || state.empty()) return false;
    auto* animator = player->object().getComponent<engine::Animator>();
    if (!animator || !animator->hasState(state)) return false;
    player->play(state, std::move(end));
    return true;
}

// Clip names indexed by symbol number, shared by the CAniIconFX objects and filled by the first
// initFX that finds the list empty.
std::vector<std::string> g_aniFxNames;

}  // namespace

// ---- The shining effect ----

void CShineIconFx::describe(engine::Type<CShineIconFx>& type) {
    type.required("m_imgBonusFX", &CShineIconFx::m_imgBonusFX).required("m_IconAni", &CShineIconFx::m_IconAni);
}

void CShineIconFx::initFX() {
    transform().setLocalScale({1, 1, 1});
    if (m_imgBonusFX) m_imgBonusFX->object().setActive(false);
}

void CShineIconFx::stopFX(int) {
    if (m_imgBonusFX) {
        m_imgBonusFX->setColor({1, 1, 1, 0});
        m_imgBonusFX->object().setActive(false);
    }
}

void CShineIconFx::playFX(int, int symbol) {
    // The end may arrive after this effect is destroyed, so the callback holds a Ref and tests it.
    engine::Ref<CShineIconFx> self(this);
    const auto done = [self] {
        if (self) self->endIconFX();
    };
    if (symbol != kBonus) {
        if (CSlotUnit* shown = cell())
            shown->showIconFX(done);
        else
            endIconFX();
        return;
    }
    if (m_imgBonusFX) {
        m_imgBonusFX->setColor({1, 1, 1, 0});
        m_imgBonusFX->object().setActive(true);
    }
    if (!playClip(m_IconAni.get(), kBonusState, done)) endIconFX();
}

// ---- The animated effect ----

void CAniIconFX::describe(engine::Type<CAniIconFX>& type) {
    type.required("m_imgIconFX", &CAniIconFX::m_imgIconFX).required("m_IconAni", &CAniIconFX::m_IconAni);
}

const std::vector<std::string>& CAniIconFX::ANI_FX_NAME() {
    return g_aniFxNames;
}

void CAniIconFX::initFX() {
    transform().setLocalScale({1, 1, 1});
    if (m_imgIconFX) m_imgIconFX->object().setActive(false);
    if (!g_aniFxNames.empty()) return;
    // The empty name at index 0 keeps index and symbol number equal: symbol 1 finds IconFX_01.
    g_aniFxNames.emplace_back();
    for (int s = kFirstSymbol; s < kBonus; ++s) g_aniFxNames.push_back(fmt::format("IconFX_{:02}", s));
    g_aniFxNames.emplace_back(CShineIconFx::kBonusState);
}

void CAniIconFX::OnDestroy() {
    g_aniFxNames.clear();
}

void CAniIconFX::stopFX(int) {
    if (m_imgIconFX) m_imgIconFX->object().setActive(false);
    // The cell is taken out of m_IconUnit as it is shown, so a second stop finds nothing to show.
    if (CSlotUnit* cell = std::exchange(m_IconUnit, nullptr).get()) cell->object().setActive(true);
}

void CAniIconFX::playFX(int, int symbol) {
    CSlotUnit* shown = cell();
    if (!shown) {
        endIconFX();
        return;
    }
    if (m_imgIconFX) {
        m_imgIconFX->setSprite(shown->getIcon());
        m_imgIconFX->object().setActive(true);
    }
    shown->object().setActive(false);
    // A symbol outside the table gets an empty name, which playClip refuses, so finish brings the
    // cell back at once.
    const std::string state = symbol >= 0 && symbol < static_cast<int>(g_aniFxNames.size()) ? g_aniFxNames[symbol] : "";
    engine::Ref<CAniIconFX> self(this);
    if (!playClip(m_IconAni.get(), state, [self] {
            if (self) self->finish();
        }))
        finish();
}

void CAniIconFX::finish() {
    // The cell must be visible again before the effect ends; stopFX ignores its position argument.
    stopFX(kPosition);
    endIconFX();
}

}  // namespace GameService004

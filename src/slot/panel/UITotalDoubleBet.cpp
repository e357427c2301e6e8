/*
 * Keeps a left and a right bet in the core's optional vector and writes their sum back as the
 * core's bet after each press. Both buttons run bettingRules() with the roles of the parts
 * swapped. SetTextBetMoney() does more than show text: it creates the parts when there are none,
 * and the other methods rely on that. The buttons' look is copied from the game's own buttons and
 * does not depend on the core.
 */
#include "slot/panel/UITotalDoubleBet.h"

#include "base/NumberFormat.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "slot/core/CGameControlResources.h"
#include "slot/core/CGameControlStructure.h"
#include "slot/panel/CBetBtns.h"
#include "slot/panel/UITotalBet.h"
#include "slot/show/CButtonClick.h"
#include "ui/sound/SoundPlayer.h"

namespace slot {

namespace {

/// `own` in the look of `from`: place and size, the picture of every state and its colour, and its label's words,
/// colours and place.
void restyle(engine::Button* own, const engine::Button* from) {
    if (!own || !from) return;
    own->transform().setAnchoredPosition(from->transform().anchoredPosition());
    own->transform().setSizeDelta(from->transform().sizeDelta());
    auto* image = dynamic_cast<engine::Image*>(own->targetGraphic());
    const auto* look = dynamic_cast<const engine::Image*>(from->targetGraphic());
    if (image && look) {
        // Takes the source button's normal sprite, not whatever its image holds at the moment.
        image->setSprite(from->normalSprite());
        image->setType(look->imageType());
        image->setColor(look->color());
    }
    own->setStateSprites(from->highlightedSprite(), from->pressedSprite(), from->disabledSprite());
    auto* label = own->object().getComponentInChildren<engine::Text>(true);
    const auto* words = from->object().getComponentInChildren<engine::Text>(true);
    if (label && words) {
        label->transform().setAnchoredPosition(words->transform().anchoredPosition());
        label->transform().setSizeDelta(words->transform().sizeDelta());
        label->setText(words->text());
        label->setColor(words->color());
        label->setOutline(words->outlineWidth(), words->outlineColor());
    }
}

}  // namespace

void UITotalDoubleBet::describe(engine::Type<UITotalDoubleBet>& type) {
    type.required("m_btnBetLift", &UITotalDoubleBet::m_btnBetLift)
        .required("m_btnBetRight", &UITotalDoubleBet::m_btnBetRight)
        .field("m_imageTotalBetTitle", &UITotalDoubleBet::m_imageTotalBetTitle)
        .required("m_chargeneratorBetMoney", &UITotalDoubleBet::m_chargeneratorBetMoney)
        .method("runLeft", &UITotalDoubleBet::runLeft)
        .method("runRight", &UITotalDoubleBet::runRight);
}

void UITotalDoubleBet::init(CGameControlStructure& core) {
    m_gamecontrolstructure = &core;
    m_buttonclick = &object().addComponent<CButtonClick>();
    wireBetStep(*m_buttonclick, m_btnBetLift.get(), *this, &UITotalDoubleBet::runLeft);
    wireBetStep(*m_buttonclick, m_btnBetRight.get(), *this, &UITotalDoubleBet::runRight);
    m_audioclipIncvrease = CGameControlResources::getSound(CGameControlResources::SOUND_ADD);
    m_audioclipIncvreaseEnd = CGameControlResources::getSound(CGameControlResources::SOUND_CANCEL);
    SetTextBetMoney();
}

// A missing button on either side is skipped by restyle(), so one side can be dressed without the
// other.
void UITotalDoubleBet::instantiateDoubleBet(engine::Object* _go) {
    const IDoubleBet* buttons = _go ? _go->getComponent<IDoubleBet>() : nullptr;
    if (!buttons) return;
    restyle(m_btnBetLift.get(), buttons->_btnLeft());
    restyle(m_btnBetRight.get(), buttons->_btnRight());
    if (const engine::Transform* bg = buttons->_recttfBg()) transform().setSizeDelta(bg->sizeDelta());
}

void UITotalDoubleBet::SetTextBetMoney() {
    auto* core = m_gamecontrolstructure.get();
    if (!core) return;
    const auto& parts = core->_iArrBetMoney();
    // No usable pair yet: the current bet is split evenly, so 100 becomes 50 / 50. Integer
    // division drops an odd unit.
    if (!parts || parts->size() != 2) {
        const int32_t half = core->_iBetMoney() / 2;
        core->_iArrBetMoney(std::vector<int32_t>{half, half});
    }
    // A total of zero is possible here, because a part cycles back to 0.
    core->setSpinGameState(core->_iBetMoney() == 0);
    // Read again, since the pair may just have been created above.
    const auto& now = *core->_iArrBetMoney();
    if (m_chargeneratorBetMoney) {
        m_chargeneratorBetMoney->ShowWords(base::formatNumber(int64_t(now[0]), "N0") + " / " +
                                           base::formatNumber(int64_t(now[1]), "N0"));
    }
}

void UITotalDoubleBet::reset() {
    if (!m_gamecontrolstructure) return;
    // Dropping the pair makes SetTextBetMoney() split the unchanged total anew: 700 / 300 becomes
    // 500 / 500.
    m_gamecontrolstructure->_iArrBetMoney(std::nullopt);
    SetTextBetMoney();
}

// No limits are checked, unlike with the single bet: a part at the largest bet goes back to 0 on
// the next press, so both buttons stay useful.
void UITotalDoubleBet::setGameState(bool bRunning) {
    if (m_btnBetLift) m_btnBetLift->setInteractable(!bRunning);
    if (m_btnBetRight) m_btnBetRight->setInteractable(!bRunning);
}

void UITotalDoubleBet::setFreeSpinMode(bool bOpen) {
    showBetTitle(m_imageTotalBetTitle.get(), bOpen);
}

// The caller must have checked the core and stored the parts, as the text is rebuilt from them.
void UITotalDoubleBet::setTotal(int32_t total) {
    m_gamecontrolstructure->_iBetMoney(total);
    SetTextBetMoney();
}

// Raises the pressed part (major) by one step and takes the excess over the largest bet from the
// other (minor). With limits 300 to 1000 and a step of 100, 600 / 400 becomes 700 / 300 on a left
// press. The next left press gives 800 / 300, lowers the right part to 200, and drops it to 0
// because it is under 300.
void UITotalDoubleBet::bettingRules(size_t major, size_t minor) {
    auto* core = m_gamecontrolstructure.get();
    if (!core) return;
    SetTextBetMoney();  // makes the parts when there are none
    std::vector<int32_t> parts = *core->_iArrBetMoney();
    if (parts[major] < core->_iMaxBet()) {
        // From 0 the first press jumps straight to the smallest bet when that is larger than one
        // step.
        parts[major] = std::max(parts[major] + core->_ileastBet(), core->_iMinBet());
        while (parts[major] + parts[minor] > core->_iMaxBet() && parts[minor] > 0) parts[minor] -= core->_ileastBet();
        if (parts[minor] < core->_iMinBet()) parts[minor] = 0;
    } else {
        parts[major] = 0;
    }
    // Stored before setTotal(), which shows the pair it finds in the core.
    core->_iArrBetMoney(parts);
    setTotal(parts[0] + parts[1]);
    ::slot::checkTaskLimit(*core, core->_iBetMoney());
    if (m_audioclipIncvrease) ui::SoundPlayer::PlaySound(m_audioclipIncvrease);
}

}  // namespace slot

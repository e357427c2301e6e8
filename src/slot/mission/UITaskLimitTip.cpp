/*
 * Combines up to three images and a number into the look of one limit type. Awake and reset both
 * go through setTypeValue, which first hides the parts and then shows those the type needs, so
 * nothing of an earlier look remains. place handles the images and showValue the number, with
 * sprites and heights taken from lists.
 */
#include "slot/mission/UITaskLimitTip.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace slot {

namespace {
constexpr int32_t kThousandsFrom = 10000;
}

void UITaskLimitTip::describe(engine::Type<UITaskLimitTip>& type) {
    type.field("m_aryETaskTypeImgNumPosY", &UITaskLimitTip::m_aryETaskTypeImgNumPosY)
        .field("m_arySpriteItemPosY", &UITaskLimitTip::m_arySpriteItemPosY)
        .required("m_imageTaskLimit", &UITaskLimitTip::m_imageTaskLimit)
        .required("m_imageTaskLimitSecond", &UITaskLimitTip::m_imageTaskLimitSecond)
        .required("m_imgNoLimit", &UITaskLimitTip::m_imgNoLimit)
        .required("m_charGenratorValue", &UITaskLimitTip::m_charGenratorValue)
        .field("m_arySpriteLimitIcon", &UITaskLimitTip::m_arySpriteLimitIcon)
        .field("m_iIndex", &UITaskLimitTip::m_iIndex);
}

std::string UITaskLimitTip::valueText(int32_t value) {
    // Integer division drops the rest: 9999 stays "9999", 10000 becomes "10K" and 12999 becomes
    // "12K".
    return value < kThousandsFrom ? std::to_string(value) : std::to_string(value / 1000) + "K";
}

void UITaskLimitTip::Awake() {
    // setTypeValue sets the flag, so a limit given before this object wakes is not overwritten by
    // the default look.
    if (!m_bAwoken) setTypeValue(ETaskLimitType::NoLimit, 0, m_iIndex);
}

void UITaskLimitTip::place(engine::Image* image, E_SpriteItem item) {
    if (!image) return;
    // The item's number is the index into both lists. Where a list is too short or an entry is
    // unset, the image keeps its own sprite or height.
    const auto index = size_t(item);
    if (index < m_arySpriteLimitIcon.size() && m_arySpriteLimitIcon[index]) {
        image->setSprite(m_arySpriteLimitIcon[index].shared());
        image->setNativeSize();
    }
    // Only y is replaced, so the horizontal place from the layout is kept.
    auto at = image->transform().localPosition();
    if (index < m_arySpriteItemPosY.size()) at.y = m_arySpriteItemPosY[index];
    image->transform().setLocalPosition(at);
    image->object().setActive(true);
}

void UITaskLimitTip::setTypeValue(ETaskLimitType eType, int32_t value, int32_t index) {
    m_bAwoken = true;
    m_eType = eType;
    for (engine::Image* image : {m_imageTaskLimit.get(), m_imageTaskLimitSecond.get(), m_imgNoLimit.get()}) {
        if (image) image->object().setActive(false);
    }
    auto* text = m_charGenratorValue.get();
    if (text) text->object().setActive(false);
    const auto showValue = [&] {
        if (!text) return;
        text->object().setActive(true);
        auto at = text->transform().localPosition();
        // Indexed by limit type and not by item, because the number's height depends on the whole
        // arrangement. With the default list GameRound takes entry 2, a height of -2.
        if (size_t(eType) < m_aryETaskTypeImgNumPosY.size()) at.y = m_aryETaskTypeImgNumPosY[size_t(eType)];
        text->transform().setLocalPosition(at);
        text->ShowWords(valueText(value));
    };
    switch (eType) {
        case ETaskLimitType::GameRound:
            // With the default heights the two images stand at 28 and -28, and the number lies
            // between them.
            place(m_imageTaskLimit.get(), E_SpriteItem::Remaining);
            place(m_imageTaskLimitSecond.get(), E_SpriteItem::Chance);
            showValue();
            break;
        case ETaskLimitType::SatisfyBet:
            place(m_imageTaskLimit.get(), E_SpriteItem::BET);
            showValue();
            break;
        case ETaskLimitType::NoLimit:
            // Place 1 gets the arrangement for spins and any other index the one for bets. The
            // value is not shown in either.
            if (index == 1) {
                place(m_imageTaskLimit.get(), E_SpriteItem::Remaining);
                place(m_imageTaskLimitSecond.get(), E_SpriteItem::Chance);
                place(m_imgNoLimit.get(), E_SpriteItem::NoLimit);
            } else {
                place(m_imageTaskLimit.get(), E_SpriteItem::BET);
                place(m_imgNoLimit.get(), E_SpriteItem::AnyBet);
            }
            break;
        // Shows nothing, since the parts were hidden above.
        case ETaskLimitType::TimerCountdown:
            break;
    }
    // place sizes an image only when the list supplies its sprite; this also covers a first image
    // that keeps its own.
    if (m_imageTaskLimit && m_imageTaskLimit->sprite()) m_imageTaskLimit->setNativeSize();
}

}  // namespace slot

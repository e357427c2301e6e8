/*
 * Writes given values into the small display slots of a level's enter dialog: goals, limits and
 * rewards. The slots hold no level data and decide nothing about their own hiding; the caller
 * passes ready values and switches the objects. An unset widget reference is skipped, so a slot
 * may lack some of its parts.
 */
#include "lobby/mission/MissionSlots.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace Lobby {

void MissionGoal::describe(engine::Type<MissionGoal>& type) {
    type.field("m_MissionIcon", &MissionGoal::m_MissionIcon)
        .field("m_MissionText", &MissionGoal::m_MissionText)
        .field("m_ProgressBar", &MissionGoal::m_ProgressBar)
        .field("m_tProgress", &MissionGoal::m_tProgress)
        .field("m_MissionBg", &MissionGoal::m_MissionBg);
}

// The fraction is used as it comes: 0.125 reads "13%", and 1.2 reads "120%", as the text has no
// upper bound.
void MissionGoal::SetProgress(float fraction) {
    if (m_ProgressBar) m_ProgressBar->setFillAmount(fraction);
    // "0" formatting rounds half away from zero.
    const long percent = std::lround(static_cast<double>(fraction * 100.0f));
    if (m_tProgress) m_tProgress->setText(std::to_string(percent) + "%");
}

void MissionGoal::SetMissionBg(std::shared_ptr<engine::gfx::Sprite> sprite) {
    // A null sprite keeps the background already shown.
    if (m_MissionBg && sprite) m_MissionBg->setSprite(std::move(sprite));
}

void MissionGoal::SetMissionText(const std::string& text) {
    if (m_MissionText) m_MissionText->setText(text);
}

void MissionGoal::SetMissionIcon(std::shared_ptr<engine::gfx::Sprite> sprite) {
    if (!m_MissionIcon) return;
    // The icon's object is switched on here, so a goal shows no icon switched off beforehand until
    // a sprite is delivered.
    m_MissionIcon->object().setActive(true);
    m_MissionIcon->setSprite(std::move(sprite));
}

void Mission_Limit::describe(engine::Type<Mission_Limit>& type) {
    type.field("m_imgType", &Mission_Limit::m_imgType)
        .field("m_tContent", &Mission_Limit::m_tContent)
        .field("m_sprTypeGroup", &Mission_Limit::m_sprTypeGroup);
}

void Mission_Limit::SetLimitContent(int32_t type, int32_t value) {
    // Types count from 1, sprites from 0: type 3 takes sprite 2. Type 0 gives -1, which the check
    // must catch before the cast to size_t turns it into a huge index; the picture then stays
    // while the value is still written.
    const int32_t index = type - 1;
    if (m_imgType && index >= 0 && index < static_cast<int32_t>(m_sprTypeGroup.size()))
        m_imgType->setSprite(m_sprTypeGroup[static_cast<size_t>(index)].shared());
    if (m_tContent) m_tContent->ShowWords(std::to_string(value));
}

void Mission_Reward::describe(engine::Type<Mission_Reward>& type) {
    type.field("m_imgRewardType", &Mission_Reward::m_imgRewardType)
        .field("m_SprRewardType", &Mission_Reward::m_SprRewardType)
        .field("m_UIText", &Mission_Reward::m_UIText);
}

void Mission_Reward::SetReward(bool money, uint32_t value) {
    const size_t index = money ? 0 : 1;
    // With too short a sprite list the old picture stays, but the amount is still updated.
    if (m_imgRewardType && index < m_SprRewardType.size()) m_imgRewardType->setSprite(m_SprRewardType[index].shared());
    if (m_UIText) m_UIText->ShowWords(std::to_string(value));
}

}  // namespace Lobby

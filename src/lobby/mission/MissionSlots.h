#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Lobby {

/// One goal of a level's enter dialog: its icon (shown once it has arrived), its text, and a bar with the share done.
class MissionGoal : public engine::Component {
public:
    static void describe(engine::Type<MissionGoal>& type);

    /// The bar's fill and the text `f × 100` rounded to a whole number, then "%".
    void SetProgress(float fraction);
    void SetMissionBg(std::shared_ptr<engine::gfx::Sprite> sprite);
    void SetMissionText(const std::string& text);
    void SetMissionIcon(std::shared_ptr<engine::gfx::Sprite> sprite);

    engine::Image* icon() const { return m_MissionIcon.get(); }

private:
    engine::Ref<engine::Image> m_MissionIcon;
    engine::Ref<engine::Text> m_MissionText;
    engine::Ref<engine::Image> m_ProgressBar;
    engine::Ref<engine::Text> m_tProgress;
    engine::Ref<engine::Image> m_MissionBg;
};

/// One limit of a level's enter dialog: the picture of its type (1 least bet, 2 game rounds, 3 count-down) and its
/// value.
class Mission_Limit : public engine::Component {
public:
    static void describe(engine::Type<Mission_Limit>& type);
    void SetLimitContent(int32_t type, int32_t value);

private:
    engine::Ref<engine::Image> m_imgType;
    engine::Ref<UITools::UIModifiedCharGenerator> m_tContent;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprTypeGroup;
};

/// One reward slot: a coin or a diamond and the amount.
class Mission_Reward : public engine::Component {
public:
    static void describe(engine::Type<Mission_Reward>& type);
    /// Sprite 0 (the coin) with the money flag, sprite 1 (the diamond) without; the value in decimal.
    void SetReward(bool money, uint32_t value);

private:
    engine::Ref<engine::Image> m_imgRewardType;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_SprRewardType;
    engine::Ref<UITools::UIModifiedCharGenerator> m_UIText;
};

}  // namespace Lobby

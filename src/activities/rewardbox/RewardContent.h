#pragma once
#include <array>
#include <optional>
#include <vector>

#include "activities/rewardbox/RewardTypes.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace UITools {
class UIModifiedCharGenerator;
}

namespace UIRewardBox {

using Slots = std::array<std::optional<SRewardItem>, kRewardTypeCount>;

/// One reward slot of the box: the amount in the sprite font.
class CRewardItem : public engine::Component {
public:
    static void describe(engine::Type<CRewardItem>& type);
    void init(const std::string& sItemValue);
    void setDisplay(bool bDisplay);

private:
    engine::Ref<UITools::UIModifiedCharGenerator> m_textItemValue;
    engine::Ref<engine::Transform> m_rtfItemValue;
};

/// The three slots of the box, in reward-type order (coins, diamonds, lotto tickets).
class CRewardContent : public engine::Component {
public:
    static void describe(engine::Type<CRewardContent>& type);
    void setContentItems(const Slots& items);
    void setContentItem(const SRewardItem& item);
    void clearContentItem();
    /// Shows each slot whose record holds an amount above 0, hides the others.
    void updateReward();
    void setActive(bool bActive);
    const Slots& shown() const { return m_aryRewardItemData; }

private:
    std::vector<engine::Ref<CRewardItem>> m_aryRewardItem;
    Slots m_aryRewardItemData;
};

/// The box's title picture.
class CTitleTypeMgr : public engine::Component {
public:
    static void describe(engine::Type<CTitleTypeMgr>& type);
    void setTitleType(ETitleType eTitleType);
    ETitleType titleType() const { return m_eTitleType; }

private:
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprTitle;
    engine::Ref<engine::Image> m_imgTitle;
    ETitleType m_eTitleType = ETitleType::NULL_TITLE;
};

}  // namespace UIRewardBox

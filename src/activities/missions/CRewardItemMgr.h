#pragma once
#include <vector>

#include "activities/missions/MissionData.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class CanvasGroup;
class HorizontalLayoutGroup;
class Image;
class Object;
class Transform;
}  // namespace engine

namespace UITools {
class UIModifiedCharGenerator;
}

namespace Mission {

/// One reward cell: the coin or diamond picture and the amount.
class CRewardItemView : public engine::Component {
public:
    static void describe(engine::Type<CRewardItemView>& type);
    void setReward(const engine::AssetRef<engine::gfx::Sprite>& _sprItemIcon, uint32_t _iValue);
    void setItemOn(bool _bActive);
    void setDisplay(bool _bDisplay);
    /// The cell as wide as its picture and its amount.
    void reSize();

private:
    engine::Ref<engine::Image> m_ImgReward;
    engine::Ref<UITools::UIModifiedCharGenerator> m_textValue;
    engine::Ref<engine::Transform> m_rtfTestValue;
    engine::Ref<engine::Transform> m_rtfRewardItem;
};

/// The row of reward cells of a task or a trophy, laid out side by side; a reward of 0 shows no cell.
class CRewardItemMgr : public engine::Component {
public:
    static void describe(engine::Type<CRewardItemMgr>& type);
    void setRewardItem(const std::vector<CRewardItem>& _aryRewardItem);
    void clearRewardItem();
    /// Cells shown now.
    int shownCells() const;

private:
    engine::Ref<engine::Object> m_templateRewardItem;
    engine::AssetRef<engine::gfx::Sprite> m_sprRewarCoin;
    engine::AssetRef<engine::gfx::Sprite> m_sprRewarDiamond;
    engine::Ref<engine::HorizontalLayoutGroup> m_layoutGroup;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    std::vector<engine::Ref<CRewardItemView>> m_listRewardItemView;
};

}  // namespace Mission

#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "social/room/GiftData.h"
#include "ui/lists/IUIScrollSetup.h"

namespace UITools {
class UIScrollOptimize;
}

namespace Social {

class GiftItem;
class GiftSpriteGroup;

/// The recycling list of the gift pop-up: one row per offered gift, in table order.
class GiftScrollMgr : public engine::Component, public UITools::IUIScrollSetup {
public:
    static void describe(engine::Type<GiftScrollMgr>& type);

    /// The gifts to show, and what a price button raises (the gift's table number).
    void Init(const GiftData* gifts, std::function<void(int gift)> onBuy);
    void Open() { object().setActive(true); }

    void OnPostSetupItems() override;
    void OnupdateItem(int index, engine::Object* view) override;

    const std::vector<engine::Ref<GiftItem>>& rows() const { return m_ListGiftItem; }

private:
    engine::Ref<GiftSpriteGroup> m_SprGroup;
    engine::Ref<UITools::UIScrollOptimize> m_scrollOptimize;
    const GiftData* m_GiftData = nullptr;
    std::vector<GiftData::Gift> m_listItemInfo;
    std::vector<engine::Ref<GiftItem>> m_ListGiftItem;
    std::function<void(int)> m_OnClickBuyEvent;
};

}  // namespace Social

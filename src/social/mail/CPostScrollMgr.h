#pragma once
#include <utility>
#include <vector>

#include "core/player/CMailData.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "social/mail/CMissionRewardItem.h"
#include "social/mail/IMailView.h"
#include "ui/lists/IUIScrollSetup.h"

namespace engine {
class Object;
class ScrollRect;
}  // namespace engine
namespace UITools {
class UIScrollOptimize;
}

namespace Mail {

class RewardBox;

/// The post page: the notices twenty at a time; the read button opens one in the reward box and marks it read.
class CPostScrollMgr : public engine::Component, public IMailView, public UITools::IUIScrollSetup {
public:
    static constexpr int PAGE_MAILCOUNT = 20;
    static void describe(engine::Type<CPostScrollMgr>& type);

    void setRectEnable() override;
    void Open() override;
    void OnGetReply(Over onOver) override {
        if (onOver) onOver();
    }
    void AllReceive(engine::Button*) override {}
    void Show(int page) override;
    void Refresh() override;
    void OnPostSetupItems() override;
    void OnupdateItem(int index, engine::Object* view) override;

    /// The read button of a row showing the post at `index` of the whole list.
    void Read(int index);
    int pageIndex() const { return m_iPageIndex; }
    RewardBox* box() const;

private:
    std::vector<CMailPostPacket>& whole() const;
    void fillRow(CPostItem& row, int k);
    void setContentHeight();

    std::vector<CMailPostPacket> m_listItemInfo;
    int m_iPageIndex = 0;
    std::vector<std::pair<engine::Ref<CPostItem>, int>> m_listRows;
    engine::Ref<RewardBox> m_RewardBox;
    engine::AssetRef<engine::gfx::Sprite> m_SprSYS, m_SprCS, m_SprDefaultHead;
    engine::Ref<engine::Object> m_objNoData;
    engine::Ref<UITools::UIScrollOptimize> m_scrollOptimize;
    engine::Ref<engine::ScrollRect> m_scrollRect;
};

}  // namespace Mail

#pragma once
#include <cstdint>
#include <functional>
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
class Button;
class Object;
class ScrollRect;
class Transform;
}  // namespace engine
namespace UITools {
class UIScrollOptimize;
}

namespace Mail {

class RewardBox;

/// The reward page: the reward mails twenty at a time in a recycling list, claimed one by one (a customer-service
/// mail opens in the reward box first) or a whole page at once, with the collect animation once the server accepts.
/// It holds at most one pending claim, and every claim starts from none.
class CMissionRewardsScrollMgr : public engine::Component, public IMailView, public UITools::IUIScrollSetup {
public:
    static constexpr int PAGE_MAILCOUNT = 20;
    static void describe(engine::Type<CMissionRewardsScrollMgr>& type);

    void setRectEnable() override;
    void Open() override;
    void OnGetReply(Over onOver) override;
    void AllReceive(engine::Button* button) override;
    void Show(int page) override;
    void Refresh() override;
    void OnPostSetupItems() override;
    void OnupdateItem(int index, engine::Object* view) override;

    /// The get button of a row showing the mail at `index` of the whole list.
    void Claim(int index, engine::Button* button);
    int pageIndex() const { return m_iPageIndex; }
    int pendingSingle() const { return m_indexRemove; }
    size_t pendingPage() const { return m_listWaitRevPacket.size(); }
    RewardBox* box() const;
    const std::vector<CMailRewardPacket>& pageMails() const { return m_listItemInfo; }

    uint32_t m_uCustomerServiceCode = 40'001;

private:
    std::vector<CMailRewardPacket>& whole() const;
    void fillRow(CMissionRewardItem& row, int k);
    void setContentHeight();
    void send(const std::vector<uint64_t>& numbers);
    void startClaim();
    void wireRow(CMissionRewardItem& row);

    std::vector<CMailRewardPacket> m_listItemInfo;
    int m_iPageIndex = 0;
    std::vector<std::pair<engine::Ref<CMissionRewardItem>, int>> m_ListMissionRewardItem;  // row, place on the page
    engine::Ref<RewardBox> m_RewardBox;
    engine::AssetRef<engine::gfx::Sprite> m_SprSYS, m_SprCS, m_SprTOP, m_SprLIKE, m_SprDefaultHead;
    engine::Ref<engine::Object> m_objNoData;
    engine::Ref<UITools::UIScrollOptimize> m_scrollOptimize;
    engine::Ref<engine::ScrollRect> m_scrollRect;
    engine::Ref<engine::Object> m_scrollBar;
    int m_indexRemove = -1;
    std::vector<CMailRewardPacket> m_listWaitRevPacket;
    engine::Ref<engine::Transform> m_tBtn;
    Over m_OnGetReplyOver;
};

}  // namespace Mail

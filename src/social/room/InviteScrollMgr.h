#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "social/room/InviteItem.h"
#include "ui/lists/IUIScrollSetup.h"

namespace UITools {
class UIScrollOptimize;
}

namespace Social {

class SocialData;

/// The recycling list of the invitation pop-up: the players of the last [18, 3], three to a row, one of them
/// marked at most.
class InviteScrollMgr : public engine::Component, public UITools::IUIScrollSetup {
public:
    using MarkCall = std::function<void(std::optional<std::string>)>;
    static void describe(engine::Type<InviteScrollMgr>& type);

    void Init(const SocialData* data, MarkCall onMark);
    /// Shows the list with no player marked, filled from the last list received.
    void Open();
    void Close() { object().setActive(false); }

    void OnPostSetupItems() override;
    void OnupdateItem(int index, engine::Object* view) override;
    void OnClickPlayer(const std::optional<std::string>& id);

    /// The players in rows of three, the last one padded with none.
    static std::vector<InviteItem::Row> PackInfo(const std::vector<std::shared_ptr<InvitedPlayerInfo>>& players);

    std::optional<std::string> m_sInvitedID;
    const std::vector<InviteItem::Row>& rows() const { return m_listItemInfo; }

private:
    void SetData();
    void refreshScroll();
    void setContentHeight();

    engine::Ref<engine::Object> m_objNoData;
    engine::Ref<UITools::UIScrollOptimize> m_scrollOptimize;
    const SocialData* m_SocialData = nullptr;
    std::vector<std::shared_ptr<InvitedPlayerInfo>> m_UnpacklistItemInfo;
    std::vector<InviteItem::Row> m_listItemInfo;
    std::vector<engine::Ref<InviteItem>> m_ListGiftItem;
    MarkCall m_SelectEvent;
};

}  // namespace Social

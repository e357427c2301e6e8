#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Type.h"
#include "engine/scene/TypeFwd.h"
#include "social/friends/CFriendsMgr.h"
#include "ui/lists/IUIScrollSetup.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine
namespace UITools {
class UIScrollOptimize;
}
namespace ui {
class CGenerallyDialogView;
}

namespace Social {

class CPublicOnlineShow;

/// One player of a row of two in the friend or the suggestion list: head, nickname, online display and one button,
/// chat or add.
class CFriendsItem : public engine::Component {
public:
    enum class BTN_MODE { Chat = 0, ADD_ME = 1 };
    static constexpr int kOnlineDays = 30;
    static void describe(engine::Type<CFriendsItem>& type);

    void switchBtnMode(BTN_MODE mode);
    /// The online display takes the status byte; the chat button is usable exactly while it shows online.
    void setLastOnlineTime(int iDay);
    void setImageHead(const core::SpritePtr& sprite);

    engine::Ref<CPublicOnlineShow> m_onlineShow;
    engine::Ref<engine::Image> m_imageHead;
    engine::Ref<engine::Text> m_textNickName;
    engine::Ref<engine::Button> m_btnHead, m_btnAddMe, m_btnChat;
    std::shared_ptr<CFriendInfo> m_friendItemInfo;  // the friend list's entry
    std::string m_sID;                              // the suggestion's id

protected:
    void Awake() override;

private:
    BTN_MODE m_eMode = BTN_MODE::Chat;
};

/// A row of the friend or the suggestion list: two items made from the item template beside each other.
class CFriendsGroupItem : public engine::Component {
public:
    static constexpr int m_iItemCount = 2;
    static void describe(engine::Type<CFriendsGroupItem>& type);

    std::array<engine::Ref<CFriendsItem>, m_iItemCount> m_aryItem;
    int m_iCurrentBarIdx = 0;

protected:
    void Awake() override;
    std::string m_sItemName = "friendItem_";

private:
    engine::Ref<engine::Transform> m_itemTemplate;
};

class CSuggestionGroupItem : public CFriendsGroupItem {
public:
    static void describe(engine::Type<CSuggestionGroupItem>& type);
    CSuggestionGroupItem() { m_sItemName = "Item_"; }
};

/// A row of the request list: an invitation either way, with accept and refuse, or withdraw.
class CRequestItem : public engine::Component {
public:
    static void describe(engine::Type<CRequestItem>& type);
    /// Accept and refuse for a player who invited, withdraw for one the player invited.
    void setBtnStatus(const CFriendInfo& record);

    engine::Ref<engine::Image> m_imageHead;
    engine::Ref<engine::Text> m_textMsg;
    engine::Ref<engine::Button> m_btnOk, m_btnNo, m_btnCancel, m_btnHead;
    std::string m_sID;
    int m_iCurrentItemIdx = 0;
};

/// The three relation lists of the social page, one family over the friends manager's dictionaries: each keeps its
/// entries in display order on a recycling list, rebuilds from the manager, and redraws once a frame at most when
/// head pictures arrive. The differences:
///
/// |                        | friends         | suggestions        | requests                        |
/// |------------------------|-----------------|--------------------|---------------------------------|
/// | source                 | friends         | suggestions        | inviting, then invited players  |
/// | entries per row        | 2               | 2                  | 1                               |
/// | an existing entry      | manager's record| manager's record   | keeps its copy                  |
/// | sorted                 | yes             | yes                | no: the order of arrival        |
/// | rebuilt when shown     | no              | yes                | yes                             |
class CRelationScrollMgr : public engine::Component, public UITools::IUIScrollSetup {
public:
    struct Entry {
        std::shared_ptr<CFriendInfo> m_friendInfo;
        bool m_bDownloadHead = false;
    };

    static void describe(engine::Type<CRelationScrollMgr>& type);
    void OnPostSetupItems() override;
    void OnupdateItem(int index, engine::Object* view) override;
    void refreshData();
    void refreshDraw();

    const std::vector<Entry>& entries() const { return m_listData; }
    int rows() const;
    /// The entry of an id, or null.
    const Entry* entryOf(const std::string& id) const;
    /// The sort of the friend and suggestion lists: by `ComparerFirnedInfo`, then the online players moved to the
    /// front one by one, which leaves them in the reverse of that order.
    static void sortEntries(std::vector<Entry>& entries);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    virtual std::vector<const CFriendsMgr::Dictionary*> sources() const = 0;
    virtual int perRow() const { return 2; }
    virtual bool keepsOwnCopy() const { return false; }
    virtual bool sorted() const { return true; }
    virtual bool rebuildWhenShown() const { return true; }
    virtual void wire(engine::Object& view) = 0;
    virtual void fill(engine::Object& view, int index) = 0;
    /// Fills an item of a two-player row with an entry (or hides it).
    void fillItem(CFriendsItem* item, Entry* entry, bool keepEntry);
    void startHead(Entry& entry);
    base::Callback<> redrawRequest();

    engine::Ref<UITools::UIScrollOptimize> m_scrollOptimize;
    engine::Ref<engine::Object> m_imgNoData;
    std::vector<Entry> m_listData;
    bool m_bRefreshDraw = false;
    bool m_bSetUp = false;
};

class CFriendScrollMgr : public CRelationScrollMgr {
public:
    static void describe(engine::Type<CFriendScrollMgr>& type);
    using CFriendItemInfo = Entry;

protected:
    std::vector<const CFriendsMgr::Dictionary*> sources() const override;
    bool rebuildWhenShown() const override { return false; }
    void wire(engine::Object& view) override;
    void fill(engine::Object& view, int index) override;
    void Awake() override;
    void OnPostSetupItems() override;

private:
    engine::Ref<ui::CGenerallyDialogView> m_dialogView;
    bool m_bFirstOpened = true;
};

class CSocialSuggestionScrollMgr : public CRelationScrollMgr {
public:
    static void describe(engine::Type<CSocialSuggestionScrollMgr>& type);
    using CSuggestionItemInfo = Entry;
    /// Rebuilds on the next frame.
    void GetNewData() { m_bGetNewData = true; }

protected:
    std::vector<const CFriendsMgr::Dictionary*> sources() const override;
    void wire(engine::Object& view) override;
    void fill(engine::Object& view, int index) override;
    void Update() override;

private:
    bool m_bGetNewData = false;
};

class CRequestScrollMgr : public CRelationScrollMgr {
public:
    static void describe(engine::Type<CRequestScrollMgr>& type);
    using CRequestItemInfo = Entry;

protected:
    std::vector<const CFriendsMgr::Dictionary*> sources() const override;
    int perRow() const override { return 1; }
    bool keepsOwnCopy() const override { return true; }
    bool sorted() const override { return false; }
    void wire(engine::Object& view) override;
    void fill(engine::Object& view, int index) override;
};

/// The panels of the three lists. Each is its class's live panel from waking to its end; the friends manager's
/// refresh after every message 12 rebuilds the live panels' lists (the suggestions on the next frame).
/// A page of the friends window, the scene's one of its kind (`live()` once it has woken): its list `m_scrollMgr`
/// takes the friends' data again whenever it changes (`Self::refreshData`).
template <class Self, class List>
class FriendPanel : public engine::Component {
public:
    static void describe(engine::Type<FriendPanel>& type) { type.required("m_scrollMgr", &FriendPanel::m_scrollMgr); }
    static Self* live() { return engine::SceneSingleton<Self>::live(); }
    List* list() const { return m_scrollMgr.get(); }

protected:
    void Awake() override {
        engine::SceneSingleton<Self>::claim(static_cast<Self&>(*this));
        CFriendsMgr::viewsRefresh().add(base::Callback<>(lifetime(), [] { Self::refreshData(); }));
    }
    void OnDestroy() override { engine::SceneSingleton<Self>::release(static_cast<Self&>(*this)); }

    engine::Ref<List> m_scrollMgr;
};

class CLobbyFriendsMgrFriends : public FriendPanel<CLobbyFriendsMgrFriends, CFriendScrollMgr> {
public:
    static void describe(engine::Type<CLobbyFriendsMgrFriends>& type);
    static void refreshData();
};

class CLobbyFriendMgrRequest : public FriendPanel<CLobbyFriendMgrRequest, CRequestScrollMgr> {
public:
    static void describe(engine::Type<CLobbyFriendMgrRequest>& type);
    static void refreshData();
};

/// Asks for the suggestions as it wakes, unless they have come.
class CSociaSuggestionFriendMgr : public FriendPanel<CSociaSuggestionFriendMgr, CSocialSuggestionScrollMgr> {
public:
    static void describe(engine::Type<CSociaSuggestionFriendMgr>& type);
    static void refreshData();

protected:
    void Awake() override;
};

}  // namespace Social

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/player/CFriendInfo.h"
#include "social/profile/CProfileDataMgr.h"

namespace Social {

/// The one way any list opens another player's page: `Show(id, onClose)`. Profiles from the server ([12, 15]) are
/// cached for 300 seconds, so opening the same player again within that time needs no request. Per login
/// (`DoDestroy`); engine thread.
class COtherPlayerData {
public:
    using EVENT_CLOSE_CALLBACK = std::function<void()>;

    /// Opens the page of player id, asking the server first unless a useful profile is cached. An empty id, and
    /// the own id inside a slot game, do nothing; the own id in the lobby opens the own profile. `onClose` (held
    /// once, by its owner and handler) runs when the next page closes.
    static void Show(const std::string& id, base::Callback<> onClose = {});
    /// Asks for the profile of id, or opens the own profile for the own id.
    static void sendAskPlayerInfo(const std::string& id);
    /// A profile from the server: a new cache entry, age 0.
    static void AddPlayerInfo(const std::shared_ptr<Public::CFriendInfo>& record);
    /// The cached record of the clicked id, whatever its age.
    static std::shared_ptr<Public::CFriendInfo> _strPlayerInfo();
    /// The cached record of any id, whatever its age (change notices update it in place).
    static std::shared_ptr<Public::CFriendInfo> cachedRecord(const std::string& id);
    /// Whether the cache holds a useful record of id.
    static bool isUseful(const std::string& id);
    /// The id last passed to `Show`.
    static const std::string& clickedId();
    /// id left the friends: its page closes when it is the one shown (with message 1116 when `active`).
    static void CheckRemoveID(const std::string& id, bool active);
    /// Redraws the open page.
    static void Refresh();
    /// Runs and clears the close callbacks; the page calls it when it goes.
    static void closePageAck();
    static void DoDestroy();

private:
    static COtherPlayerData& instance();
    void AddDelegateFriendPictureData(base::Callback<> callback);

    std::vector<base::Callback<>> m_eventClose;
    CProfileDataMgr<Public::CFriendInfo> m_dataMgr;
};

}  // namespace Social

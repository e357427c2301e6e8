#pragma once
#include <memory>
#include <string>

#include "base/ByteArray.h"
#include "base/Event.h"
#include "base/OrderedMap.h"
#include "core/player/CFriendInfo.h"

namespace Social {

using Public::CFriendInfo;
using Public::CPlayerInfo;
using Public::E_FRIEND_INFO_TYPE;

/// The local player's relations to other players: friends, suggested players, players the player has invited and
/// players who have invited the player, each a dictionary from player id to a shared record. An id stands in at most
/// one of them, and never the player's own. It reads every form of main message 12 and, after each, asks every open
/// view that shows relations to redraw (`viewsRefresh`, then the other player's page).
///
/// One manager per login, held by the registry (`core::CGameMgr::slot`), so every login begins empty and the
/// server's lists fill it. Its operations are static and act on that manager. Engine thread.
class CFriendsMgr {
public:
    using Dictionary = base::OrderedMap<std::string, std::shared_ptr<CFriendInfo>>;

    static E_FRIEND_INFO_TYPE getFriendStatus(const std::string& id);
    /// True for a suggested player and one with no relation: the add-friend buttons are usable exactly then.
    static bool isIdCanAddFriend(const std::string& id);
    /// Among the friends, the invited, the inviting players and the suggestions, in that order.
    static std::shared_ptr<CFriendInfo> GetFriendInfoByID(const std::string& id);
    static const Dictionary& getFriendList() { return instance().m_dictFriendsList; }
    static const Dictionary& getSuggestList() { return instance().m_dictSuggestionList; }
    static const Dictionary& getInviteList() { return instance().m_dictInvitedList; }
    static const Dictionary& getBeInviteList() { return instance().m_dictBeInvitedList; }

    /// Invites a player with no relation, or a suggested one: the record enters the suggestions (so the answer
    /// finds it) and [12, 2, id] goes out behind the loading overlay. Nothing for anyone else.
    static void SendAddFriend(const std::shared_ptr<CPlayerInfo>& info);
    static void SendAddFriend(const std::shared_ptr<CFriendInfo>& record);
    /// A new day: a gift may go to every friend again.
    static void setAllFriendGiftEnable();
    /// Main message 12; always true, so no message 12 is ever parked.
    static bool onRevFriendInfo(const base::ByteArray& message);
    /// Whether the suggestion list came in this login.
    static bool suggestionListReceived() { return instance().m_bSuggestionListReceived; }

    /// Raised after every message 12, before the room's seats and then the other player's page redraw: the lists,
    /// the own profile and the rankings redraw from it while they are open.
    /// The event lives for the process; listeners are owned callbacks.
    static base::Event<>& viewsRefresh();
    /// Raised when the own play history has arrived ([12, 16]); for the process, as above.
    static base::Event<>& historyArrived();

    /// Reads a relation list at the reader (a 1-byte count, then the records) and enters each record.
    void revAddFriendInfo(base::ByteArray& reader, E_FRIEND_INFO_TYPE relation);

private:
    static CFriendsMgr& instance();
    void RevFriendInfo(const base::ByteArray& message);
    void revFriendInfo(const std::shared_ptr<CFriendInfo>& record);
    void RemoveExistList(const std::string& id, bool active);
    void moveToFriends(const std::string& id);
    void moveToInvited(const std::string& id);
    void changeFriendInfo(const base::ByteArray& message);
    static void applyChanges(base::ByteArray& reader, CFriendInfo& record);
    void setFriendCount();
    void RefreshUI();
    bool standsAnywhere(const std::string& id) const;

    Dictionary m_dictFriendsList;
    Dictionary m_dictSuggestionList;
    Dictionary m_dictInvitedList;
    Dictionary m_dictBeInvitedList;
    bool m_bSuggestionListReceived = false;
};

}  // namespace Social

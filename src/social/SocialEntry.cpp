/*
 * Forwards each request to the feature that owns it, packing the chat partner's id and nickname
 * into one target.
 */
#include "social/SocialEntry.h"

#include "social/chat/ChatRoomMgr.h"
#include "social/profile/COtherPlayerData.h"

namespace Social {

void openPlayerPage(const std::string& id) {
    COtherPlayerData::Show(id);
}

void openPrivateChat(const std::string& id, const std::string& nickName) {
    ChatRoomMgr::_instance().OpenChatRoom(ChatTargetInfo(id, nickName));
}

}  // namespace Social

/*
 * Passes each message on without reading it. The methods differ in what they return: map, friends
 * and chat replies give back the receiver's own answer, while machine, social and patch replies
 * count as handled whatever their hooks made of them.
 */
#include "flow/messages/FeatureForwarders.h"

#include "flow/Hooks.h"

namespace flow {

bool FeatureForwarders::onRevStageData(const base::ByteArray& message) {
    return hooks().onRevLobbyMapData(message);
}

bool FeatureForwarders::onRevFriendsInfo(const base::ByteArray& message) {
    return hooks().onRevFriendInfo(message);
}

bool FeatureForwarders::onRevLobbyMachine(const base::ByteArray& message) {
    hooks().handleMachineData(message);
    return true;
}

bool FeatureForwarders::onRevSocialSystem(const base::ByteArray& message) {
    hooks().revSocialSystemData(message);
    hooks().revPlayerGiftSuccess(message);
    return true;
}

bool FeatureForwarders::onRevPatchSystem(const base::ByteArray& message) {
    hooks().revPatchSystemData(message);
    return true;
}

bool FeatureForwarders::onRevChat(const base::ByteArray& message) {
    return hooks().onRevChatRoomData(message);
}

}  // namespace flow

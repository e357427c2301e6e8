#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Object;
class Toggle;
}  // namespace engine

namespace Social {

/// The relation requests of main message 12, by what they do.
enum class E_SOCIAL_SEND {
    ADD_ME = 0,              // invite a player: [12, 2]
    DEL_INVITED_FIREND = 1,  // [12, 3]
    CANCEL_ADD_FRIEND = 2,   // refuse a request or withdraw an own invitation: [12, 3]
    ACCEPT_FRIEND = 3,       // [12, 1]
    DEL_FRIEND = 4,          // remove a friend: [12, 3]
};

/// The social page "preLobbySocial" of the toolbar's social button: the tabs of the friend list, the suggested
/// players and the requests (and the pairing's, when the page has it), each showing its panel, with the red dots of
/// the requests and the pairing, set when the page wakes and cleared by their tab.
///
/// Its statics are the one sender of the relation requests, shared by the friends manager, the friend lists and the
/// other player's page.
class CLobbyPlayerInfoSocialMgr : public engine::Component {
public:
    static void describe(engine::Type<CLobbyPlayerInfoSocialMgr>& type);

    /// Sends [12, sub, id (text with its count)] on the social service; a refused send shows the busy message. An
    /// invitation shows the loading overlay first, which its answer closes. Nothing without the start-up object.
    static void SendFriendInfo(E_SOCIAL_SEND kind, const std::string& id);
    /// Asks for the suggestion list [12, 10]; dropped while the social service is not announced.
    static void QuerySuggestions();
    /// The sub number of a kind.
    static int subOf(E_SOCIAL_SEND kind);

protected:
    void Awake() override;

private:
    void onTab(bool on, engine::Object* panel, engine::Toggle* toggle);

    engine::Ref<engine::Toggle> m_toggleFriends, m_toggleMatchingFriend, m_toggleSeeAllUsers, m_toggleRequet;
    engine::Ref<engine::Object> m_friendMgr, m_suggetionMgr, m_requestMgr, m_PatchController;
    engine::Ref<engine::Object> m_imageRequestTip, m_imagePatchTip;
};

}  // namespace Social

#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "social/room/PopupShow.h"

namespace engine {
class Button;
}

namespace Social {

class InviteScrollMgr;
class SocialData;

/// The pop-up that an empty seat opens: it waits for the players that can be invited, lets one be marked and
/// invites the marked player to the machine.
class InviteListView : public engine::Component {
public:
    static void describe(engine::Type<InviteListView>& type);

    void Initial(const SocialData* data, std::function<void(std::string id)> onSend);
    /// Shows the pop-up waiting for its list (the invite button unusable).
    void Open();
    /// The list has come.
    void ShowList();
    void SetInviteButtonState(const std::optional<std::string>& id);
    void SendInvite(const std::optional<std::string>& id);
    void OnClickSendInvite();
    void OnClickClose();
    bool isOpen() const { return m_show.shown(); }

private:
    engine::Ref<engine::Button> m_btnSendInvite;
    engine::Ref<engine::Object> m_objWaiting;  // shown until the list has come
    engine::Ref<InviteScrollMgr> m_InviteScrollMgr;
    std::function<void(std::string)> m_OnClickSendInviteEvent;
    PopupShow m_show;
};

}  // namespace Social

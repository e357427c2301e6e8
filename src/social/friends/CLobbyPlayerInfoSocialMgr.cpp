/*
 * Runs the tabs of the social page and sends the relation requests of message 12. On waking the
 * page sets its panels, connects each toggle to its panel, selects the friends tab and reads the
 * two stored notices into their red dots. From then on every toggle change goes through `onTab`,
 * which shows or hides the panel and clears the notice that belongs to the tab. The static senders
 * use no page state, so the friend lists can call them directly.
 */
#include "social/friends/CLobbyPlayerInfoSocialMgr.h"

#include "base/ByteArray.h"
#include "base/Log.h"
#include "base/protocol/FriendMessages.h"
#include "core/stats/AttributionMgr.h"
#include "core/stats/AttributionTokens.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Toggle.h"
#include "flow/dispatch/CClientToServer.h"
#include "flow/startup/XMain.h"
#include "lobby/toolbar/CLobbyToolbarPingingTip.h"
#include "social/pairing/RevPatchData.h"
#include "ui/loading/UILoading.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace Social {

namespace {
constexpr uint8_t kFriends = base::protocol::friends::kMain;
using Lobby::CLobbyToolbarPingingTipMgr;
using Lobby::E_LOBBY_PINYING;
}  // namespace

void CLobbyPlayerInfoSocialMgr::describe(engine::Type<CLobbyPlayerInfoSocialMgr>& type) {
    // The pairing toggle, its panel and the two dots are plain fields, the others are required.
    // `Awake` still tests each one for null before using it.
    type.required("m_toggleFriends", &CLobbyPlayerInfoSocialMgr::m_toggleFriends)
        .field("m_toggleMatchingFriend", &CLobbyPlayerInfoSocialMgr::m_toggleMatchingFriend)
        .required("m_toggleSeeAllUsers", &CLobbyPlayerInfoSocialMgr::m_toggleSeeAllUsers)
        .required("m_toggleRequet", &CLobbyPlayerInfoSocialMgr::m_toggleRequet)
        .required("m_friendMgr", &CLobbyPlayerInfoSocialMgr::m_friendMgr)
        .required("m_suggetionMgr", &CLobbyPlayerInfoSocialMgr::m_suggetionMgr)
        .required("m_requestMgr", &CLobbyPlayerInfoSocialMgr::m_requestMgr)
        .field("m_PatchController", &CLobbyPlayerInfoSocialMgr::m_PatchController)
        .field("m_imageRequestTip", &CLobbyPlayerInfoSocialMgr::m_imageRequestTip)
        .field("m_imagePatchTip", &CLobbyPlayerInfoSocialMgr::m_imagePatchTip);
}

void CLobbyPlayerInfoSocialMgr::Awake() {
    // The panels get their starting state before the listeners exist, so this setup does not pass
    // through `onTab` and makes no sound.
    if (m_suggetionMgr) m_suggetionMgr->setActive(false);
    if (m_requestMgr) m_requestMgr->setActive(false);
    if (m_friendMgr) m_friendMgr->setActive(true);
    // Pairs each toggle with the panel it shows. A missing toggle is skipped below; a missing
    // panel still gets its listener, because `onTab` also clears the notices.
    const std::pair<engine::Toggle*, engine::Object*> tabs[] = {
        {m_toggleFriends.get(), m_friendMgr.get()},
        {m_toggleSeeAllUsers.get(), m_suggetionMgr.get()},
        {m_toggleRequet.get(), m_requestMgr.get()},
        {m_toggleMatchingFriend.get(), m_PatchController.get()},
    };
    for (const auto& [toggle, panel] : tabs) {
        if (!toggle) continue;
        engine::Ref<engine::Object> shown(panel);
        engine::Ref<engine::Toggle> self(toggle);
        toggle->onValueChanged().addListener(
            base::Callback<bool>(lifetime(), [this, shown, self](bool on) { onTab(on, shown.get(), self.get()); }));
    }
    // Comes after the listeners, so a change of value reaches `onTab`. The friend panel is already
    // active by then, so that call finds nothing to switch and plays no sound.
    if (m_toggleFriends) m_toggleFriends->setIsOn(true);
    if (m_imageRequestTip)
        m_imageRequestTip->setActive(CLobbyToolbarPingingTipMgr::getToolBarUpTip(E_LOBBY_PINYING::FRIEND_REUEST));
    if (m_imagePatchTip) m_imagePatchTip->setActive(PatchSystem::RevPatchData::Instance().PatchTip());
}

void CLobbyPlayerInfoSocialMgr::onTab(bool on, engine::Object* panel, engine::Toggle* toggle) {
    // Sound and switch happen only when the panel's state really changes; a repeated value does
    // nothing.
    if (panel && panel->activeSelf() != on) {
        ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_PAG);
        panel->setActive(on);
    }
    // `on` is not tested, so leaving the request tab clears its notice as well as opening it.
    if (toggle && toggle == m_toggleRequet.get()) {
        CLobbyToolbarPingingTipMgr::setToolBarUpTip(E_LOBBY_PINYING::FRIEND_REUEST, false);
        if (m_imageRequestTip) m_imageRequestTip->setActive(false);
    }
    if (toggle && toggle == m_toggleMatchingFriend.get()) {
        if (on) {
            // The pairing page counts its visit, and watches whether the player saves a pairing profile from it.
            core::AttributionMgr::SendEvent(core::AttributionTokens::EventTokens::PatchFriend_In);
            core::AttributionMgr::StartWatchEvent(core::AttributionTokens::EventTokens::PatchFriend_InputInfoDone);
        }
        // Leaving the tab clears a notice that arrived while it was open, as opening it does.
        CLobbyToolbarPingingTipMgr::setToolBarUpTip(E_LOBBY_PINYING::PATCH_FRIEND, false);
        // The stored mark has to go along with the picture: `Awake` reads it again, and the dot
        // would return with the next page.
        PatchSystem::RevPatchData::Instance().PatchTip(false);
        if (m_imagePatchTip) m_imagePatchTip->setActive(false);
    }
}

int CLobbyPlayerInfoSocialMgr::subOf(E_SOCIAL_SEND kind) {
    // Three kinds share sub 3. -1 marks a value outside the enum, and `SendFriendInfo` sends
    // nothing for it.
    switch (kind) {
        case E_SOCIAL_SEND::ADD_ME:
            return 2;
        case E_SOCIAL_SEND::ACCEPT_FRIEND:
            return 1;
        case E_SOCIAL_SEND::DEL_INVITED_FIREND:
        case E_SOCIAL_SEND::CANCEL_ADD_FRIEND:
        case E_SOCIAL_SEND::DEL_FRIEND:
            return 3;
    }
    return -1;
}

void CLobbyPlayerInfoSocialMgr::SendFriendInfo(E_SOCIAL_SEND kind, const std::string& id) {
    const int sub = subOf(kind);
    // Has to precede the cast to a byte below, which would turn -1 into 255.
    if (!flow::XMain::m_instance() || sub < 0) return;
    base::ByteArray message(base::Bytes{kFriends, static_cast<uint8_t>(sub)});
    message.writeS(id, true);
    // Only an invitation waits behind the overlay; accepting, refusing and removing leave the page
    // usable.
    if (kind == E_SOCIAL_SEND::ADD_ME) ui::UILoading::ShowSimple(0);
    base::log::info("friends: request {} for {}", sub, id);
    flow::CClientToServer::sendMessage(message, flow::CClientToServer::showServiceBusy);
}

void CLobbyPlayerInfoSocialMgr::QuerySuggestions() {
    // No refusal handler is passed, unlike in `SendFriendInfo`, so a dropped query shows no
    // message.
    flow::CClientToServer::sendMessage(base::Bytes{kFriends, base::protocol::friends::kSuggestions});
}

}  // namespace Social

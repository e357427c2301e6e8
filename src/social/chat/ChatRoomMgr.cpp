/*
 * Connects the chat data, the room's view and the entrance's signs. A received message 242 goes to
 * the data, which calls back into the manager; the manager hands the result to the view and, when
 * it was not shown as read, lights the mark or the tip. The view's own events come back through
 * the handlers that are installed once after loading. The unread flags live in the data, and the
 * signs are set from them. The view, the entrance and its signs may each be absent, so their Refs
 * are tested before use.
 */
#include "social/chat/ChatRoomMgr.h"

#include "assets/jobs/CAssetBundleData.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "base/Log.h"
#include "core/messages/CMessageLibrary.h"
#include "engine/scene/World.h"
#include "login/sdk/CDravikSDKMgr.h"
#include "social/chat/ChatEnteranceMark.h"
#include "social/chat/ChatRoomView.h"
#include "social/chat/ChatTip.h"
#include "social/friends/CFriendsMgr.h"
#include "social/profile/COtherPlayerData.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace Social {

namespace {

// Made by the first `_instance()` call and dropped by `ClearChatRoom`. Code that must not create a
// manager as a side effect asks `exists()` or tests this pointer.
std::unique_ptr<ChatRoomMgr> s_instance;
constexpr int kMessageInvited = 1118;
constexpr int kMessageGuestReport = 1135;

}  // namespace

ChatRoomMgr& ChatRoomMgr::_instance() {
    if (!s_instance) s_instance = std::make_unique<ChatRoomMgr>();
    return *s_instance;
}

bool ChatRoomMgr::exists() {
    return s_instance != nullptr;
}

void ChatRoomMgr::ClearChatRoom() {
    if (!s_instance) return;
    // The view is reached through the manager's own Ref, so it has to be destroyed before the
    // reset drops that Ref.
    if (ChatRoomView* view = s_instance->m_chatRoomView.get()) view->object().world().destroy(view->object());
    s_instance.reset();
}

ChatRoomMgr::ChatRoomMgr()
    : m_ChatRoomData([this](const ChatItemPtr& m) { OnRevChatVerify(m); },
                     [this](const ChatItemPtr& m) { OnRevChat(m); }, [this] { OnRevNewTarget(); }) {}

ChatRoomMgr::~ChatRoomMgr() = default;

ChatRoomView* ChatRoomMgr::view() const {
    return m_chatRoomView.get();
}

void ChatRoomMgr::HideEntrance() {
    if (engine::Object* entrance = m_btnEntrance.get()) entrance->setActive(false);
}

void ChatRoomMgr::UnHideEntrance() {
    if (engine::Object* entrance = m_btnEntrance.get()) entrance->setActive(true);
}

void ChatRoomMgr::RegisterEntranceMark(ChatEnteranceMark* mark) {
    m_EntranceMark = mark;
    UpdateMark();
}

void ChatRoomMgr::RegisterEntranceTip(ChatTip* tip) {
    m_EnteranceTip = tip;
    UpdateTip();
}

// Sets the entrance's mark; the one inside the room belongs to `setPrivateMark`. Reading a partner
// does not call this, so the entrance catches up in `OnViewClose`.
void ChatRoomMgr::UpdateMark() {
    ChatEnteranceMark* mark = m_EntranceMark.get();
    if (!mark) return;
    if (m_ChatRoomData.GetPrivateChatDataUnRead())
        mark->ShowMark();
    else
        mark->HideMark();
}

void ChatRoomMgr::UpdateTip() {
    ChatTip* tip = m_EnteranceTip.get();
    if (!tip) return;
    if (m_ChatRoomData.GetWorldChatDataUnRead())
        tip->ShowTip();
    else
        tip->HideTip();
}

void ChatRoomMgr::setPrivateMark() {
    if (ChatRoomView* view = m_chatRoomView.get()) view->SetPrivateMsgMark(m_ChatRoomData.GetPrivateChatDataUnRead());
}

bool ChatRoomMgr::OnRevChatRoomData(const base::ByteArray& data) {
    return m_ChatRoomData.UnpackChatData(data);
}

// Reads the pointer instead of calling `_instance()`, so a confirmation without a chat creates no
// manager. An answer for another id leaves the remembered invitation waiting.
void ChatRoomMgr::OnInvideCheck(const std::string& id) {
    if (!s_instance || !s_instance->m_chatInvideData) return;
    const ChatItemPtr message = s_instance->m_chatInvideData;
    if (!message->playerData || message->playerData->_sID() != id) return;
    ui::UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(kMessageInvited, message->playerData->_sNickName(), false),
                       "", nullptr, nullptr, ui::EMsgBoxType::MsgBoxType_Ok, ui::EPriority::HIGHEST,
                       ui::EExcutedScene::All);
    // Forgotten once confirmed, so a second answer for the same id shows no second box.
    s_instance->m_chatInvideData.reset();
}

void ChatRoomMgr::ShowPlayerInfo(glm::vec2 screenPosition, const ChatItemPtr& item) {
    if (ChatRoomView* view = m_chatRoomView.get()) view->ShowChatInfoView(screenPosition, item);
}

// The verdict ends the loading cover that the submit handlers put up.
void ChatRoomMgr::OnRevChatVerify(const ChatItemPtr& message) {
    ui::UILoading::Cancel();
    ChatRoomView* view = m_chatRoomView.get();
    if (message->eChannelType == EChannelType::WORLD) {
        // An accepted world message is not added here because the server's echo brings it through
        // `OnRevChat`; adding both would show it twice. A refused one has no echo, so it is added
        // now.
        if (!message->bSendSuccess && view) view->AddWorldChannelData(message);
        return;
    }
    if (view) view->AddPrivateChannelData(message);
}

void ChatRoomMgr::OnRevChat(const ChatItemPtr& message) {
    ChatRoomView* view = m_chatRoomView.get();
    if (message->eChannelType == EChannelType::WORLD) {
        // True means that the view took the message while the panel was open, so it counts as read
        // and no sign is lit. Otherwise the unread flag stays, and both the tab's tip and the
        // entrance's tip follow it.
        if (view && view->AddWorldChannelData(message)) {
            m_ChatRoomData.SetWorldChannelRead();
            return;
        }
        if (view) view->SetWorldMsgTip(true);
        UpdateTip();
        return;
    }
    const std::string id = message->playerData->_sID();
    if (view && view->AddPrivateChannelData(message)) {
        m_ChatRoomData.SetPrivateChannelRead(id);
        return;
    }
    // The sender's option shows its mark too, when it is listed.
    if (view) {
        const ChatRoomData::Targets targets = m_ChatRoomData.GetAllPrivateChatTargets();
        if (const auto* target = targets.get(id)) view->SetPrivateTargetDataRead(id, *target);
    }
    setPrivateMark();
    UpdateMark();
}

// Without a view nothing is lost: `OnPrivatePageSelect` and `openPrivate` hand over the whole
// table again.
void ChatRoomMgr::OnRevNewTarget() {
    ChatRoomView* view = m_chatRoomView.get();
    if (!view) return;
    setPrivateMark();
    view->SetPrivateTargetData(m_ChatRoomData.GetAllPrivateChatTargets());
}

// The first call loads the view and later calls reuse it. The object is activated before its slide
// starts, because `OnViewClose` left it inactive.
void ChatRoomMgr::OpenChatRoom(const ChatTargetInfo& target) {
    if (ChatRoomView* view = m_chatRoomView.get()) {
        view->object().setActive(true);
        setPrivateMark();
        view->ShowViewOpen();
        OpenTargetChat(target);
        return;
    }
    // One load at a time: a call made while it runs is dropped with its target, and the room opens
    // on the first call's target.
    if (m_bLoading) return;
    m_bLoading = true;
    ui::UILoading::ShowSimple(0);
    auto job = assets::CAssetBundleData::create(
        kBundle, assets::CAssetBundleData::EDownloadCompleteType::TEMPLATE,
        assets::CAssetBundleData::replyResult(m_lifetime,
                                              [this, target](const assets::CAssetBundleData::Data& reply) {
                                                  onViewLoaded(reply.m_result.instance.get(), target);
                                              }),
        false, true);
    assets::CExcutionStatusManager::_Instance().addData(job, assets::CExcutionStatusManager::ESceneType::OTHER);
}

void ChatRoomMgr::onViewLoaded(engine::Object* created, const ChatTargetInfo& target) {
    // Cleared before the check, so that after a failed load the next `OpenChatRoom` tries again.
    m_bLoading = false;
    ChatRoomView* view = created ? created->getComponent<ChatRoomView>() : nullptr;
    if (!view) {
        base::log::error("chat: {} has no chat room view", kBundle);
        ui::UILoading::Cancel();
        return;
    }
    m_chatRoomView = view;
    // The view may outlive the manager by a frame (the per-login reset destroys it at the frame's end).
    const auto guard = [life = m_lifetime.watch()](auto fn) {
        // Wraps a handler so that it does nothing once the manager's lifetime has expired; the
        // lambdas below capture a bare `this` and would otherwise call into a destroyed manager.
        return [life, fn](auto&&... args) {
            if (!life.expired()) fn(std::forward<decltype(args)>(args)...);
        };
    };
    // The handlers are set before `InitView` sets up the tabs, since the view ignores a page
    // change for which it has no handler yet.
    view->SetWorldPageCallback(guard([this] { OnWorldPageSelect(); }),
                               guard([this](const std::string& text) { OnWorldChatSubmit(text); }));
    view->SetPrivatePageCallback(
        guard([this] { OnPrivatePageSelect(); }),
        guard([this](const std::string& text, const std::string& id) { OnPrivateChatSubmit(text, id); }),
        guard([this](const std::string& id) { OnPrivateChatTargetSelected(id); }));
    view->SetChatInfoViewCallback(
        guard([this](const ChatItemPtr& m) { OnInvide(m); }), guard([this](const ChatItemPtr& m) { OnPrivateChat(m); }),
        guard([this](const ChatItemPtr& m) { OnProfile(m); }), guard([this](const ChatItemPtr& m) { OnBlackList(m); }));
    view->InitView(guard([this] { OnViewClose(); }));
    // Must follow `InitView`, which locks the private tab and would undo this.
    if (m_ChatRoomData.GetPrivateChatDataUnRead()) view->SetPrivatePageActive();
    view->object().world().keepAcrossLoads(view->object());
    ui::UILoading::Cancel();
    view->ShowViewOpen();
    OpenTargetChat(target);
    // Comes after the target is opened, because that may clear the flag. With unread world
    // messages and no target, the world page opens, the flag drops and the tip is hidden; with a
    // private target the flag stays and the tip shows.
    view->SetWorldMsgTip(m_ChatRoomData.GetWorldChatDataUnRead());
}

// The partner is listed before the table is handed over, so the list already holds the id when
// `SelectTarget` asks for it.
void ChatRoomMgr::openPrivate(const std::string& id, const std::string& nickName) {
    ChatRoomView* view = m_chatRoomView.get();
    if (!view) return;
    m_ChatRoomData.AddPrivateChatTarget(id, nickName);
    view->OpenPage(ChatRoomView::EPage::PRIVATE);
    view->SetPrivateTargetData(m_ChatRoomData.GetAllPrivateChatTargets());
    view->SelectTarget(id);
    setPrivateMark();
}

void ChatRoomMgr::OpenTargetChat(const ChatTargetInfo& target) {
    ChatRoomView* view = m_chatRoomView.get();
    if (!view) return;
    // Both parts are needed: an id with an empty nickname still opens the world page.
    if (target.sID.empty() || target.sNickName.empty()) {
        view->OpenPage(ChatRoomView::EPage::WORLD);
        m_ChatRoomData.SetWorldChannelRead();
        return;
    }
    openPrivate(target.sID, target.sNickName);
}

void ChatRoomMgr::CloseChatRoom() {
    if (ChatRoomView* view = m_chatRoomView.get()) view->CloseChatRoomImmediately();
}

// Hands over the whole world history and then clears its flag. The entrance's tip is not touched
// here; it is brought up to date when the room closes.
void ChatRoomMgr::OnWorldPageSelect() {
    setPrivateMark();
    if (ChatRoomView* view = m_chatRoomView.get()) view->SetWorldChannelData(m_ChatRoomData.GetWorldChatData());
    m_ChatRoomData.SetWorldChannelRead();
}

// The loading cover stays up until `OnRevChatVerify` cancels it.
void ChatRoomMgr::OnWorldChatSubmit(const std::string& text) {
    ui::UILoading::ShowSimple(0);
    m_ChatRoomData.SendWorldChatMsg(text, EMsgType::TEXT);
}

void ChatRoomMgr::OnPrivatePageSelect() {
    ChatRoomView* view = m_chatRoomView.get();
    if (!view) return;
    view->SetWorldMsgTip(m_ChatRoomData.GetWorldChatDataUnRead());
    view->SetPrivateTargetData(m_ChatRoomData.GetAllPrivateChatTargets());
}

void ChatRoomMgr::OnPrivateChatTargetSelected(const std::string& id) {
    ChatRoomView* view = m_chatRoomView.get();
    // Cleared first, so that the option and the tab's mark below are drawn from the new state. The
    // record is null when the id is not listed.
    const auto target = m_ChatRoomData.SetPrivateChannelRead(id);
    if (!view) return;
    view->SetPrivateTargetDataRead(id, target);
    setPrivateMark();
    // A partner without messages gets an empty conversation here, which replaces the one on
    // display.
    view->SetPrivateChannelData(id, m_ChatRoomData.GetPrivateChatData(id));
}

void ChatRoomMgr::OnPrivateChatSubmit(const std::string& text, const std::string& id) {
    ui::UILoading::ShowSimple(0);
    m_ChatRoomData.SendPrivateChatMsg(id, text, EMsgType::TEXT);
}

// Runs when the slide out has ended, or at once for an immediate close. Messages read in the room
// changed the flags without touching the entrance, so both of its signs are set again.
void ChatRoomMgr::OnViewClose() {
    if (ChatRoomView* view = m_chatRoomView.get()) view->object().setActive(false);
    UpdateMark();
    UpdateTip();
}

// Remembers the line until `OnInvideCheck` reports the same id. A newer invitation replaces an
// older one, so only the latest is confirmed.
void ChatRoomMgr::OnInvide(const ChatItemPtr& message) {
    m_chatInvideData = message;
    CFriendsMgr::SendAddFriend(message->playerData);
}

void ChatRoomMgr::OnPrivateChat(const ChatItemPtr& message) {
    if (!message->playerData) return;
    openPrivate(message->playerData->_sID(), message->playerData->_sNickName());
    if (ChatRoomView* view = m_chatRoomView.get()) view->CloseChatInfoView();
}

void ChatRoomMgr::OnProfile(const ChatItemPtr& message) {
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_BUTTON);
    if (message->playerData) COtherPlayerData::Show(message->playerData->_sID());
    if (ChatRoomView* view = m_chatRoomView.get()) {
        // The popup is closed first, then the room without its slide, which also runs
        // `OnViewClose`.
        view->CloseChatInfoView();
        view->CloseChatRoomImmediately();
    }
}

// A PLAY_NOW login is shown a message first and gets the help page from the box's callback; other
// logins go straight to the page. The chosen message is not used.
void ChatRoomMgr::OnBlackList(const ChatItemPtr&) {
    Login::CDravikSDKMgr& sdk = Login::CDravikSDKMgr::_instance();
    if (sdk.GetLoginType() != Login::LoginType::PLAY_NOW) {
        sdk.OpenHelpPage();
        return;
    }
    ui::UIMsgBox::Show(
        core::CMessageLibrary::GetSystemMsg(kMessageGuestReport), "",
        [] { Login::CDravikSDKMgr::_instance().OpenHelpPage(); }, nullptr, ui::EMsgBoxType::MsgBoxType_Ok,
        ui::EPriority::HIGHEST, ui::EExcutedScene::All);
}

}  // namespace Social

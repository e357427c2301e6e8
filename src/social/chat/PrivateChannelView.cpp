#include "social/chat/PrivateChannelView.h"

#include "core/messages/CMessageLibrary.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Dropdown.h"
#include "social/chat/ChatInputView.h"
#include "social/chat/ChatRoomMgr.h"
#include "social/chat/DropdownWithMark.h"
#include "ui/lists/CScrollingMenu.h"

namespace Social {

void PrivateChannelView::describe(engine::Type<PrivateChannelView>& type) {
    type.required("m_PlayerSelector", &PrivateChannelView::m_PlayerSelector)
        .required("m_chatInputView", &PrivateChannelView::m_chatInputView)
        .required("m_chatView", &PrivateChannelView::m_chatView)
        .required("m_sprChatBG_Self", &PrivateChannelView::m_sprChatBG_Self)
        .required("m_sprChatBG_Other", &PrivateChannelView::m_sprChatBG_Other);
}

DropdownWithMark* PrivateChannelView::selector() const {
    return m_PlayerSelector.get();
}

void PrivateChannelView::Awake() {
    if (engine::Dropdown* dropdown = m_PlayerSelector->object().getComponent<engine::Dropdown>())
        dropdown->onValueChanged().addListener(base::Callback<int>::member(this, &PrivateChannelView::OnTargetSelect));
    m_chatInputView->SetInputCallback([self = engine::Ref<PrivateChannelView>(this)](const std::string& text) {
        if (self) self->OnChatInputSubmit(text);
    });
    m_chatInputView->InitField(core::CMessageLibrary::GetSystemMsg(kMessagePlaceholder));
    m_chatView->initScrollingMenu();
}

void PrivateChannelView::paint(const ChatItemPtr& message) const {
    message->BGSprite = message->bSelf ? m_sprChatBG_Self.shared() : m_sprChatBG_Other.shared();
}

void PrivateChannelView::SetTargetList(const ChatRoomData::Targets& table) {
    if (!object().activeInHierarchy()) return;
    m_PlayerSelector->ClearOptions();
    m_dicTargetList = table;
    for (const auto& [id, target] : m_dicTargetList)
        m_PlayerSelector->AddOption(id, target->sNickName, target->bUnReaded);
    if (m_dicTargetList.empty()) {
        m_PlayerSelector->AddOption("", core::CMessageLibrary::GetSystemMsg(kMessageNoPartner), false);
        m_chatInputView->setInteractable(false);
        return;
    }
    // A refill always shows the first option of the list.
    OnTargetSelect(0);
    m_chatInputView->setInteractable(true);
}

void PrivateChannelView::OnTargetSelect(int index) {
    if (m_bSelecting) return;
    engine::Dropdown* dropdown = m_PlayerSelector->dropdown();
    if (!dropdown || index < 0 || static_cast<size_t>(index) >= dropdown->options().size()) return;
    const std::string id = dropdown->options()[static_cast<size_t>(index)].m_id;
    if (!m_dicTargetList.contains(id)) return;  // the "no partner yet" line
    m_bSelecting = true;
    m_PlayerSelector->SetOptionMark(id, false);
    m_PlayerSelector->SelectOption(id);
    m_bSelecting = false;
    m_strNowSelectTarget = id;
    if (m_uaOnPrivateTargetSelect) m_uaOnPrivateTargetSelect(id);
}

void PrivateChannelView::SelectTarget(const std::string& id) {
    const int index = m_PlayerSelector->SelectOption(id);
    if (index >= 0) OnTargetSelect(index);
}

void PrivateChannelView::SetTargetState(const std::string& id, const std::shared_ptr<PrivateChatTarget>& target) {
    if (target && m_PlayerSelector->FindOptionData(id)) m_PlayerSelector->SetOptionMark(id, target->bUnReaded);
}

void PrivateChannelView::SetPrivateChatData(const std::string& id, const ChatRoomData::Messages& messages) {
    if (id != m_strNowSelectTarget) return;
    // The list adopts what it is given: it gets a copy, so the conversation is not stored twice.
    auto list = std::make_shared<UITools::ScrollingMenuRing::DataList>();
    for (const ChatItemPtr& message : messages) {
        paint(message);
        list->push_back(message);
    }
    m_chatView->setInitMenuData(list, nullptr, true);
}

bool PrivateChannelView::AddNewPrivateChat(const ChatItemPtr& message) {
    if (!object().activeInHierarchy()) return false;
    if (!message->bSelf && (!message->playerData || message->playerData->_sID() != m_strNowSelectTarget)) return false;
    paint(message);
    m_chatView->addItem(message, nullptr);
    return true;
}

void PrivateChannelView::OnChatInputSubmit(const std::string& text) {
    if (!m_strNowSelectTarget.empty() && m_uaOnPrivateChatSubmit) m_uaOnPrivateChatSubmit(text, m_strNowSelectTarget);
}

void PrivateChannelView::SaveChatInput() {
    if (ChatRoomMgr::exists()) m_chatInputView->SaveInputText(ChatRoomMgr::_instance().sChatInputTemp);
}

}  // namespace Social

#include "social/chat/WorldChannelView.h"

#include "core/messages/CMessageLibrary.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "social/chat/ChatInputView.h"
#include "social/chat/ChatRoomMgr.h"
#include "ui/lists/CScrollingMenu.h"

namespace Social {

void WorldChannelView::describe(engine::Type<WorldChannelView>& type) {
    type.required("m_chatInputView", &WorldChannelView::m_chatInputView)
        .required("m_chatView", &WorldChannelView::m_chatView)
        .required("m_sprChatBG_Self", &WorldChannelView::m_sprChatBG_Self)
        .required("m_sprChatBG_Other", &WorldChannelView::m_sprChatBG_Other);
}

void WorldChannelView::Awake() {
    m_chatInputView->InitField(core::CMessageLibrary::GetSystemMsg(kMessagePlaceholder));
}

void WorldChannelView::Init(std::function<void(const std::string&)> onSubmit) {
    m_chatInputView->SetInputCallback(std::move(onSubmit));
}

void WorldChannelView::setUp() {
    if (m_bInit) return;
    m_chatView->initScrollingMenu();
    m_bInit = true;
}

void WorldChannelView::paint(const ChatItemPtr& message) const {
    message->BGSprite = message->bSelf ? m_sprChatBG_Self.shared() : m_sprChatBG_Other.shared();
}

void WorldChannelView::InitWorldChart(const ChatRoomData::Messages& messages) {
    setUp();
    auto list = std::make_shared<UITools::ScrollingMenuRing::DataList>();
    for (const ChatItemPtr& message : messages) {
        paint(message);
        list->push_back(message);
    }
    m_chatView->setInitMenuData(list, nullptr, true);
}

bool WorldChannelView::AddNewWorldChat(const ChatItemPtr& message) {
    if (!object().activeSelf()) return false;
    setUp();
    paint(message);
    m_chatView->addItem(message, nullptr);
    return true;
}

void WorldChannelView::SaveChatInput() {
    if (ChatRoomMgr::exists()) m_chatInputView->SaveInputText(ChatRoomMgr::_instance().sChatInputTemp);
}

}  // namespace Social

/*
 * Lays out one list row from a ChatItemData: texts first, then the side it hangs on, then the
 * sizes measured from the text. GetItemSize and resize add up the same base height and message
 * height, so the height reported to the list matches the row that is drawn. Moves land at once,
 * and their end callback runs within the same call. m_itemData is set at the end of an update and
 * is what a touch passes on to ChatRoomMgr.
 */
#include "social/chat/ChatItem.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "social/chat/ChatRoomMgr.h"

namespace Social {

void ChatItem::describe(engine::Type<ChatItem>& type) {
    type.base<UITools::AMenuItem>()
        .required("m_textName", &ChatItem::m_textName)
        .required("m_textMsg", &ChatItem::m_textMsg)
        .required("m_textTime", &ChatItem::m_textTime)
        .required("m_BG", &ChatItem::m_BG)
        .required("m_btnInfo", &ChatItem::m_btnInfo)
        .field("m_fFixSizePos", &ChatItem::m_fFixSizePos)
        .field("m_fLineHeight", &ChatItem::m_fLineHeight)
        .field("m_fMsgBorderWidth", &ChatItem::m_fMsgBorderWidth);
}

void ChatItem::Awake() {
    countBase();
    m_btnInfo->onClick().addListener(base::Callback<>::member(this, &ChatItem::OnInfoClick));
}

// Awake, initItem and GetItemSize can each come first, so the sum is made by whichever does and
// then kept. With a border of 10 and the bubble at y = -24 it is 20 + 24 = 44.
void ChatItem::countBase() {
    if (m_bCountBase) return;
    // The bubble hangs below the name: the fixed part is its borders and the room above it.
    m_fBaseHeight = 2 * m_fMsgBorderWidth - m_BG->transform().anchoredPosition().y;
    m_bCountBase = true;
}

ChatItemPtr ChatItem::dataOf(const UITools::MenuData& objData) {
    // Data of another type gives null instead of an exception; GetItemSize then counts one line
    // and updateItemView leaves the row as it is.
    const ChatItemPtr* item = std::any_cast<ChatItemPtr>(&objData);
    return item ? *item : nullptr;
}

float ChatItem::messageHeight(int lines) const {
    // Three lines at height 22 with a spacing of 2 make 66 + 4 = 70.
    return m_fLineHeight * static_cast<float>(lines) + m_textMsg->lineSpacing() * static_cast<float>(lines - 1);
}

void ChatItem::initItem() {
    UITools::AMenuItem::initItem();
    countBase();
    engine::Transform& rect = transform();
    m_fItemHeight = rect.rect().size.y;
    m_fItemWidth = rect.rect().size.x;
    object().setActive(false);
}

float ChatItem::GetItemSize(const UITools::MenuData& objData) {
    countBase();
    const ChatItemPtr item = dataOf(objData);
    return m_fBaseHeight + messageHeight(item ? item->iMsgLine() : 1);
}

void ChatItem::updateItemView(const UITools::MenuData& objData) {
    const ChatItemPtr item = dataOf(objData);
    if (!item) return;
    m_textName->setText(item->playerData ? item->playerData->_sNickName() : std::string());
    m_textMsg->setText(item->sMsg());
    m_textTime->setText(item->LocalDateTime());
    engine::Transform& bubble = m_BG->transform();
    engine::Transform& time = m_textTime->transform();
    // Own messages use x = 1, the right edge, for the bubble's anchor and pivot; others use 0. The
    // time takes 1 - x as its anchor and x as its pivot, so for an own message its right edge
    // touches the bubble's left edge.
    const float x = item->bSelf ? 1.0f : 0.0f;
    m_textName->setAlignment(item->bSelf ? engine::TextAnchor::UpperRight : engine::TextAnchor::UpperLeft);
    const glm::vec2 bubbleAt = bubble.anchoredPosition();
    bubble.setAnchorMin({x, 1});
    bubble.setAnchorMax({x, 1});
    bubble.setPivot({x, 1});
    // The absolute value makes the offset independent of the side the row showed before: 12
    // becomes -12 on the right and 12 again on the left.
    bubble.setAnchoredPosition({item->bSelf ? -std::abs(bubbleAt.x) : std::abs(bubbleAt.x), bubbleAt.y});
    // The time stands outside the bubble, at its bottom corner on the inner side.
    time.setAnchorMin({1 - x, 0});
    time.setAnchorMax({1 - x, 0});
    time.setPivot({x, 0});
    m_textTime->setAlignment(item->bSelf ? engine::TextAnchor::LowerRight : engine::TextAnchor::LowerLeft);
    if (item->BGSprite) m_BG->setSprite(item->BGSprite);
    // Must follow setText, because the width comes from the text's preferred width.
    resize(item->iMsgLine());
    m_btnInfo->setInteractable(!item->bSelf);
    m_itemData = item;
}

void ChatItem::resize(int lines) {
    const float height = messageHeight(lines);
    // With the default fields, a preferred width of 100 and one line give a text of 105 by 22 and
    // a bubble of 125 by 42.
    const glm::vec2 text{m_textMsg->layout().preferredWidth + m_fFixSizePos, height};
    m_textMsg->transform().setSizeDelta(text);
    m_BG->transform().setSizeDelta(text + glm::vec2(2 * m_fMsgBorderWidth));
    engine::Transform& rect = transform();
    rect.setSizeDelta({rect.sizeDelta().x, m_fBaseHeight + height});
}

void ChatItem::showIn(glm::vec2 v2Target, int, UITools::UnityAction uaEndCallback) {
    setItemPosition(v2Target, 0, std::move(uaEndCallback));
}
void ChatItem::showOut(glm::vec2 v2Target, int, UITools::UnityAction uaEndCallback) {
    setItemPosition(v2Target, 0, std::move(uaEndCallback));
}
void ChatItem::showMoveUp(glm::vec2 v2Target, int, int, UITools::UnityAction uaEndCallback) {
    setItemPosition(v2Target, 0, std::move(uaEndCallback));
}
void ChatItem::showMoveDown(glm::vec2 v2Target, int, int, UITools::UnityAction uaEndCallback) {
    setItemPosition(v2Target, 0, std::move(uaEndCallback));
}
void ChatItem::setItemPosition(glm::vec2 v2Target, int, UITools::UnityAction uaEndCallback) {
    UITools::AMenuItem::setItemPosition(v2Target);
    if (uaEndCallback) uaEndCallback();
}

void ChatItem::OnInfoClick() {
    if (m_itemData && ChatRoomMgr::exists())
        ChatRoomMgr::_instance().ShowPlayerInfo(engine::Input::pointerPosition(), m_itemData);
}

}  // namespace Social

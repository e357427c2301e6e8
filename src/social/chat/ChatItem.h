#pragma once
#include "social/chat/ChatItemData.h"
#include "ui/lists/AMenuItem.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Social {

/// One chat bubble of a channel's list: the sender's name, the message in a bubble that fits it, and the time
/// beside the bubble. Own messages stand on the right, others' on the left; touching another player's bubble opens
/// the sender popup.
class ChatItem : public UITools::AMenuItem {
public:
    static void describe(engine::Type<ChatItem>& type);

    /// The height of a message of `lines` lines: the line height per line and the text's line spacing between.
    float messageHeight(int lines) const;
    float baseHeight() const { return m_fBaseHeight; }

    void initItem() override;
    float GetItemSize(const UITools::MenuData& objData) override;
    void lockInteractable(bool) override {}
    void updateItemView(const UITools::MenuData& objData) override;
    void showIn(glm::vec2 v2Target, int, UITools::UnityAction uaEndCallback) override;
    void showOut(glm::vec2 v2Target, int, UITools::UnityAction uaEndCallback) override;
    void showMoveUp(glm::vec2 v2Target, int, int, UITools::UnityAction uaEndCallback) override;
    void showMoveDown(glm::vec2 v2Target, int, int, UITools::UnityAction uaEndCallback) override;
    void setItemPosition(glm::vec2 v2Target, int, UITools::UnityAction uaEndCallback) override;

    const ChatItemPtr& itemData() const { return m_itemData; }

protected:
    void Awake() override;

private:
    static ChatItemPtr dataOf(const UITools::MenuData& objData);
    void countBase();
    void resize(int lines);
    void OnInfoClick();

    engine::Ref<engine::Text> m_textName;
    engine::Ref<engine::Text> m_textMsg;
    engine::Ref<engine::Text> m_textTime;
    engine::Ref<engine::Image> m_BG;
    engine::Ref<engine::Button> m_btnInfo;
    ChatItemPtr m_itemData;
    float m_fFixSizePos = 5;
    float m_fLineHeight = 22;
    float m_fMsgBorderWidth = 10;
    float m_fBaseHeight = 0;
    bool m_bCountBase = false;
};

}  // namespace Social

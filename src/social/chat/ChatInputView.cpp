/*
 * Takes a typed line, checks it and passes it to the callback set by the owner. Awake fills
 * unassigned references from the children and links the button to OnSubmit. A refused text is
 * cleared by the message box's callback, an accepted one right after the hand-over. InitField also
 * brings back text parked in ChatRoomMgr's sChatInputTemp.
 */
#include "social/chat/ChatInputView.h"

#include <algorithm>

#include "base/Utf.h"
#include "core/messages/CLanguageManagement.h"
#include "core/messages/CMessageLibrary.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "social/chat/ChatRoomMgr.h"
#include "ui/msgbox/UIMsgBox.h"

namespace Social {

void ChatInputView::describe(engine::Type<ChatInputView>& type) {
    type.field("inputField", &ChatInputView::inputField).field("btnEnter", &ChatInputView::btnEnter);
}

void ChatInputView::Awake() {
    if (!inputField) inputField = object().getComponentInChildren<engine::InputField>(true);
    if (!btnEnter) btnEnter = object().getComponentInChildren<engine::Button>(true);
    if (btnEnter) btnEnter->onClick().addListener(base::Callback<>::member(this, &ChatInputView::OnSubmit));
}

engine::InputField* ChatInputView::field() const {
    return inputField.get();
}

void ChatInputView::InitField(const std::string& placeholder) {
    if (!inputField) return;
    if (auto* text = dynamic_cast<engine::Text*>(inputField->placeholder())) text->setText(placeholder);
    if (btnEnter) btnEnter->setInteractable(true);
    if (ChatRoomMgr::exists()) {
        std::string& kept = ChatRoomMgr::_instance().sChatInputTemp;
        if (!kept.empty()) {
            inputField->setText(kept);
            // Emptied once used, so the same draft is not put back at the next InitField.
            kept.clear();
        }
    }
}

void ChatInputView::setInteractable(bool on) {
    if (btnEnter) btnEnter->setInteractable(on);
    if (inputField) inputField->setInteractable(on);
}

void ChatInputView::SaveInputText(std::string& target) const {
    if (inputField) target = inputField->text();
}

bool ChatInputView::CheckForbiddenWord(const std::string& text) {
    return core::CLanguageManagement::getInstance().IsForbiddenWord(core::EComparisonMode::SEMANTICS_BLURRY,
                                                                    core::EForbiddenWordType::INDEVENT, text);
}

void ChatInputView::refuse(int message) {
    // The box may outlive the input field, so the callback holds a Ref and tests it instead of
    // going through this component.
    engine::Ref<engine::InputField> field = inputField;
    ui::UIMsgBox::Show(
        core::CMessageLibrary::GetSystemMsg(message), "",
        [field] {
            if (field) field->setText("");
        },
        nullptr, ui::EMsgBoxType::MsgBoxType_Ok, ui::EPriority::NONE, ui::EExcutedScene::All, true);
}

void ChatInputView::OnSubmit() {
    if (!inputField) return;
    std::string text = inputField->text();
    if (text.empty()) return;
    if (CheckForbiddenWord(text)) {
        refuse(kMessageIndecent);
        return;
    }
    if (base::isAllWhiteSpace(text)) {
        refuse(kMessageBlank);
        return;
    }
    // Line feeds are swapped on the copy before the hand-over, since a line feed counts as a line
    // break when ChatItemData wraps a message: "a", a line feed and "b" leave as "a b", one line
    // instead of two.
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (m_usOnSubmit) m_usOnSubmit(text);
    inputField->setText("");
}

}  // namespace Social

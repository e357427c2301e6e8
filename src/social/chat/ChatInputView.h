#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace Social {

/// A chat input line with its send button: an empty text does nothing, a blank or indecent one is refused with a
/// message box, and a clean one goes to the owner with its line feeds turned into blanks.
class ChatInputView : public engine::Component {
public:
    static constexpr int kMessageIndecent = 1233;
    static constexpr int kMessageBlank = 1237;

    static void describe(engine::Type<ChatInputView>& type);

    void SetInputCallback(std::function<void(const std::string&)> callback) { m_usOnSubmit = std::move(callback); }
    /// The placeholder text, the send button usable, and the text the chat kept from an earlier input put back.
    void InitField(const std::string& placeholder);
    void setInteractable(bool on);
    void SaveInputText(std::string& target) const;
    void OnSubmit();
    /// Whether a blank-separated piece, lower-cased, holds an indecent word (a one-letter word only as a piece).
    static bool CheckForbiddenWord(const std::string& text);

    engine::InputField* field() const;

protected:
    void Awake() override;

private:
    void refuse(int message);

    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Button> btnEnter;
    std::function<void(const std::string&)> m_usOnSubmit;
};

}  // namespace Social

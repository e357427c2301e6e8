#pragma once
#include <string>

#include "engine/ui/Color.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;
class Object;

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };
enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

/// A text box. A press gives it the focus; typed text (`Input::textTyped`) goes in at the caret, within the
/// character limit (UTF-16 units, 0 for none) and the content type; Return submits a single line. Losing the focus
/// (a press elsewhere, Return, Escape) ends the edit: `onEndEdit` runs before anything the pressing does.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    static void describe(Type<InputField>& type);

    const std::string& text() const { return m_text; }
    /// Sets the text, cut to the content type and limit; a change is reported.
    void setText(std::string text);
    void setTextWithoutNotify(std::string text);
    int characterLimit() const { return m_characterLimit; }
    void setCharacterLimit(int limit);
    ContentType contentType() const { return m_contentType; }
    void setContentType(ContentType type);
    Text* textComponent() const;
    void setTextComponent(Text* text);
    void setPlaceholder(Graphic* placeholder);
    Graphic* placeholder() const { return m_placeholder.get(); }
    bool isFocused() const { return m_focused; }
    /// Focus from code, as a press would give it.
    void activate();
    void deactivate();
    /// The caret, in code points from the start.
    size_t caretPosition() const { return m_caret; }

    UiEvent<std::string>& onValueChanged() { return m_onValueChanged; }
    UiEvent<std::string>& onEndEdit() { return m_onEndEdit; }
    UiEvent<std::string>& onSubmit() { return m_onSubmit; }

    /// What `m_text` shows as (stars for a password).
    std::string shownText() const;

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;

protected:
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    bool password() const { return m_password || m_contentType == ContentType::Password; }
    /// The characters of `input` that may go in at `position` of `current`.
    std::u32string accepted(const std::u32string& current, size_t position, const std::u32string& input) const;
    void replace(std::u32string codes, bool notify);
    void insert(const std::u32string& input);
    void refreshShown();
    void placeCaret();

    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    std::string m_text;
    int m_characterLimit = 0;
    ContentType m_contentType = ContentType::Standard;
    LineType m_lineType = LineType::SingleLine;
    bool m_password = false;
    float m_caretBlinkRate = 0.85f;  // Blinks a second.
    float m_caretWidth = 2;
    Color m_caretColor{0.2f, 0.2f, 0.2f, 1};
    UiEvent<std::string> m_onValueChanged;
    UiEvent<std::string> m_onEndEdit;
    UiEvent<std::string> m_onSubmit;

    bool m_focused = false;
    size_t m_caret = 0;
    Ref<Object> m_caretObject;
    float m_focusTime = 0;
};

}  // namespace engine

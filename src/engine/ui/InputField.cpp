/*
 * Runs an editable text box: it filters input, keeps the text and caret, and shows them through a
 * label and a caret object. Typing and the setters both end in replace, which filters the whole
 * text again, stores it and refreshes the label. Focus arrives through OnSelect or activate and
 * leaves through deactivate; in between, OnUpdateSelected applies the frame's keys from Input and
 * Update blinks the caret. The text is stored as UTF-8 while the caret counts code points, so
 * edits decode, change and re-encode.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "base/Utf.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

std::string toUtf8(const std::u32string& codes) {
    std::string out;
    for (char32_t c : codes) base::appendUtf8(out, c);
    return out;
}

// Code points from 0x10000 up take a surrogate pair in UTF-16, so U+1F600 uses two units of the
// character limit.
size_t utf16Units(char32_t c) {
    return c >= 0x10000 ? 2 : 1;
}

size_t utf16Units(const std::u32string& codes) {
    size_t n = 0;
    for (char32_t c : codes) n += utf16Units(c);
    return n;
}

constexpr char32_t kPasswordChar = U'*';

}  // namespace

void InputField::describe(Type<InputField>& type) {
    type.base<Selectable>()
        .field("m_textComponent", &InputField::m_textComponent)
        .field("m_placeholder", &InputField::m_placeholder)
        .field("m_text", &InputField::m_text)
        .field("m_characterLimit", &InputField::m_characterLimit)
        .field("m_contentType", &InputField::m_contentType)
        .field("m_lineType", &InputField::m_lineType)
        .field("m_password", &InputField::m_password)
        .field("m_caretBlinkRate", &InputField::m_caretBlinkRate)
        .field("m_caretWidth", &InputField::m_caretWidth)
        .field("m_caretColor", &InputField::m_caretColor)
        .field("m_onValueChanged", &InputField::m_onValueChanged)
        .field("m_onEndEdit", &InputField::m_onEndEdit)
        .field("m_onSubmit", &InputField::m_onSubmit);
}

Text* InputField::textComponent() const {
    return m_textComponent.get();
}

void InputField::setTextComponent(Text* text) {
    m_textComponent = text;
    refreshShown();
}

void InputField::setPlaceholder(Graphic* placeholder) {
    m_placeholder = placeholder;
    refreshShown();
}

// A text filled in through the registered field has bypassed setText, so it is filtered and cut
// here, without reporting a change.
void InputField::Start() {
    replace(base::utf8ToCodePoints(m_text), false);
}

void InputField::OnDisable() {
    // Ended before the base class handles the disabling, so onEndEdit still runs for an edit cut
    // short.
    if (m_focused) deactivate();
    Selectable::OnDisable();
}

// Plays the insertion on a copy, one character at a time, so each is judged against those accepted
// before it: "1.2.3" put into an empty decimal field yields "1.23".
std::u32string InputField::accepted(const std::u32string& current, size_t position, const std::u32string& input) const {
    std::u32string out;
    std::u32string text = current;
    size_t at = std::min(position, text.size());
    size_t units = utf16Units(text);
    for (char32_t c : input) {
        if (c == U'\r' || c == U'\t' || c < 0x20) {
            if (!(c == U'\n' && m_lineType == LineType::MultiLineNewline)) continue;
        }
        bool ok = true;
        switch (m_contentType) {
            case ContentType::IntegerNumber:
                // Digits, and one minus sign in front.
                ok = (c >= U'0' && c <= U'9' && !(at == 0 && !text.empty() && text[0] == U'-')) ||
                     (c == U'-' && at == 0 && (text.empty() || text[0] != U'-'));
                break;
            case ContentType::DecimalNumber:
                ok = (c >= U'0' && c <= U'9' && !(at == 0 && !text.empty() && text[0] == U'-')) ||
                     (c == U'-' && at == 0 && (text.empty() || text[0] != U'-')) ||
                     (c == U'.' && text.find(U'.') == std::u32string::npos);
                break;
            case ContentType::Alphanumeric:
                ok = (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
                break;
            case ContentType::Standard:
            case ContentType::Password:
                break;
        }
        if (!ok) continue;
        // Stops instead of skipping, so a later, narrower character cannot slip in after one that
        // did not fit. With limit 3 and "ab" present, an emoji needs 2 + 2 = 4 units and ends the
        // input.
        if (m_characterLimit > 0 && units + utf16Units(c) > size_t(m_characterLimit)) break;
        units += utf16Units(c);
        text.insert(text.begin() + std::ptrdiff_t(at), c);
        ++at;
        out.push_back(c);
    }
    return out;
}

void InputField::replace(std::u32string codes, bool notify) {
    const std::u32string valid = accepted({}, 0, codes);
    std::string text = toUtf8(valid);
    // The caret is merely clamped here; callers that want it moved do so themselves.
    m_caret = std::min(m_caret, valid.size());
    const bool changed = text != m_text;
    m_text = std::move(text);
    refreshShown();
    // The label and m_text are already up to date when listeners run. Setting an equal text
    // reports nothing.
    if (changed && notify) m_onValueChanged.invoke(*this, m_text);
}

void InputField::setText(std::string text) {
    replace(base::utf8ToCodePoints(text), true);
    // Counted from m_text, as filtering may have shortened what was passed in.
    m_caret = base::utf8ToCodePoints(m_text).size();
}

void InputField::setTextWithoutNotify(std::string text) {
    replace(base::utf8ToCodePoints(text), false);
}

void InputField::setCharacterLimit(int limit) {
    // A negative limit becomes 0, meaning none. Lowering it to 3 cuts "hello" to "hel" and reports
    // the change.
    m_characterLimit = std::max(0, limit);
    replace(base::utf8ToCodePoints(m_text), true);
}

void InputField::setContentType(ContentType type) {
    m_contentType = type;
    replace(base::utf8ToCodePoints(m_text), true);
}

std::string InputField::shownText() const {
    if (!password()) return m_text;
    // One star per code point, not per byte, keeps a caret index valid for the label's characters
    // as well as for m_text.
    return toUtf8(std::u32string(base::utf8ToCodePoints(m_text).size(), kPasswordChar));
}

void InputField::refreshShown() {
    if (Text* label = m_textComponent.get()) label->setText(shownText());
    if (Graphic* placeholder = m_placeholder.get()) placeholder->setEnabled(m_text.empty());
}

void InputField::insert(const std::u32string& input) {
    std::u32string codes = base::utf8ToCodePoints(m_text);
    m_caret = std::min(m_caret, codes.size());
    const std::u32string ok = accepted(codes, m_caret, input);
    if (ok.empty()) return;
    codes.insert(m_caret, ok);
    m_caret += ok.size();
    replace(std::move(codes), true);
}

// Usually the selection does the work: setSelectedObject calls OnSelect, which sets the focus. The
// steps after it cover having no event system, or being still selected but no longer focused after
// a direct deactivate.
void InputField::activate() {
    if (!isInteractable()) return;
    if (EventSystem* events = EventSystem::current(); events && events->selectedObject() != &object()) {
        events->setSelectedObject(&object());  // Selecting calls back into OnSelect.
        if (m_focused) return;
    }
    if (m_focused) return;
    m_focused = true;
    m_caret = base::utf8ToCodePoints(m_text).size();
    m_focusTime = world().clock().unscaledTime();
    placeCaret();
}

void InputField::deactivate() {
    if (!m_focused) return;
    // Cleared before the event runs, so a listener that calls deactivate again returns at once and
    // onEndEdit is not repeated.
    m_focused = false;
    if (Object* caret = m_caretObject.get()) caret->setActive(false);
    m_onEndEdit.invoke(*this, m_text);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    if (!m_focused && isInteractable()) {
        m_focused = true;
        m_caret = base::utf8ToCodePoints(m_text).size();
        m_focusTime = world().clock().unscaledTime();
        placeCaret();
    }
}

void InputField::OnDeselect() {
    deactivate();
    Selectable::OnDeselect();
}

void InputField::OnPointerClick(PointerEventData&) {
    if (isInteractable() && !m_focused) activate();
}

// Applies the frame's keys in a fixed order: erasing, caret moves, typed text, then Return or
// Escape. Home and "a" in one frame therefore put the "a" in front, whichever came first.
void InputField::OnUpdateSelected() {
    if (!m_focused) return;
    std::u32string codes = base::utf8ToCodePoints(m_text);
    m_caret = std::min(m_caret, codes.size());
    if (Input::getKeyDown(Key::Backspace) && m_caret > 0) {
        codes.erase(m_caret - 1, 1);
        --m_caret;
        replace(codes, true);
    }
    if (Input::getKeyDown(Key::Delete) && m_caret < codes.size()) {
        codes.erase(m_caret, 1);
        replace(codes, true);
    }
    if (Input::getKeyDown(Key::Left) && m_caret > 0) --m_caret;
    if (Input::getKeyDown(Key::Right)) m_caret = std::min(m_caret + 1, base::utf8ToCodePoints(m_text).size());
    if (Input::getKeyDown(Key::Home)) m_caret = 0;
    if (Input::getKeyDown(Key::End)) m_caret = base::utf8ToCodePoints(m_text).size();
    if (!Input::inputString().empty()) insert(base::utf8ToCodePoints(Input::inputString()));
    // Return submits for both SingleLine and MultiLineSubmit; with MultiLineNewline it goes in as
    // a character, subject to the content type.
    const bool submit = Input::getKeyDown(Key::Return) && m_lineType != LineType::MultiLineNewline;
    if (submit) {
        // Listeners run while the field is still focused; onEndEdit follows when the focus goes.
        m_onSubmit.invoke(*this, m_text);
    } else if (Input::getKeyDown(Key::Return)) {
        insert(U"\n");
    }
    // Escape ends the edit but keeps the text typed so far.
    if (submit || Input::getKeyDown(Key::Escape)) {
        if (EventSystem* events = EventSystem::current(); events && events->selectedObject() == &object()) {
            events->setSelectedObject(nullptr);
        } else {
            deactivate();
        }
        return;
    }
    placeCaret();
}

void InputField::Update() {
    Selectable::Update();
    if (!m_focused) return;
    if (Object* caret = m_caretObject.get()) {
        // At the default rate of 0.85 the period is about 1.18 s, with the caret shown for the
        // first 0.59 s. Counting from m_focusTime makes it start visible; a rate of 0 or less
        // keeps it steady.
        const float period = m_caretBlinkRate > 0 ? 1.0f / m_caretBlinkRate : 0;
        const float t = world().clock().unscaledTime() - m_focusTime;
        const bool shown = period <= 0 || std::fmod(t, period) < period * 0.5f;
        if (auto* image = caret->getComponent<Image>()) image->setEnabled(shown);
    }
}

void InputField::placeCaret() {
    Text* label = m_textComponent.get();
    if (!label || !m_focused) return;
    Object* caret = m_caretObject.get();
    if (!caret) {
        caret = &world().createObject("Caret", &label->object());
        caret->transform().setRect(true);
        auto& image = caret->addComponent<Image>();
        // Keeps the caret from catching clicks meant for the field.
        image.setRaycastTarget(false);
        m_caretObject = caret;
    }
    caret->setActive(true);
    if (auto* image = caret->getComponent<Image>()) image->setColor(m_caretColor);
    // After the last character before the caret, on its line.
    const text::TextLayout& laid = label->layout();
    // Layout lines measure up from the label's bottom; the caret hangs from the label's top-left corner.
    const float labelHeight = label->transform().rect().size.y;
    float x = 0, top = 0, height = label->fontSize();
    bool placed = false;
    for (const text::TextLine& line : laid.lines) {
        // There is no break, so where the caret fits two lines the later one wins: with lines
        // starting at 0 (3 characters) and 4, caret 4 passes both tests and ends on the second.
        if (m_caret >= line.firstChar && m_caret <= line.firstChar + line.charCount + 1) {
            x = line.x;
            top = labelHeight - line.top;
            height = line.height;
            placed = true;
        }
    }
    if (!placed && !laid.lines.empty()) x = laid.lines.front().x;
    for (const text::TextQuad& q : laid.quads) {
        if (q.kind == text::QuadKind::Fill && q.charIndex < m_caret) x = std::max(x, q.max.x);
    }
    // With no line to measure, the alignment places a caret of font-size height: in a label 40
    // high with font size 20, a fraction of 0.5 gives top = 10.
    if (laid.lines.empty()) {
        const float align = anchorFraction(label->alignment(), 0);
        x = label->transform().rect().size.x * align;
        top = (labelHeight - height) * anchorFraction(label->alignment(), 1);
    }
    Transform& t = caret->transform();
    t.setAnchorMin({0, 1});
    t.setAnchorMax({0, 1});
    t.setPivot({0, 1});
    t.setSizeDelta({m_caretWidth, height});
    t.setAnchoredPosition({x, -top});
}

}  // namespace engine

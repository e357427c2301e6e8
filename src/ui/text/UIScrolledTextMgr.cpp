/*
 * Slides texts that are wider than their strips to their end and back. Each strip gets a line
 * object that measures its text and holds the two end positions; strips and lines are kept in
 * parallel lists, so an index means the same in both. `Update` drives the lines from one state: 0
 * takes the start time, 1 moves, 2 swaps the ends, and -1 rests until `Play`. The line list is
 * built on first use.
 */
#include "ui/text/UIScrolledTextMgr.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace ui {

namespace {
constexpr float kDefaultSeconds = 4;
}

void UIScrolledTextMgr::describe(engine::Type<UIScrolledTextMgr>& type) {
    type.field("m_fDuration", &UIScrolledTextMgr::m_fDuration)
        .field("m_rtfScrolledTextBG", &UIScrolledTextMgr::m_rtfScrolledTextBG);
}

UIScrolledTextMgr::TweenText::TweenText(engine::Transform* background) : m_rtfBG(background) {
    // A missing strip still makes a line, with empty references, so the indices stay parallel to
    // the strips; its methods then return early.
    if (!background) return;
    if (background->pivot().x == 0.5f) {
        // A centred strip keeps its place with its pivot on its left edge.
        const float width = background->rect().size.x;
        background->setPivot({0, 0.5f});
        background->setAnchoredPosition({-width / 2, background->anchoredPosition().y});
    }
    for (engine::Object* child : background->object().children()) {
        if (auto* text = child->getComponentInChildren<engine::Text>(true)) {
            m_ScrolledText = text;
            break;
        }
    }
    engine::Text* text = m_ScrolledText.get();
    if (!text) return;
    m_rtfText = &text->transform();
    m_rtfText->setAnchorMin({0, 0.5f});
    m_rtfText->setAnchorMax({0, 0.5f});
    m_rtfText->setPivot({0, 0.5f});
    SetText(text->text(), true);
}

void UIScrolledTextMgr::TweenText::SetText(const std::string& strMsg, bool bLeftToRight) {
    engine::Text* text = m_ScrolledText.get();
    engine::Transform* rect = m_rtfText.get();
    engine::Transform* background = m_rtfBG.get();
    if (!text || !rect || !background) return;
    text->setText(strMsg);
    text->setHorizontalOverflow(engine::text::HorizontalOverflow::Overflow);
    const float preferred = text->preferredWidth();
    rect->setSizeDelta({preferred, rect->sizeDelta().y});
    StartPos.x = 0;
    rect->setLocalPosition(StartPos);
    m_pos = StartPos;
    const float room = background->rect().size.x;
    // In a strip 200 wide, a text of 260 slides between x 0 and 200 - 260 = -60, where its right
    // end shows. A text of exactly 200 fits and stays at 0.
    m_bCanTween = room < preferred;
    if (!m_bCanTween) return;
    EndPos.x = room - preferred;
    if (!bLeftToRight) swapEnds();
}

void UIScrolledTextMgr::TweenText::swapEnds() {
    if (!m_bCanTween) return;
    TempVector3 = StartPos;
    StartPos = EndPos;
    EndPos = TempVector3;
}

// Parameter 0 is the current start and 1 the current end; as `swapEnds` exchanges them, the way
// back also runs from 0 to 1.
void UIScrolledTextMgr::TweenText::moveTo(float parameter) {
    engine::Transform* rect = m_rtfText.get();
    if (!m_bCanTween || !rect) return;
    m_pos = StartPos + (EndPos - StartPos) * parameter;
    rect->setLocalPosition(m_pos);
}

void UIScrolledTextMgr::Awake() {
    if (m_fDuration <= 0) m_fDuration = kDefaultSeconds;
    m_bPlay = true;
}

std::vector<UIScrolledTextMgr::TweenText>& UIScrolledTextMgr::_listTweenText() {
    if (!m_bListBuilt) {
        m_bListBuilt = true;
        m_listTweenText.clear();
        for (const auto& bg : m_rtfScrolledTextBG) m_listTweenText.emplace_back(bg.get());
    }
    return m_listTweenText;
}

void UIScrolledTextMgr::Init(std::vector<engine::Ref<engine::Transform>> listRtfTextBackground) {
    m_rtfScrolledTextBG = std::move(listRtfTextBackground);
}

void UIScrolledTextMgr::Add(engine::Transform* rtf) {
    if (!rtf) return;
    // If the list were first built after the strip is stored, it would hold that strip twice.
    _listTweenText();  // Built from the strips before this one.
    m_rtfScrolledTextBG.emplace_back(rtf);
    m_listTweenText.emplace_back(rtf);
}

bool UIScrolledTextMgr::Remove(engine::Transform* rtf) {
    const auto at =
        std::find(m_rtfScrolledTextBG.begin(), m_rtfScrolledTextBG.end(), engine::Ref<engine::Transform>(rtf));
    // Null is refused even if an empty slot matches it. Of a strip added twice, only the first
    // entry goes.
    if (!rtf || at == m_rtfScrolledTextBG.end()) return false;
    return RemoveAt(int(at - m_rtfScrolledTextBG.begin()));
}

bool UIScrolledTextMgr::RemoveAt(int iIndex) {
    if (iIndex < 0 || size_t(iIndex) >= m_rtfScrolledTextBG.size()) return false;
    // Needed before the strip is erased: a list built afterwards would already lack it, and the
    // erase below would drop the line that follows.
    auto& lines = _listTweenText();
    m_rtfScrolledTextBG.erase(m_rtfScrolledTextBG.begin() + iIndex);
    if (size_t(iIndex) < lines.size()) lines.erase(lines.begin() + iIndex);
    return true;
}

void UIScrolledTextMgr::Clear() {
    m_rtfScrolledTextBG.clear();
    m_listTweenText.clear();
    m_bListBuilt = true;
    m_iStatus = -1;
}

void UIScrolledTextMgr::Refresh(int iIndex, const std::string& strText) {
    auto& lines = _listTweenText();
    if (iIndex < 0 || size_t(iIndex) >= lines.size()) return;
    // The current direction gives the new text's ends the same order as those of the lines already
    // sliding.
    lines[size_t(iIndex)].SetText(strText, m_bLeftToRight);
}

void UIScrolledTextMgr::Play() {
    m_iStatus = 0;
    m_bLeftToRight = true;
}

void UIScrolledTextMgr::Update() {
    if (!m_bPlay || m_rtfScrolledTextBG.empty()) return;
    auto& lines = _listTweenText();
    const float now = world().clock().time();
    switch (m_iStatus) {
        case 0:
            m_iStatus = 1;
            m_fStartTime = now;
            m_fEndTime = now + m_fDuration;
            // Lines added during a slide wait for the next one; the loop below also checks the
            // list's size, since a removal may shorten it meanwhile.
            m_iTweenTextCount = int(lines.size());
            break;
        case 1: {
            const float span = m_fEndTime - m_fStartTime;
            const float f = span > 0 ? std::clamp((now - m_fStartTime) / span, 0.0f, 1.0f) : 1.0f;
            // Halfway in time, f = 0.5 gives (-0.5)^3 + 1 = 0.875, so a slide from 0 to -60 is
            // already at -52.5.
            m_fParameter = (f - 1) * (f - 1) * (f - 1) + 1;
            for (int i = 0; i < int(lines.size()) && i < m_iTweenTextCount; ++i) {
                engine::Transform* bg = lines[size_t(i)].m_rtfBG.get();
                if (bg && bg->object().activeInHierarchy()) lines[size_t(i)].moveTo(m_fParameter);
            }
            // Tested after the move, so the frame that passes the end time still puts the lines at
            // parameter 1 before the ends are swapped.
            if (now >= m_fEndTime) m_iStatus = 2;
            break;
        }
        case 2:
            for (TweenText& line : lines) line.swapEnds();
            m_bLeftToRight = !m_bLeftToRight;
            m_iStatus = 0;
            break;
        default:
            break;
    }
}

}  // namespace ui

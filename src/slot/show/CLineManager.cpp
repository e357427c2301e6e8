/*
 * Builds one strip object per pay line, passes run, fade and hide requests on to the strips by
 * number, and gathers their ends into two reports for the whole set. addLine wires the end
 * delegates of its strip to checkAllDrawn and checkAllFaded, which poll the whole list before
 * calling out. Awake has to run first, since it makes the containers the strips go under. The Run
 * methods raise m_bRunLine, and the drawn report lowers it again.
 */
#include "slot/show/CLineManager.h"

#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace slot {

void CLineManager::describe(engine::Type<CLineManager>& type) {
    type.field("m_LineSprite", &CLineManager::m_LineSprite)
        .field("m_LineStart", &CLineManager::m_LineStart)
        .field("m_LineEnd", &CLineManager::m_LineEnd)
        .field("m_fMoveX", &CLineManager::m_fMoveX)
        .field("m_fWaitForSecond", &CLineManager::m_fWaitForSecond)
        .field("m_fLineWidth", &CLineManager::m_fLineWidth)
        .field("m_LineStartTransform", &CLineManager::m_LineStartTransform)
        .field("m_LineEndTransform", &CLineManager::m_LineEndTransform)
        .field("m_bLineStartAndEndActiveFalse", &CLineManager::m_bLineStartAndEndActiveFalse);
}

void CLineManager::Awake() {
    const auto container = [this](const char* name) {
        engine::Object& o = world().createObject(name, nullptr);
        engine::placeUnder(o, &object());
        return &o;
    };
    m_DefaultLineTransform = container("Line");
    m_DefaultLineStartTransform = container("LineStart");
    m_DefaultLineEndTransform = container("LineEnd");
}

void CLineManager::addLine(std::vector<glm::vec3> _v3Destination, float fDelayShow) {
    addLine(std::move(_v3Destination), m_LineSprite.shared(), m_LineStart.get(), m_LineEnd.get(), fDelayShow);
}

// Settings are copied into the strip here, so a later setMoveX, setWaitForSecond or setLineWidth
// reaches only lines added afterwards.
void CLineManager::addLine(std::vector<glm::vec3> _v3Destination, std::shared_ptr<engine::gfx::Sprite> _LineSprite,
                           const engine::Template* _LineStart, const engine::Template* _LineEnd, float _fDelayShow) {
    const int k = GetLineCount();
    engine::Object& o = world().createObject("Line" + std::to_string(k), nullptr);
    engine::placeUnder(o, m_DefaultLineTransform.get());
    o.transform().setRect(true);
    o.addComponent<engine::Image>();
    auto& strip = o.addComponent<CShowLineBaseMeshEffect>();
    strip.setDestination(std::move(_v3Destination));
    // The strip moves its vertices this far to each side of the centre line, so a width of 16 is
    // passed as 8.
    strip.setLineWidth(m_fLineWidth * 0.5f);
    strip.setSprite(std::move(_LineSprite));
    strip.setLineStart(_LineStart,
                       m_LineStartTransform ? m_LineStartTransform.get() : m_DefaultLineStartTransform.get());
    strip.setLineEnd(_LineEnd, m_LineEndTransform ? m_LineEndTransform.get() : m_DefaultLineEndTransform.get());
    strip.setDelayShow(_fDelayShow);
    strip.setMoveX(m_fMoveX);
    strip.setWaitForSecond(m_fWaitForSecond);
    strip.SetDelegateShowLineEnd([this] { checkAllDrawn(); });
    strip.SetDelegateFadeOutEnd([this] { checkAllFaded(); });
    // Comes after the setters: init reads the destination to choose the drawing direction, signs
    // the step by it and hands the stored sprite to the image.
    strip.init();
    m_listShowLine.emplace_back(&strip);
}

CShowLineBaseMeshEffect* CLineManager::line(int iLine) const {
    return valid(iLine) ? m_listShowLine[iLine].get() : nullptr;
}

void CLineManager::RunLineAnimation(int _iLine) {
    m_bRunLine = true;
    if (auto* strip = line(_iLine)) strip->runShowAnimation();
}

void CLineManager::RunLine(int _iLine) {
    // Raised before the strip starts, as an undelayed draw ends inside this call and checkAllDrawn
    // ignores ends while the flag is down.
    m_bRunLine = true;
    if (auto* strip = line(_iLine)) strip->runShowResult();
}

void CLineManager::RunAllLineAnimation() {
    m_bRunLine = true;
    for (int i = 0; i < GetLineCount(); ++i)
        if (auto* strip = line(i)) strip->runShowAnimation();
}

void CLineManager::RunAllLine() {
    m_bRunLine = true;
    for (int i = 0; i < GetLineCount(); ++i)
        if (auto* strip = line(i)) strip->runShowResult();
}

void CLineManager::FadeOut(int _iCount, float _fAlpha, float _fDelay) {
    for (int i = 0; i < GetLineCount(); ++i)
        if (auto* strip = line(i)) strip->FadeOut(_iCount, _fAlpha, _fDelay);
}

void CLineManager::ShowLineActiveFalse() {
    for (int i = 0; i < GetLineCount(); ++i)
        if (auto* strip = line(i)) strip->setActiveFalse();
}

void CLineManager::ShowLineStartAndEndActiveFalse() {
    for (int i = 0; i < GetLineCount(); ++i)
        if (auto* strip = line(i)) strip->setLineStartAndEndActiveFale();
}

// The strips are reached through the list, so it is emptied last; numbering then starts again at
// 0.
void CLineManager::Clear() {
    for (int i = 0; i < GetLineCount(); ++i)
        if (auto* strip = line(i)) strip->runDestroy();
    m_listShowLine.clear();
}

// Empty references are skipped, so they do not hold back the report, and an empty list counts as
// drawn.
bool CLineManager::getLineShowEnd() const {
    for (const auto& strip : m_listShowLine)
        if (strip && !strip->getLineShowEnd()) return false;
    return true;
}

bool CLineManager::getFadeOutEnd() const {
    for (const auto& strip : m_listShowLine)
        if (strip && !strip->getFadeOutEnd()) return false;
    return true;
}

engine::Object* CLineManager::GetLineStartSceneObject(int iLine) const {
    auto* strip = line(iLine);
    return strip ? strip->GetLineStartSceneObject() : nullptr;
}

engine::Object* CLineManager::GetLineEndSceneObject(int iLine) const {
    auto* strip = line(iLine);
    return strip ? strip->GetLineEndSceneObject() : nullptr;
}

void CLineManager::setChangeLineSprite(std::shared_ptr<engine::gfx::Sprite> _LineSprite, int iLine) {
    if (auto* strip = line(iLine)) strip->setSprite(std::move(_LineSprite));
}

// Each strip gets its own copy of the pointer; moving it would leave the second and later strips
// with null.
void CLineManager::setChangeLineSprite(std::shared_ptr<engine::gfx::Sprite> _LineSprite) {
    for (int i = 0; i < GetLineCount(); ++i)
        if (auto* strip = line(i)) strip->setSprite(_LineSprite);
}

void CLineManager::checkAllDrawn() {
    if (!getLineShowEnd() || !m_bRunLine) return;
    // Lowered before the delegate runs, so that the delegate can start another run and have that
    // one reported too.
    m_bRunLine = false;
    if (!m_DelegateShowAllLineEnd) return;
    if (m_bLineStartAndEndActiveFalse) ShowLineStartAndEndActiveFalse();
    m_DelegateShowAllLineEnd();
}

// A strip raises its own flag before calling this, so with three lines fading the first two calls
// find one unfinished and the third reports.
void CLineManager::checkAllFaded() {
    if (getFadeOutEnd() && m_DelegateShowAllFadeOutEnd) m_DelegateShowAllFadeOutEnd();
}

}  // namespace slot

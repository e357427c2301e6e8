/*
 * Walks a course as four nested positions: the step, the focus object in it, the content of that
 * object and the text in that content. StartWork places them, and ShowNextPrompt advances the
 * innermost and carries over to the next level when one runs out. The outer three are stored in
 * the lesson data itself, so ShowNextPrompt sets a level back to 0 when it leaves it. A new focus
 * object must first be found by the prompt, which then calls onFoundObject to go on.
 * FinishThisLession stops the walk and reports how far it moved.
 */
#include "guide/run/GuideProcess.h"

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "guide/lesson/PromptDB.h"
#include "guide/run/FocusObjectPrompt.h"
#include "guide/run/GuideMgr.h"
#include "ui/dialog/DialogMgr.h"

namespace Guide {

namespace {
constexpr int32_t kDestroyGuide = 100;
constexpr const char* kObjectName = "Guider";
}  // namespace

void GuideProcess::describe(engine::Type<GuideProcess>&) {}

GuideProcess* GuideProcess::_Instance() {
    if (!s_instance) {
        if (engine::World* world = engine::World::current()) {
            if (engine::Object* guider = world->find(kObjectName)) s_instance = guider->getComponent<GuideProcess>();
        }
    }
    return s_instance.get();
}

void GuideProcess::Awake() {
    s_instance = this;
}

void GuideProcess::OnDestroy() {
    if (s_instance.get() == this) s_instance = {};
}

// The lookup repeats only while the held ref is empty, so the callback is hooked once for each
// prompt picked up. The result is null until a prompt exists, and callers have to check it.
FocusObjectPrompt* GuideProcess::prompt() {
    if (!m_FocusObjectPrompt) {
        m_FocusObjectPrompt = FocusObjectPrompt::_Instance();
        if (FocusObjectPrompt* p = m_FocusObjectPrompt.get()) {
            engine::Ref<GuideProcess> self = this;
            p->m_eventGetNewFocusObjectForNextLession = [self](TeachingComponents* focus, engine::Object* handed) {
                if (self) self->onFoundObject(focus, handed);
            };
        }
    }
    return m_FocusObjectPrompt.get();
}

// These counts are the limits ShowNextPrompt compares against, so this must run again whenever the
// step or the focus object changes.
void GuideProcess::SetupFocusObjectData() {
    m_TeachingComponents = m_TeachingObjects ? m_TeachingObjects->GetCurrentComponent() : nullptr;
    m_iMaxTeachingComponents = m_TeachingObjects ? m_TeachingObjects->GetNumOfMax() : 0;
    m_iMaxNumOfTeachingContents = m_TeachingComponents ? m_TeachingComponents->GetNumOfMax() : 0;
}

TeachingContents* GuideProcess::SetupCourseData(int32_t& textIndex) {
    if (!m_TeachingCourse) {
        textIndex = 0;
        return nullptr;
    }
    // Each level's position is set before its current entry is read, from the outside in; reading
    // first would return the entry of the former position.
    m_TeachingCourse->_Index(m_iStep);
    m_TeachingObjects = m_TeachingCourse->GetCurrentObject();
    m_iContentStringIndex = 0;
    m_iMaxNumOfTeachingObjects = m_TeachingCourse->GetNumOfMax();
    // A negative focus index, such as the -1 GuideMgr::DoNextStep passes, means the first focus
    // object.
    if (m_iTeachingComponentIndex < 0) m_iTeachingComponentIndex = 0;
    if (m_TeachingObjects) m_TeachingObjects->_Index(m_iTeachingComponentIndex);
    SetupFocusObjectData();
    if (m_TeachingComponents) m_TeachingComponents->_Index(0);
    m_TeachingContents = m_TeachingComponents ? m_TeachingComponents->GetCurrentContent() : nullptr;
    if (FocusObjectPrompt* p = prompt()) p->ReStartProcess();
    m_iMaxContentStringIndex = m_TeachingContents ? int32_t(m_TeachingContents->m_aryContents.size()) : 0;
    textIndex = m_iContentStringIndex;
    return m_TeachingContents;
}

void GuideProcess::StartWork(TeachingCourse* course, int32_t step, int32_t focusIndex, engine::Object* handed) {
    m_TeachingCourse = course;
    m_iStep = step;
    m_iTeachingComponentIndex = focusIndex;
    m_goCurrentFocusObjedt = handed;
    m_iContentStringIndex = 0;
    FocusObjectPrompt* p = prompt();
    // When the prompt is absent or declines, the course and start position are already stored but
    // no content is set up.
    if (!p || !p->PromptDlgWork()) return;
    int32_t text = 0;
    SetupCourseData(text);
    p->GetNextFocusObject(m_TeachingComponents, handed);
    p->SetupFocusObject(m_TeachingObjects, m_TeachingContents, m_iContentStringIndex);
}

// Without a content at the current position, the text limit and the prompt's process flag keep
// their former values.
void GuideProcess::SetupNextContent() {
    m_TeachingContents = m_TeachingComponents ? m_TeachingComponents->GetCurrentContent() : nullptr;
    if (m_TeachingContents) {
        m_iMaxContentStringIndex = m_TeachingContents->GetNumOfMax();
        if (FocusObjectPrompt* p = prompt()) p->ReStartProcess();
    }
}

// The arguments are not needed: m_TeachingComponents was already moved to the new focus object
// before the search began, so just its content remains to be read.
void GuideProcess::onFoundObject(TeachingComponents*, engine::Object*) {
    SetupNextContent();
    if (FocusObjectPrompt* p = prompt())
        p->SetupFocusObject(m_TeachingObjects, m_TeachingContents, m_iContentStringIndex);
}

void GuideProcess::ShowNextPrompt() {
    if (m_bStop) return;
    FocusObjectPrompt* p = prompt();
    ++m_iContentStringIndex;
    // With 2 texts, the first call moves from 0 to 1 and shows the second; the next reaches 2, so
    // the text returns to 0 and the content advances.
    if (m_iContentStringIndex <= m_iMaxContentStringIndex - 1) {
        if (p) p->ShowPromptMsg(m_TeachingContents, m_iContentStringIndex);
        return;
    }
    m_iContentStringIndex = 0;
    if (m_TeachingComponents) {
        m_TeachingComponents->_Index(m_TeachingComponents->_Index() + 1);
        if (m_TeachingComponents->_Index() <= m_iMaxNumOfTeachingContents - 1) {
            SetupNextContent();
            if (p) {
                p->ShowPromptMsg(m_TeachingContents, 0);
                p->ExecutePromptEvent(m_TeachingContents);
            }
            return;
        }
    }
    // This focus object has no content left. The step moves on to its next focus object, and the
    // old one is rewound so that a later visit begins with its first content.
    if (p) p->Hide(true);
    TeachingComponents* old = m_TeachingComponents;
    if (m_TeachingObjects) m_TeachingObjects->_Index(m_TeachingObjects->_Index() + 1);
    if (old) old->_Index(0);
    if (!m_TeachingObjects || m_TeachingObjects->_Index() > m_iMaxTeachingComponents - 1) {
        // The same carry one level up: the course moves to its next step and the finished step is
        // rewound. Past the last step the lesson ends.
        TeachingObjects* oldStep = m_TeachingObjects;
        m_TeachingCourse->_Index(m_TeachingCourse->_Index() + 1);
        if (oldStep) oldStep->_Index(0);
        if (m_TeachingCourse->_Index() > m_iMaxNumOfTeachingObjects - 1) {
            FinishThisLession();
            return;
        }
        m_TeachingObjects = m_TeachingCourse->GetCurrentObject();
    }
    SetupFocusObjectData();
    // The new object's content is not shown from here; that waits for the prompt to report the
    // object through onFoundObject.
    if (p) p->GetNextFocusObject(m_TeachingComponents, nullptr);
}

bool GuideProcess::FinishThisLession() {
    if (m_bStop) return true;
    // Set before the callback runs, so a nested call returns at once and the lesson is not
    // reported twice.
    m_bStop = true;
    m_iContentStringIndex = m_iMaxContentStringIndex;
    if (m_TeachingComponents) m_TeachingComponents->_Index(m_iMaxNumOfTeachingContents);
    if (m_TeachingObjects) m_TeachingObjects->_Index(m_iMaxTeachingComponents);
    if (FocusObjectPrompt* p = prompt()) p->Hide(true);
    if (m_CallBackFinishLession) {
        const int32_t at = m_TeachingCourse ? m_TeachingCourse->_Index() : m_iStep;
        // Started at step 0 with the course now at 2, this reports 2. A course still at its
        // starting step reports 1, since 0 would not move the receiver on.
        const int32_t n = at == m_iStep ? 1 : at - m_iStep;
        m_CallBackFinishLession(n);
    }
    return true;
}

bool GuideProcess::SceneChange() {
    // On the login scene the callback gets the destroy code instead of a distance, and the normal
    // finish is skipped.
    if (ui::DialogMgr::_eCurrentScene() == ui::EExcutedScene::LOGIN && GuideMgr::_Instance()) {
        if (m_CallBackFinishLession) m_CallBackFinishLession(kDestroyGuide);
        return true;
    }
    return FinishThisLession();
}

void GuideProcess::Update() {
    if (!m_TeachingContents || m_bStop || !m_bClick) return;
    // Other prompt types do not advance on a click here, and m_bClick keeps its value.
    if (m_TeachingContents->m_ePromptType != EPromptType::SHOW_MESSAGE) return;
    ShowNextPrompt();
    m_bClick = false;
}

// A value of 0 or less simply advances. A positive one goes back to the recovery point named by
// the current content, by a jump request if that lies in another step.
void GuideProcess::CanGotoNext(float value) {
    if (value <= 0 || !m_TeachingContents || !m_TeachingCourse) {
        ShowNextPrompt();
        return;
    }
    const int32_t s = m_TeachingContents->m_iReCoverStepIndex;
    const int32_t f = m_TeachingContents->m_iReCoverFocusObjectIndex;
    if (m_TeachingCourse->_Index() != s) {
        if (m_TeachingObjects) m_TeachingObjects->_Index(f);
        m_TeachingCourse->_Index(s);
        if (m_delegateJumpToAssignedStep) m_delegateJumpToAssignedStep(s, f);
        return;
    }
    // Placed one before the target because ShowNextPrompt adds 1 when it leaves the focus object:
    // for a target of 2 the position is set to 1.
    if (m_TeachingObjects) m_TeachingObjects->_Index(f - 1);
    m_TeachingCourse->_Index(s);
    ShowNextPrompt();
}

// A level that is not set reads as 0, the same as one standing at its first entry.
std::string GuideProcess::getCurrentCourseProgress() const {
    return fmt::format(
        "Course Index: {}, Object Index: {}, Component Index: {}", m_TeachingCourse ? m_TeachingCourse->_Index() : 0,
        m_TeachingObjects ? m_TeachingObjects->_Index() : 0, m_TeachingComponents ? m_TeachingComponents->_Index() : 0);
}

}  // namespace Guide

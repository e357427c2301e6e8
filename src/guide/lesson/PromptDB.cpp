/*
 * Describes the lesson records' fields to the engine by name and copies a lesson from its
 * authoring form into the form the guide runs. The two forms run in parallel, level by level:
 * GuideData to TeachingCourse, PromptData to TeachingObjects, FocusObjectData to
 * TeachingComponents, EachPromptContent to TeachingContents. A Clone on a course calls Clone on
 * each new step, and so on down to the prompts. Fields that both forms inherit from a common base
 * are described once, in a template.
 */
#include "guide/lesson/PromptDB.h"

#include "engine/scene/Type.h"

namespace Guide {

namespace {

// A field of a base record, described on the record `T` that derives from it.
template <class T, class M, class Base>
M T::* own(M Base::* member) {
    // A pointer to an inherited member has the base as its class: &EachPromptContent::m_PromptPos
    // is a glm::vec2 EachPromptContent::*, even when T is TeachingContents. The cast turns it into
    // a glm::vec2 TeachingContents::*. C++ allows this direction because every T contains its
    // Base; where T is the base itself, the cast changes nothing.
    return static_cast<M T::*>(member);
}

// Serves EachPromptContent and TeachingContents alike, so a field added to the base needs one line
// here to be described in both forms.
template <class T>
void describePromptFields(engine::Type<T>& type) {
    type.field("m_PromptPos", own<T>(&EachPromptContent::m_PromptPos))
        .field("m_PromptDir", own<T>(&EachPromptContent::m_PromptDir))
        .field("m_bLockPos", own<T>(&EachPromptContent::m_bLockPos))
        .field("m_bLockIdol", own<T>(&EachPromptContent::m_bLockIdol))
        .field("m_ePromptType", own<T>(&EachPromptContent::m_ePromptType))
        .field("m_eListenEventType", own<T>(&EachPromptContent::m_eListenEventType))
        .field("m_iReCoverLession", own<T>(&EachPromptContent::m_iReCoverLession))
        .field("m_iReCoverStepIndex", own<T>(&EachPromptContent::m_iReCoverStepIndex))
        .field("m_iReCoverFocusObjectIndex", own<T>(&EachPromptContent::m_iReCoverFocusObjectIndex))
        .field("m_aryContents", own<T>(&EachPromptContent::m_aryContents))
        .field("m_iaryContentIndex", own<T>(&EachPromptContent::m_iaryContentIndex))
        .field("m_aryContentPos", own<T>(&EachPromptContent::m_aryContentPos));
}

// StepFields has no describe function of its own; its fields are described only as part of
// PromptData and TeachingObjects.
template <class T>
void describeStepFields(engine::Type<T>& type) {
    type.field("bBlackBG", own<T>(&StepFields::bBlackBG))
        .field("bShowIdol", own<T>(&StepFields::bShowIdol))
        .field("m_eObjectType", own<T>(&StepFields::m_eObjectType))
        .field("m_fLimitedFoundTime", own<T>(&StepFields::m_fLimitedFoundTime))
        .field("m_IdolPos", own<T>(&StepFields::m_IdolPos))
        .field("m_IdolRotation", own<T>(&StepFields::m_IdolRotation))
        .field("m_strIdol", own<T>(&StepFields::m_strIdol));
}

}  // namespace

void FocusObjectInScene::describe(engine::Type<FocusObjectInScene>& type) {
    type.field("m_Name", &FocusObjectInScene::m_Name)
        .field("m_eObjectNameType", &FocusObjectInScene::m_eObjectNameType)
        .field("m_bFound", &FocusObjectInScene::m_bFound);
}

void EachPromptContent::describe(engine::Type<EachPromptContent>& type) {
    describePromptFields(type);
}

void FocusObjectData::describe(engine::Type<FocusObjectData>& type) {
    type.field("m_strFocusObjectName", &FocusObjectData::m_strFocusObjectName)
        .field("m_iFocusImageIndex", &FocusObjectData::m_iFocusImageIndex)
        .field("m_listPrompt", &FocusObjectData::m_listPrompt);
}

void PromptData::describe(engine::Type<PromptData>& type) {
    describeStepFields(type);
    type.field("m_listFocusObject", &PromptData::m_listFocusObject);
}

// m_strFocusObjectName is a list of names on a course, but a single name on a focus object.
void GuideData::describe(engine::Type<GuideData>& type) {
    type.field("m_strFocusObjectName", &GuideData::m_strFocusObjectName)
        .field("m_listFocusObjectInScene", &GuideData::m_listFocusObjectInScene)
        .field("m_iSatisfiedNumberOfFocusObjects", &GuideData::m_iSatisfiedNumberOfFocusObjects)
        .field("m_listPrompt", &GuideData::m_listPrompt);
}

// The run records describe their cursor along with their content, so m_iCurrentIndex is a named
// field at each of the four levels.
void TeachingContents::describe(engine::Type<TeachingContents>& type) {
    describePromptFields(type);
    type.field("m_iCurrentIndex", &TeachingContents::m_iCurrentIndex);
}

void TeachingComponents::describe(engine::Type<TeachingComponents>& type) {
    type.field("m_strFocusObjectName", &TeachingComponents::m_strFocusObjectName)
        .field("m_iFocusImageIndex", &TeachingComponents::m_iFocusImageIndex)
        .field("m_listTeachingContents", &TeachingComponents::m_listTeachingContents)
        .field("m_iCurrentIndex", &TeachingComponents::m_iCurrentIndex);
}

void TeachingObjects::describe(engine::Type<TeachingObjects>& type) {
    describeStepFields(type);
    type.field("m_listTeachingComponents", &TeachingObjects::m_listTeachingComponents)
        .field("m_iCurrentIndex", &TeachingObjects::m_iCurrentIndex);
}

void TeachingCourse::describe(engine::Type<TeachingCourse>& type) {
    type.field("m_strFocusObjectName", &TeachingCourse::m_strFocusObjectName)
        .field("m_listFocusObjectInScene", &TeachingCourse::m_listFocusObjectInScene)
        .field("m_iSatisfiedNumberOfFocusObjects", &TeachingCourse::m_iSatisfiedNumberOfFocusObjects)
        .field("m_listTeachingObjects", &TeachingCourse::m_listTeachingObjects)
        .field("m_iCurrentIndex", &TeachingCourse::m_iCurrentIndex);
}

void PromptDB::describe(engine::Type<PromptDB>& type) {
    type.field("m_listPromptData", &PromptDB::m_listPromptData)
        .field("m_listTeachingCourse", &PromptDB::m_listTeachingCourse);
}

// The copies leave the target's own cursor alone; every record they make starts at 0.

void TeachingContents::Clone(const EachPromptContent& s) {
    // The cast selects the base's own assignment, which copies every prompt field, later additions
    // included, and cannot touch m_iCurrentIndex.
    static_cast<EachPromptContent&>(*this) = s;
}

// FocusObjectData and TeachingComponents share no base, so each field is copied by name, and a new
// one must be added here too.
void TeachingComponents::Clone(const FocusObjectData& s) {
    m_strFocusObjectName = s.m_strFocusObjectName;
    m_iFocusImageIndex = s.m_iFocusImageIndex;
    m_listTeachingContents.clear();
    // emplace_back returns the new record, which Clone fills in place before the list can grow
    // again.
    for (const EachPromptContent& prompt : s.m_listPrompt) m_listTeachingContents.emplace_back().Clone(prompt);
}

// Since the cursor stays, it can lie past a shorter new list: with the cursor at 3 and two focus
// objects copied, IsInRange() is false and GetCurrentComponent() returns null.
void TeachingObjects::Clone(const PromptData& s) {
    // Copies just the StepFields part of the PromptData; its focus objects have another type and
    // are converted one by one below.
    static_cast<StepFields&>(*this) = s;
    m_listTeachingComponents.clear();
    for (const FocusObjectData& focus : s.m_listFocusObject) m_listTeachingComponents.emplace_back().Clone(focus);
}

void TeachingCourse::Clone(const GuideData& s) {
    m_iSatisfiedNumberOfFocusObjects = s.m_iSatisfiedNumberOfFocusObjects;
    m_strFocusObjectName = s.m_strFocusObjectName;
    m_listFocusObjectInScene.clear();
    // The braces fill FocusObjectInScene in its declaration order, so reordering its members
    // affects this line. m_bFound is taken over as the source has it, not reset.
    for (const FocusObjectInScene& object : s.m_listFocusObjectInScene)
        m_listFocusObjectInScene.push_back({object.m_Name, object.m_eObjectNameType, object.m_bFound});
    // Clearing first makes a repeated Clone replace the steps instead of appending to them. A
    // source of two steps with three focus objects each gives two TeachingObjects of three
    // TeachingComponents.
    m_listTeachingObjects.clear();
    for (const PromptData& step : s.m_listPrompt) m_listTeachingObjects.emplace_back().Clone(step);
}

}  // namespace Guide

#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/DataAsset.h"
#include "engine/scene/TypeFwd.h"

namespace Guide {

enum class EObjectType { SCENE = 0, DIALOG = 1 };
enum class EObjectNameType { SCENEOBJECT = 0, COMPONENT = 1 };
enum class EPromptType {
    SHOW_MESSAGE = 0,
    EXECUTE_FUNCTION = 1,
    AUTO_EXECUTE = 2,
    LISTEN_EVENT = 3,
    EXECUTE_FUNCTION_AND_FINGER_POINT = 4,
    HIDE_IDOL = 5,
    LONG_PRESS_AUTO_SPIN = 6,
    DIRECTLY_ENTER_FIRST_LEVEL_GAME = 7,
    ENTER_GAME = 8,
    NoteBanner = 9,
};
enum class EListenEventType {
    NONE = 0,
    BUTTON_INTERACTABLE = 1,
    SCALE_SIZE = 2,
    NOT_PERCENT100_JUMP_STEP = 3,
    CHECK_POSITION = 4,
    WAIT_FOR_DESTROY = 5,
    STOP_ROTATING = 6,
    CHECK_STRING = 7,
    CHECK_DIALOG_MGR_EMPTY = 8,
    CHECK_DIALOG_MGR_NOT_EMPTY = 9,
    SAVE_PROGRESS = 10,
    NOT_SATISFIED_JUMP_STEP = 11,
    LOGO_BACK_HOME = 12,
    PASS_GAME_ONE = 13,
    THRID_PARTY_LOGIN = 14,
    CHECK_INIT_MONEY = 15,
    GOBACK_LESSION = 16,
    WAIT_FOR_SECOND = 17,
    WAIT_FOR_100_PERCENT = 18,
    WAIT_REWARD_MESSAGE_FOR_SECOND = 19,
    CHECK_HAVE_NEW_LEVEL_AINIMATION = 20,
    COVER_All_SCREEN = 21,
    OBJECT_BE_SHUT_DOWN = 22,
    Close_WheelGame = 23,
    GetSceneObjName = 24,
    SerachCanvasCloseOverringSorting = 25,
    WaitGameOneSpinEnd = 26,
    AUTO_SPIN_JUMP_STEP = 27,
};

/// An object that a course must find on screen before its step starts: a name or path on a scene step, a part of
/// the open dialog's bundle name on a dialog step.
struct FocusObjectInScene {
    std::string m_Name;
    EObjectNameType m_eObjectNameType = EObjectNameType::SCENEOBJECT;
    bool m_bFound = false;
    static void describe(engine::Type<FocusObjectInScene>& type);
};

// ---- The authoring form ----

struct EachPromptContent {
    glm::vec2 m_PromptPos{0.0f};
    int32_t m_PromptDir = 4;
    bool m_bLockPos = false;
    bool m_bLockIdol = false;
    EPromptType m_ePromptType = EPromptType::SHOW_MESSAGE;
    EListenEventType m_eListenEventType = EListenEventType::NONE;
    int32_t m_iReCoverLession = 0;
    int32_t m_iReCoverStepIndex = 0;
    int32_t m_iReCoverFocusObjectIndex = 0;
    std::vector<std::string> m_aryContents;
    std::vector<int32_t> m_iaryContentIndex;
    std::vector<glm::vec3> m_aryContentPos;
    static void describe(engine::Type<EachPromptContent>& type);
};

struct FocusObjectData {
    std::string m_strFocusObjectName;
    int32_t m_iFocusImageIndex = -1;
    std::vector<EachPromptContent> m_listPrompt;
    static void describe(engine::Type<FocusObjectData>& type);
};

/// What a step says of itself, in both forms.
struct StepFields {
    bool bBlackBG = true;
    bool bShowIdol = true;
    EObjectType m_eObjectType = EObjectType::SCENE;
    float m_fLimitedFoundTime = 0;
    glm::vec2 m_IdolPos{0.0f};
    glm::vec3 m_IdolRotation{0.0f};
    std::string m_strIdol;
};

struct PromptData : StepFields {
    std::vector<FocusObjectData> m_listFocusObject;
    static void describe(engine::Type<PromptData>& type);
};

struct GuideData {
    std::vector<std::string> m_strFocusObjectName;
    std::vector<FocusObjectInScene> m_listFocusObjectInScene;
    int32_t m_iSatisfiedNumberOfFocusObjects = 1;
    std::vector<PromptData> m_listPrompt;
    static void describe(engine::Type<GuideData>& type);
};

// ---- The run form, with its cursors ----

/// A prompt: how it shows, what it does or waits for, and its texts (system-message numbers and bubble places).
struct TeachingContents : EachPromptContent {
    int32_t m_iCurrentIndex = 0;

    int32_t _Index() const { return m_iCurrentIndex; }
    void _Index(int32_t index) { m_iCurrentIndex = index; }
    int32_t GetNumOfMax() const { return static_cast<int32_t>(m_iaryContentIndex.size()); }
    bool IsInRange() const { return m_iCurrentIndex >= 0 && m_iCurrentIndex < GetNumOfMax(); }
    void Clone(const EachPromptContent& source);
    static void describe(engine::Type<TeachingContents>& type);
};

/// A focus object: the object the prompts point at, click and watch, and its prompts.
struct TeachingComponents {
    std::string m_strFocusObjectName;
    int32_t m_iFocusImageIndex = -1;
    std::vector<TeachingContents> m_listTeachingContents;
    int32_t m_iCurrentIndex = 0;

    int32_t _Index() const { return m_iCurrentIndex; }
    void _Index(int32_t index) { m_iCurrentIndex = index; }
    int32_t GetNumOfMax() const { return static_cast<int32_t>(m_listTeachingContents.size()); }
    bool IsInRange() const { return m_iCurrentIndex >= 0 && m_iCurrentIndex < GetNumOfMax(); }
    TeachingContents* GetCurrentContent() { return IsInRange() ? &m_listTeachingContents[m_iCurrentIndex] : nullptr; }
    void Clone(const FocusObjectData& source);
    static void describe(engine::Type<TeachingComponents>& type);
};

/// A step: its background, whether it works on a scene or on the open dialog, its search limit and focus objects.
struct TeachingObjects : StepFields {
    std::vector<TeachingComponents> m_listTeachingComponents;
    int32_t m_iCurrentIndex = 0;

    int32_t _Index() const { return m_iCurrentIndex; }
    void _Index(int32_t index) { m_iCurrentIndex = index; }
    int32_t GetNumOfMax() const { return static_cast<int32_t>(m_listTeachingComponents.size()); }
    bool IsInRange() const { return m_iCurrentIndex >= 0 && m_iCurrentIndex < GetNumOfMax(); }
    TeachingComponents* GetCurrentComponent() {
        return IsInRange() ? &m_listTeachingComponents[m_iCurrentIndex] : nullptr;
    }
    void Clone(const PromptData& source);
    static void describe(engine::Type<TeachingObjects>& type);
};

/// A course: the scene objects to find and lift, how many of them must be found, and its steps.
struct TeachingCourse {
    std::vector<std::string> m_strFocusObjectName;
    std::vector<FocusObjectInScene> m_listFocusObjectInScene;
    int32_t m_iSatisfiedNumberOfFocusObjects = 1;
    std::vector<TeachingObjects> m_listTeachingObjects;
    int32_t m_iCurrentIndex = 0;

    int32_t _Index() const { return m_iCurrentIndex; }
    void _Index(int32_t index) { m_iCurrentIndex = index; }
    int32_t GetNumOfMax() const { return static_cast<int32_t>(m_listTeachingObjects.size()); }
    bool IsInRange() const { return m_iCurrentIndex >= 0 && m_iCurrentIndex < GetNumOfMax(); }
    TeachingObjects* GetCurrentObject() { return IsInRange() ? &m_listTeachingObjects[m_iCurrentIndex] : nullptr; }
    void Clone(const GuideData& source);
    static void describe(engine::Type<TeachingCourse>& type);
};

/// One lesson: its authoring form (not read while the guide runs) and its courses in the form the guide runs.
class PromptDB : public engine::DataAsset {
public:
    static void describe(engine::Type<PromptDB>& type);
    std::vector<GuideData> m_listPromptData;
    std::vector<TeachingCourse> m_listTeachingCourse;
};

}  // namespace Guide

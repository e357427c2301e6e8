#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace Guide {

struct TeachingComponents;
struct TeachingContents;
struct TeachingCourse;
struct TeachingObjects;
class FocusObjectPrompt;

/// Walks one course: keeps the current step, focus object, prompt and text, starts a step's work once its scene
/// objects are lifted, moves on by one text, prompt, focus object or step whenever asked, reports the end of the
/// course, carries out the jumps of listen events, and ends the course when the scene changes.
class GuideProcess : public engine::Component {
public:
    static void describe(engine::Type<GuideProcess>& type);
    static GuideProcess* _Instance();
    static void doDestroy() { s_instance = {}; }

    void StartWork(TeachingCourse* course, int32_t step, int32_t focusIndex, engine::Object* handed);
    void ShowNextPrompt();
    void CanGotoNext(float value);
    TeachingContents* SetupCourseData(int32_t& textIndex);
    bool FinishThisLession();
    bool SceneChange();
    void SetStart(bool start) { m_bStop = !start; }
    std::string getCurrentCourseProgress() const;

    bool _bStop() const { return m_bStop; }
    bool _bClick() const { return m_bClick; }
    void _bClick(bool click) { m_bClick = click; }
    TeachingContents* _TeachingContents() const { return m_TeachingContents; }
    TeachingComponents* _TeachingComponents() const { return m_TeachingComponents; }
    int32_t contentStringIndex() const { return m_iContentStringIndex; }

    std::function<void(int32_t)> m_CallBackFinishLession;
    std::function<void(int32_t, int32_t)> m_delegateJumpToAssignedStep;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    FocusObjectPrompt* prompt();
    void SetupFocusObjectData();
    void SetupNextContent();
    void onFoundObject(TeachingComponents* focus, engine::Object* handed);

    TeachingCourse* m_TeachingCourse = nullptr;
    TeachingObjects* m_TeachingObjects = nullptr;
    TeachingComponents* m_TeachingComponents = nullptr;
    TeachingContents* m_TeachingContents = nullptr;
    int32_t m_iStep = 0;
    int32_t m_iTeachingComponentIndex = 0;
    int32_t m_iContentStringIndex = 0;
    int32_t m_iMaxNumOfTeachingObjects = 0;
    int32_t m_iMaxTeachingComponents = 0;
    int32_t m_iMaxNumOfTeachingContents = 0;
    int32_t m_iMaxContentStringIndex = 0;
    bool m_bStop = false;
    bool m_bClick = false;
    engine::Ref<engine::Object> m_goCurrentFocusObjedt;
    engine::Ref<FocusObjectPrompt> m_FocusObjectPrompt;
    static inline engine::Ref<GuideProcess> s_instance;
};

}  // namespace Guide

#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

namespace Guide {

struct TeachingCourse;
struct FocusObjectInScene;

/// The state machine that starts each step: it waits until the course's scene objects are on screen (or gives up
/// after the step's limit), has the overlay lift and frame them in three stages 0.05 s apart, hands the step to the
/// lesson process, and checks a step's armed condition every frame. Stepped by the overlay. Engine thread.
class SearchFcousObject {
public:
    enum class eSEARCH_STEP {
        NONE = 0,
        SEARCH_INIT = 1,
        SEARCHING = 2,
        SEARCH_RESULT = 3,
        START_WORKING = 4,
        RECORD_AND_TRANSFORM = 5,
        MOVE_FOCUS_OBJECT_TO_GUIDE = 6,
        MOVE_MASK_TO_FOCUS_OBJECT = 7,
        WAIT_FOR_0_5S = 8,
        INIT_INTERACTABLE = 9,
        INTERACTABLE = 10,
        NEXT_FOCUSOBJECT = 11,
    };
    static constexpr float kStageSeconds = 0.05f;

    static SearchFcousObject& _Instance();
    static SearchFcousObject* live() { return s_instance.get(); }
    static void doDestroy() { s_instance.reset(); }

    void Init();
    void SetGuiderData(TeachingCourse* course) { m_TeachingCourse = course; }
    void GetFocusObject(int32_t step, int32_t focus, eSEARCH_STEP state);
    void InitFocusObject(int32_t step, int32_t focus);
    eSEARCH_STEP _eSearchStep() const { return m_eSearchStep; }
    void _eSearchStep(eSEARCH_STEP state) { m_eSearchStep = state; }
    bool _bSceneObject() const { return m_bSceneObject; }
    /// One step of the state machine, with the frame's time.
    void Update(float deltaTime);

private:
    void StartSearch(int32_t step);
    void SetupSceneObject();
    bool SearchOnce(float deltaTime);
    void wait(eSEARCH_STEP next);

    eSEARCH_STEP m_eSearchStep = eSEARCH_STEP::NONE;
    eSEARCH_STEP m_eNextSearchStep = eSEARCH_STEP::NONE;
    TeachingCourse* m_TeachingCourse = nullptr;
    int32_t m_iSearch_Step = 0;
    int32_t m_iSearch_FocusObject = 0;
    int32_t m_iNumOfSearchObject = 0;
    int32_t m_iNumOfHadFoundFocusObject = 0;
    int32_t m_iSearchObjectIndex = 0;
    FocusObjectInScene* m_CurrentSearchedObjectData = nullptr;
    std::string m_strSearchObjectName;
    engine::Ref<engine::Object> m_CurrentSearchingObject;
    engine::Ref<engine::Object> m_goCombineObject;
    bool m_bSceneObject = false;
    bool m_bLimitedFoundTime = false;
    float m_fLimitedFoundTime = 0;
    float m_fCurrentLimitedTime = 0;
    float fTime = 0;
    float m_fWaittingTime = kStageSeconds;
    std::function<void()> m_delegateInitCatchObject;
    static inline std::unique_ptr<SearchFcousObject> s_instance;
};

}  // namespace Guide

#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Canvas;
class CanvasScaler;
class Image;
class Scene;
}  // namespace engine

namespace Guide {

struct TeachingCourse;
class FocusObjectPrompt;
class GuideProcess;
class MsgEvaSay;
class NoteBannerMgr;

/// A click receiver of the guide's masks: a click on its image calls the callback.
class MaskClick : public engine::Component, public engine::IPointerClickHandler {
public:
    static void describe(engine::Type<MaskClick>& type);
    void OnPointerClick(engine::PointerEventData& data) override;
    std::function<void()> m_callback;
};

/// The guide's overlay: the dark background, the window that frames the lifted objects, the front mask over the
/// object a prompt points at, the layer the course's scene objects are lifted into, the finger, the pressing hand,
/// the talk bubble and the note banner. It starts each course, steps the search every frame, lifts, frames and puts
/// back the scene objects and relays the lesson process's end-of-course and jump callbacks to the manager.
class GuiderObject : public engine::Component {
public:
    static void describe(engine::Type<GuiderObject>& type);
    static GuiderObject* _Instance();
    static void doDestroy();

    void Startup(TeachingCourse* course, int32_t step, int32_t focusIndex);
    void RecordAndTransformFocusObjects();
    void MoveFocusObjectToGuide();
    void MoveMaskToFocusObject();
    void PutBackAllFocusObjects();
    void ShowAllMask(bool show);
    void SetBlackBG(bool black);
    void OpenMask();

    engine::Transform* _FocusObjectParent() const { return m_FocusObjectParent.get(); }
    engine::Transform* _rectArrowToObject() const;
    engine::Object* _goFingerHold() const { return m_goFingerHold.get(); }
    engine::Canvas* _Canvas();
    std::vector<engine::Ref<engine::Object>>& _FocusObject() { return m_FocusObject; }
    /// Forgets what the last lift recorded: the put-back then moves nothing that this lift did not move.
    void ClearRecords();
    bool hasRecords() const { return !m_Records.empty(); }

    std::function<void(int32_t)> m_delegateMoveToNextStep;
    std::function<void(int32_t, int32_t)> m_delegateJumpToAssignedStep;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Record {
        engine::Ref<engine::Object> object;  // what was lifted, so that the put-back returns that object alone
        engine::Ref<engine::Object> parent;
        glm::vec3 position{0.0f};
        size_t siblingIndex = 0;
        engine::Ref<engine::Canvas> canvas;
        engine::Scene* scene = nullptr;  // a root's scene, for a dialog that stood at the top of its scene
        /// Canvases below it that sort on their own, with their orders before the lift.
        std::vector<std::pair<engine::Ref<engine::Canvas>, int>> ownSorting;
    };
    /// Canvases of a lifted object that sort on their own move just above the guide's mask, keeping their order
    /// among themselves, so that the control is seen lifted; the prompts lie above them.
    void raiseOwnSorting(Record& record);

    FocusObjectPrompt* prompt();
    GuideProcess* process();

    engine::Ref<engine::Transform> m_FocusObjectParent;
    engine::Ref<engine::Transform> m_rectMaskBG;
    engine::Ref<engine::Transform> m_rectMaskFront;
    engine::Ref<engine::Transform> m_rectFocusBox;
    engine::Ref<engine::CanvasScaler> m_CanvasScaler;
    engine::Ref<engine::Image> m_imgBG;
    engine::Ref<engine::Image> m_imgMaskBG;
    engine::Ref<engine::Image> m_imgOperatorBG;
    engine::Ref<engine::Image> m_imgMaskFront;
    engine::Ref<engine::Object> m_goArrowToObject;
    engine::Ref<engine::Object> m_goFingerHold;
    engine::Ref<MsgEvaSay> m_msgEva;
    engine::Ref<NoteBannerMgr> m_noteBanner;
    engine::Ref<FocusObjectPrompt> m_FocusObjectPrompt;
    engine::Ref<GuideProcess> m_GuideProcess;
    engine::Ref<engine::Canvas> m_Canvas;
    TeachingCourse* m_TeachingCourse = nullptr;
    std::vector<engine::Ref<engine::Object>> m_FocusObject;
    std::vector<Record> m_Records;
    static inline engine::Ref<GuiderObject> s_instance;
};

}  // namespace Guide

/*
 * Lifts a course's scene objects into the guide's own layer, frames them with the mask window and
 * later returns them to where they stood. Startup puts the previous lift back and sets the
 * search's first state; Update then steps the search, which fills m_FocusObject and calls record,
 * move and frame in that order. m_Records runs parallel to m_FocusObject, entry by entry, and is
 * what the put-back works from. When the lesson process reports the end of a course, the objects
 * go home first and the manager's callback runs after that.
 */
#include "guide/run/GuiderObject.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Object.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "guide/lesson/PromptDB.h"
#include "guide/run/CatchFoucsObject.h"
#include "guide/run/FocusObjectPrompt.h"
#include "guide/run/GuideProcess.h"
#include "guide/run/SearchFcousObject.h"
#include "ui/dialog/DialogMgr.h"

namespace Guide {

using engine::Rect;

namespace {

// A factor on the whole size, so half of the surplus lies on either side: an object 200 wide gets
// a window of 240, 20 beyond each edge.
constexpr float kWindowMargin = 1.2f;
constexpr glm::vec2 kReference{1280.0f, 720.0f};
constexpr float kBlackAlpha = 0.7f;
constexpr int kLiftedSortingLast = 69;  // the prompts' own canvases sort at 70

// Prefers the root canvas's camera to the canvas's own. Without a canvas or a camera the result is
// the origin, so the shift computed in MoveFocusObjectToGuide still has a value.
glm::vec3 cameraPosition(engine::Canvas* canvas) {
    if (!canvas) return glm::vec3(0.0f);
    engine::Component* camera = canvas->rootCanvas() ? canvas->rootCanvas()->worldCamera() : canvas->worldCamera();
    return camera ? camera->transform().position() : glm::vec3(0.0f);
}

/// An active root of `scene`, when that scene is still one of the world's, other than `self`.
engine::Object* sceneRoot(engine::World& world, engine::Scene* scene, const engine::Object& self) {
    if (!scene) return nullptr;
    // The scene comes from a plain pointer kept since the lift, so its address is looked up among
    // the world's scenes before anything is read through it.
    const bool live =
        scene == &world.persistentScene() || std::ranges::find(world.scenes(), scene) != world.scenes().end();
    if (!live) return nullptr;
    // An active one, so that the stop on the way makes nothing below inactive.
    for (engine::Object* root : scene->roots())
        if (root != &self && !root->destroying() && root->activeSelf()) return root;
    return nullptr;
}

}  // namespace

void MaskClick::describe(engine::Type<MaskClick>&) {}

void MaskClick::OnPointerClick(engine::PointerEventData&) {
    // Calling an empty std::function throws, so a mask without a callback has to be tested for
    // here.
    if (m_callback) m_callback();
}

void GuiderObject::describe(engine::Type<GuiderObject>& type) {
    type.field("m_FocusObjectParent", &GuiderObject::m_FocusObjectParent)
        .field("m_rectMaskBG", &GuiderObject::m_rectMaskBG)
        .field("m_rectMaskFront", &GuiderObject::m_rectMaskFront)
        .field("m_rectFocusBox", &GuiderObject::m_rectFocusBox)
        .field("m_CanvasScaler", &GuiderObject::m_CanvasScaler)
        .field("m_imgBG", &GuiderObject::m_imgBG)
        .field("m_imgMaskBG", &GuiderObject::m_imgMaskBG)
        .field("m_imgOperatorBG", &GuiderObject::m_imgOperatorBG)
        .field("m_imgMaskFront", &GuiderObject::m_imgMaskFront)
        .field("m_goArrowToObject", &GuiderObject::m_goArrowToObject)
        .field("m_goFingerHold", &GuiderObject::m_goFingerHold)
        .field("m_msgEva", &GuiderObject::m_msgEva)
        .field("m_noteBanner", &GuiderObject::m_noteBanner)
        .field("m_FocusObjectPrompt", &GuiderObject::m_FocusObjectPrompt)
        .field("m_GuideProcess", &GuiderObject::m_GuideProcess);
}

// Awake sets the instance too; the lookup serves callers that come earlier or after doDestroy. The
// result is null when there is no current world.
GuiderObject* GuiderObject::_Instance() {
    if (!s_instance) {
        if (engine::World* world = engine::World::current()) s_instance = world->findObjectOfType<GuiderObject>(true);
    }
    return s_instance.get();
}

// The catch and search singletons end together with the overlay, so the search's course pointer
// and its pending state do not carry over to the next overlay.
void GuiderObject::doDestroy() {
    CatchFoucsObject::doDestroy();
    SearchFcousObject::doDestroy();
    s_instance = {};
}

FocusObjectPrompt* GuiderObject::prompt() {
    if (!m_FocusObjectPrompt) m_FocusObjectPrompt = FocusObjectPrompt::_Instance();
    return m_FocusObjectPrompt.get();
}

GuideProcess* GuiderObject::process() {
    if (!m_GuideProcess) m_GuideProcess = GuideProcess::_Instance();
    return m_GuideProcess.get();
}

engine::Transform* GuiderObject::_rectArrowToObject() const {
    return m_goArrowToObject ? &m_goArrowToObject->transform() : nullptr;
}

// Tries the direct parent's canvas before the wider search through the parents, and keeps the
// result for as long as the reference holds.
engine::Canvas* GuiderObject::_Canvas() {
    if (!m_Canvas && object().parent()) m_Canvas = object().parent()->getComponent<engine::Canvas>();
    if (!m_Canvas) m_Canvas = object().getComponentInParent<engine::Canvas>(true);
    return m_Canvas.get();
}

void GuiderObject::Awake() {
    s_instance = this;
    if (FocusObjectPrompt* p = prompt()) {
        p->Init(m_msgEva.get(), m_rectMaskFront.get(), m_rectFocusBox.get(), m_noteBanner.get());
    }
    if (GuideProcess* lesson = process()) {
        // The callbacks live in the lesson process and hold a Ref instead of this, so that a call
        // arriving after the overlay is gone finds it empty and does nothing.
        engine::Ref<GuiderObject> self = this;
        lesson->m_CallBackFinishLession = [self](int32_t n) {
            if (!self) return;
            self->PutBackAllFocusObjects();
            if (self->m_delegateMoveToNextStep) self->m_delegateMoveToNextStep(n);
        };
        lesson->m_delegateJumpToAssignedStep = [self](int32_t course, int32_t focus) {
            if (self && self->m_delegateJumpToAssignedStep) self->m_delegateJumpToAssignedStep(course, focus);
        };
    }
    // Installs the search's handler for its INTERACTABLE state; without it that state does
    // nothing.
    SearchFcousObject::_Instance().Init();
}

void GuiderObject::Start() {
    if (m_noteBanner) {
        m_noteBanner->AddClickEvent([] {
            // The lesson process is looked up at the click, so the banner's handler keeps no
            // pointer to it.
            if (GuideProcess* lesson = GuideProcess::_Instance()) lesson->ShowNextPrompt();
        });
    }
}

void GuiderObject::Update() {
    // This call is what drives the search: while it does not run, no object is looked for, no lift
    // stage advances and no wait runs out.
    SearchFcousObject::_Instance().Update(world().clock().deltaTime());
}

void GuiderObject::OnDestroy() {
    doDestroy();
}

void GuiderObject::Startup(TeachingCourse* course, int32_t step, int32_t focusIndex) {
    ui::DialogMgr::ScreenLock();
    // Must come before the search starts, because SEARCH_INIT clears the records and the earlier
    // objects could then no longer be returned.
    PutBackAllFocusObjects();
    m_TeachingCourse = course;
    SearchFcousObject& search = SearchFcousObject::_Instance();
    search.SetGuiderData(course);
    if (GuideProcess* lesson = process()) lesson->SetStart(true);
    if (course && !course->m_listFocusObjectInScene.empty()) {
        // This sets the state and returns; the search itself begins with the next Update.
        search.GetFocusObject(step, focusIndex, SearchFcousObject::eSEARCH_STEP::SEARCH_INIT);
        return;
    }
    // A null course or one without scene objects has nothing to lift, so the old list and records
    // are dropped and the search goes straight to START_WORKING, with step 0 and focus index -1.
    m_FocusObject.clear();
    ClearRecords();
    search.GetFocusObject(0, -1, SearchFcousObject::eSEARCH_STEP::START_WORKING);
}

void GuiderObject::ClearRecords() {
    m_Records.clear();
}

void GuiderObject::RecordAndTransformFocusObjects() {
    // One record per entry, empty entries included, so that index i means the same object in both
    // lists.
    m_Records.assign(m_FocusObject.size(), {});
    engine::CanvasScaler* lastScaler = nullptr;
    for (size_t i = 0; i < m_FocusObject.size(); ++i) {
        engine::Object* lifted = m_FocusObject[i].get();
        if (!lifted) continue;
        Record& record = m_Records[i];
        record.object = lifted;
        record.parent = lifted->parent();
        record.position = lifted->transform().position();
        record.siblingIndex = lifted->siblingIndex();
        if (!lifted->parent()) record.scene = &lifted->scene();
        // An object with a canvas of its own keeps record.canvas empty, so the move does not shift
        // it by the cameras, and it has no say in the scaler.
        if (lifted->getComponent<engine::Canvas>()) continue;
        for (engine::Object* up = lifted->parent(); up; up = up->parent()) {
            // Overwritten at each level, so after the walk it is the scaler on the object that
            // carries the nearest canvas, or null if that object has none. For a button under a
            // panel under a canvas, the panel gives null and the canvas object then gives the
            // scaler.
            lastScaler = up->getComponent<engine::CanvasScaler>();
            if (engine::Canvas* canvas = up->getComponent<engine::Canvas>()) {
                record.canvas = canvas;
                break;
            }
        }
    }
    // The guide's layer takes over the scaling mode of the canvas the objects came from, so that
    // they are scaled there as at home. With several objects the last one walked decides.
    if (lastScaler && m_CanvasScaler) {
        m_CanvasScaler->m_screenMatchMode = lastScaler->m_screenMatchMode;
        if (lastScaler->m_screenMatchMode == engine::ScreenMatchMode::MatchWidthOrHeight)
            m_CanvasScaler->m_matchWidthOrHeight = lastScaler->m_matchWidthOrHeight;
    }
}

void GuiderObject::MoveFocusObjectToGuide() {
    if (!m_FocusObjectParent) return;
    const bool dialogStep = !SearchFcousObject::_Instance()._bSceneObject();
    const glm::vec3 guideCamera = cameraPosition(_Canvas());
    for (size_t i = 0; i < m_FocusObject.size(); ++i) {
        engine::Object* lifted = m_FocusObject[i].get();
        if (!lifted) continue;
        lifted->setParent(&m_FocusObjectParent->object(), true);
        if (i < m_Records.size()) {
            const Record& record = m_Records[i];
            lifted->setSiblingIndex(record.siblingIndex);
            // Keeps the object's offset from the camera. With the home camera at x 100, the
            // guide's at x 0 and the object at x 103, the shift is -100 and the object lands at x
            // 3.
            if (record.canvas)
                lifted->transform().setPosition(record.position + (guideCamera - cameraPosition(record.canvas.get())));
        }
        if (i < m_Records.size()) raiseOwnSorting(m_Records[i]);
        if (dialogStep) {
            // A dialog's root canvas was laid over the whole screen; centred in the guide layer it keeps that size.
            engine::Transform& t = lifted->transform();
            // Read before the anchors change, since the rectangle of a stretched object depends on
            // them.
            const glm::vec2 size = t.rect().size;
            t.setAnchorMin({0.5f, 0.5f});
            t.setAnchorMax({0.5f, 0.5f});
            t.setSizeDelta(size);
            t.setPivot({0.5f, 0.5f});
            t.setAnchoredPosition({0.0f, 0.0f});
            t.setLocalScale(glm::vec3(1.0f));
        }
    }
}

void GuiderObject::raiseOwnSorting(Record& record) {
    engine::Object* lifted = record.object.get();
    engine::Canvas* guide = _Canvas();
    // A record that already holds orders is left alone; a second pass would store the raised
    // orders as the original ones.
    if (!lifted || !guide || !record.ownSorting.empty()) return;
    std::vector<engine::Canvas*> own;
    for (engine::Canvas* canvas : lifted->getComponentsInChildren<engine::Canvas>(true))
        if (canvas->overrideSorting()) own.push_back(canvas);
    if (own.empty()) return;
    int lowest = own.front()->sortingOrder();
    // The lowest order is settled before the first canvas changes, because all the new orders are
    // measured from it.
    for (engine::Canvas* canvas : own) lowest = std::min(lowest, canvas->sortingOrder());
    for (engine::Canvas* canvas : own) {
        record.ownSorting.emplace_back(canvas, canvas->sortingOrder());
        // With the guide at 60 and own orders 5 and 8, the new orders are 61 and 64. An order of
        // 25 would give 81 and is cut to 69, so canvases beyond the cap share one order.
        const int raised = guide->sortingOrder() + 1 + (canvas->sortingOrder() - lowest);
        canvas->setSortingOrder(std::min(raised, kLiftedSortingLast));
    }
}

void GuiderObject::MoveMaskToFocusObject() {
    if (!m_rectMaskBG) return;
    m_rectMaskBG->object().setActive(true);
    engine::Transform& window = *m_rectMaskBG;
    if (m_FocusObject.size() > 1) {
        // Starting from the opposite extremes lets the first object set both corners. It has to be
        // lowest(), as min() of a float is the smallest positive value.
        glm::vec2 high(std::numeric_limits<float>::lowest()), low(std::numeric_limits<float>::max());
        bool any = false;
        for (const auto& entry : m_FocusObject) {
            if (!entry) continue;
            any = true;
            high = glm::max(high, entry->transform().offsetMax());
            low = glm::min(low, entry->transform().offsetMin());
        }
        if (any) {
            // Corners (-100, -50) and (150, 50) give the centre (25, 0) and a size of 250 by 100,
            // which the margin makes 300 by 120. If no entry is left, the window keeps its former
            // place.
            window.setAnchoredPosition((high + low) * 0.5f);
            window.setPivot({0.5f, 0.5f});
            window.setLocalScale(glm::vec3(1.0f));
            window.setSizeDelta(kWindowMargin * (high - low));
        }
        return;
    }
    if (m_FocusObject.empty() || !m_FocusObject.front()) return;
    const engine::Transform& t = m_FocusObject.front()->transform();
    if (!t.isRect()) return;
    const Rect rect = t.rect();
    window.setLocalScale(glm::vec3(1.0f));
    window.setSizeDelta(kWindowMargin * rect.size);
    // The object's centre: its anchored position moved by its pivot's offset, taken through the world so that an
    // object anchored elsewhere than the centre is framed where it stands.
    window.setPosition(t.transformPoint(glm::vec3(rect.center(), 0.0f)));
}

void GuiderObject::PutBackAllFocusObjects() {
    // Only what this lift recorded goes back, and to where that very object came from.
    for (Record& record : m_Records) {
        engine::Object* lifted = record.object.get();
        // An object that was destroyed, or that already stands at the top of a scene, is passed
        // over.
        if (!lifted || !lifted->parent()) continue;
        // A scene is recorded just for objects that had no parent. If a recorded parent has since
        // been destroyed, the scene is therefore null, sceneRoot finds nothing and the object
        // stays in the guide's layer.
        if (record.parent) {
            lifted->setParent(record.parent.get(), true);
        } else if (engine::Object* home = sceneRoot(world(), record.scene, *lifted)) {
            // Back to the top of its own scene: under one of that scene's roots first, so that leaving it makes the
            // object a root of that scene and not of the guide's.
            lifted->setParent(home, true);
            lifted->setParent(nullptr, true);
        } else {
            continue;  // its scene is gone
        }
        // Position and sibling index follow the change of parent, because the index counts among
        // the children of the new parent.
        lifted->transform().setPosition(record.position);
        lifted->setSiblingIndex(record.siblingIndex);
    }
    // A separate pass, so that the orders are also restored for objects the loop above skipped.
    // Emptying the list lets raiseOwnSorting work on the record again.
    for (Record& record : m_Records) {
        for (auto& [canvas, order] : record.ownSorting)
            if (canvas) canvas->setSortingOrder(order);
        record.ownSorting.clear();
    }
}

void GuiderObject::ShowAllMask(bool show) {
    // Switches the images and not their objects, so children of the masks keep their state.
    for (engine::Image* image : {m_imgBG.get(), m_imgMaskBG.get(), m_imgOperatorBG.get(), m_imgMaskFront.get()})
        if (image) image->setEnabled(show);
}

void GuiderObject::SetBlackBG(bool black) {
    // Acts on the current instance, whichever object it is called on. It changes the colour alone;
    // whether the image is enabled is up to ShowAllMask.
    GuiderObject* overlay = _Instance();
    if (!overlay || !overlay->m_imgBG) return;
    overlay->m_imgBG->setColor({0.0f, 0.0f, 0.0f, black ? kBlackAlpha : 0.0f});
}

// Rewrites scale, size, position, anchors and pivot together, so nothing of the last framing
// remains. It does not activate the window; MoveMaskToFocusObject does that.
void GuiderObject::OpenMask() {
    if (!m_rectMaskBG) return;
    engine::Transform& window = *m_rectMaskBG;
    window.setLocalScale(glm::vec3(1.0f));
    window.setSizeDelta(kReference);
    window.setAnchoredPosition({0.0f, 0.0f});
    window.setAnchorMin({0.0f, 0.0f});
    window.setAnchorMax({1.0f, 1.0f});
    window.setPivot({0.5f, 0.5f});
}

}  // namespace Guide

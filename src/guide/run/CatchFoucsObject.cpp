/*
 * Holds one test at a time that a lesson prompt waits for, and moves the search on when it passes.
 * Each Init function stores its target and hands a small lambda to arm, which switches the search
 * to its interactable state. CatchTargetFoucsObject then runs that lambda and, on success, disarms
 * and fires the optional end callback. Arming again replaces the previous test.
 */
#include "guide/run/CatchFoucsObject.h"

#include <glm/gtx/norm.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "guide/run/SearchFcousObject.h"
#include "ui/dialog/DialogMgr.h"

namespace Guide {

namespace {

constexpr float kAtPlace = 0.01f;
constexpr float kFullScale = 0.99f;
constexpr float kFullFill = 0.99f;
constexpr float kStill = 1e-10f;

float frameSeconds() {
    engine::World* world = engine::World::current();
    return world ? world->clock().deltaTime() : 0.0f;
}

}  // namespace

CatchFoucsObject& CatchFoucsObject::_Instance() {
    if (!s_instance) s_instance = std::make_unique<CatchFoucsObject>();
    return *s_instance;
}

// The tests capture `this`, which holds because the object itself owns the stored function and
// both go together.
void CatchFoucsObject::arm(ObjectCondition test) {
    bProcess = true;
    m_delegateCondition = std::move(test);
    SearchFcousObject::_Instance()._eSearchStep(SearchFcousObject::eSEARCH_STEP::INTERACTABLE);
}

// Counts one frame per call, so it must run once a frame. The comparison is strict: waiting 1.0 at
// 0.25 a frame gives 1.0 on the fourth call, still false, and 1.25 on the fifth, true.
bool CatchFoucsObject::timed() {
    fTime += frameSeconds();
    return fTime > m_fWaittingTime;
}

void CatchFoucsObject::InitIteractable(engine::Button* button) {
    if (!button) return;
    m_btnFoucsObject = button;
    arm([this] { return m_btnFoucsObject && m_btnFoucsObject->interactable(); });
}

void CatchFoucsObject::InitPoistion(engine::Transform* rect) {
    if (!rect) return;
    rtfFoucsObject = rect;
    arm([this] {
        if (!rtfFoucsObject) return false;
        const glm::vec2 at = rtfFoucsObject->anchoredPosition();
        return at.x <= kAtPlace && at.y <= kAtPlace;
    });
}

void CatchFoucsObject::InitScale(engine::Transform* rect) {
    if (!rect) return;
    rtfFoucsObject = rect;
    arm([this] {
        if (!rtfFoucsObject) return false;
        const glm::vec3 scale = rtfFoucsObject->localScale();
        return scale.x > kFullScale && scale.y >= kFullScale;
    });
}

void CatchFoucsObject::InitWait100Pecent(engine::Transform* rect) {
    if (!rect) return;
    rtfFoucsObject = rect;
    m_imgImagebar = rect->object().getComponent<engine::Image>();
    arm([this] { return m_imgImagebar && m_imgImagebar->fillAmount() > kFullFill; });
}

// Met when two checks in a row read the same angles. The start value is zero, so an object at rest
// at 30 degrees fails the first check and passes the second, while one at rest at zero passes at
// once.
void CatchFoucsObject::InitRotate(engine::Transform* rect) {
    if (!rect) return;
    rtfFoucsObject = rect;
    m_vecEulerAngles = glm::vec3(0.0f);
    arm([this] {
        if (!rtfFoucsObject) return false;
        const glm::vec3 now = rtfFoucsObject->localEulerAngles();
        const bool still = glm::length2(now - m_vecEulerAngles) < kStill;
        m_vecEulerAngles = now;
        return still;
    });
}

void CatchFoucsObject::InitCheckDialogMgr(bool empty) {
    m_bDMgrIsEmpty = empty;
    arm([this] {
        const bool none = ui::DialogMgr::DoesCloseAllDialogs();
        return m_bDMgrIsEmpty ? none : !none;
    });
}

void CatchFoucsObject::InitWaittingTime(float seconds) {
    fTime = 0;
    m_fWaittingTime = seconds;
    arm([this] { return timed(); });
}

void CatchFoucsObject::InitRewardMessageForTime(float seconds) {
    InitWaittingTime(seconds);
}

void CatchFoucsObject::InitAllScreen(engine::Object* object, delegateEndCatchFocusObject onMet) {
    m_goFocusObject = object;
    fTime = 0;
    m_delegateEndCatchFocusObject = std::move(onMet);
    arm([this] { return !m_goFocusObject || !m_goFocusObject->activeSelf(); });
}

void CatchFoucsObject::CatchTargetFoucsObject() {
    const bool met = m_delegateCondition && m_delegateCondition();
    if (!met || !bProcess) return;
    SearchFcousObject::_Instance()._eSearchStep(SearchFcousObject::eSEARCH_STEP::NEXT_FOCUSOBJECT);
    // Disarmed and emptied before the callback runs, so a callback that arms a new condition keeps
    // it.
    bProcess = false;
    if (auto onMet = std::exchange(m_delegateEndCatchFocusObject, {})) onMet();
}

}  // namespace Guide

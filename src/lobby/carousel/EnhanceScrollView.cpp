/*
 * Keeps one number, the ring's phase, and derives the x of each entry from it through the curve.
 * Presses, arrows and the automatic turn meet in SetHorizontalTargetItemIndex, which sets a target
 * phase that Update then approaches; a drag moves the phase directly and its end starts a snap.
 * canChangeItem is false while a turn or snap runs, which blocks new turns until TweenViewToTarget
 * finishes. Any change of the entries goes through refreshScrollView, because step, offsets and
 * ring width depend on their number.
 */
#include "lobby/carousel/EnhanceScrollView.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "lobby/carousel/EnhanceItem.h"

namespace Lobby {

namespace {
constexpr float kFactorSteps = 10000.0f;  // the phase step is kept to four decimals
}

void EnhanceScrollView::describe(engine::Type<EnhanceScrollView>& type) {
    type.field("positionCurve", &EnhanceScrollView::positionCurve)
        .field("startCenterIndex", &EnhanceScrollView::startCenterIndex)
        .field("cellWidth", &EnhanceScrollView::cellWidth)
        .field("lerpDuration", &EnhanceScrollView::lerpDuration)
        .field("m_iSwitchNextSec", &EnhanceScrollView::m_iSwitchNextSec)
        .field("factor", &EnhanceScrollView::factor)
        .field("listEnhanceItems", &EnhanceScrollView::listEnhanceItems)
        .field("m_bEnableDrag", &EnhanceScrollView::m_bEnableDrag)
        .method("OnBtnLeftClick", &EnhanceScrollView::OnBtnLeftClick)
        .method("OnBtnRightClick", &EnhanceScrollView::OnBtnRightClick);
}

void EnhanceScrollView::Awake() {
    instance = this;
    m_countdownSec = core::CCountdownSec(std::numeric_limits<uint32_t>::max());
}

void EnhanceScrollView::OnDestroy() {
    // Clear the instance only if it is still this ring; another one that woke later may have taken
    // its place.
    if (instance.get() == this) instance = {};
}

float EnhanceScrollView::xAt(float phase) const {
    // With 3 entries of width 446 the ring is 1338 wide, so a curve value of 0.5 gives x = 669.
    return positionCurve.evaluate(phase) * totalHorizontalWidth;
}

int EnhanceScrollView::indexOf(const EnhanceItem* item) const {
    for (size_t i = 0; i < listEnhanceItems.size(); ++i)
        if (listEnhanceItems[i].get() == item) return static_cast<int>(i);
    return -1;
}

// ---- layout ----

void EnhanceScrollView::refreshScrollView() {
    // The jump below switches off a running tween, whose end would have released this flag.
    // Without the reset, presses and arrows would stay blocked.
    canChangeItem = true;
    // Dead references must go before the loop, which dereferences each entry.
    std::erase_if(listEnhanceItems, [](const engine::Ref<EnhanceItem>& item) { return !item; });
    if (listEnhanceItems.empty()) return;
    const int n = _iItemCount();
    // One turn of the ring is a phase of 1, shared equally: 3 entries give 3333 / 10000 = 0.3333.
    dFactor = std::round(kFactorSteps / float(n)) / kFactorSteps;
    for (int i = n - 1; i >= 0; --i) {
        EnhanceItem& item = *listEnhanceItems[static_cast<size_t>(i)];
        item.curveOffSetIndex = i;
        // With 3 entries the offsets are -0.3333, 0 and 0.3333; the entry at index 1 is the one at
        // zero.
        item.dCurveCenterOffset = dFactor * float(i - 1);
        item.SetSelectState(false);
        if (auto* drag = item.object().getComponent<UDragEnhanceView>()) drag->enhanceScrollView = this;
    }
    // A bad index is logged once and replaced for good, since the field itself is overwritten.
    if (startCenterIndex < 0 || startCenterIndex >= n) {
        base::log::error("carousel: start entry {} is not among its {} entries", startCenterIndex, n);
        startCenterIndex = 0;
    }
    listSortedItems = listEnhanceItems;
    totalHorizontalWidth = cellWidth * float(n);
    curCenterItem = listEnhanceItems[static_cast<size_t>(startCenterIndex)];
    // Puts the start entry at phase -1, a whole phase. For entry 0 of 3: -1 + 0.3333 = -0.6667,
    // and adding its offset of -0.3333 gives -1.
    curHorizontalValue = -1.0f - curCenterItem->dCurveCenterOffset;
    LerpTweenToTarget(0, curHorizontalValue, false);
    refreshAutoSwitch();
}

// Ranks the entries from left to right in curRealIndex. The ranks hold only until the entries
// move, so callers sort right before using them. Dead references are removed first because the
// comparison dereferences both sides.
void EnhanceScrollView::SortEnhanceItem() {
    std::erase_if(listSortedItems, [](const engine::Ref<EnhanceItem>& item) { return !item; });
    std::stable_sort(listSortedItems.begin(), listSortedItems.end(), [](const auto& a, const auto& b) {
        return a->transform().localPosition().x < b->transform().localPosition().x;
    });
    for (size_t i = 0; i < listSortedItems.size(); ++i) listSortedItems[i]->curRealIndex = static_cast<int32_t>(i);
}

void EnhanceScrollView::place(float phase) {
    for (const engine::Ref<EnhanceItem>& item : listEnhanceItems) {
        if (!item) continue;
        engine::Transform& t = item->transform();
        // Only x belongs to the ring; y and z stay as the entry has them.
        glm::vec3 position = t.localPosition();
        position.x = xAt(phase + item->dCurveCenterOffset);
        t.setLocalPosition(position);
        item->m_vecTargetPos = position;
    }
}

void EnhanceScrollView::UpdateEnhanceScrollView(float fValue) {
    place(fValue);
}

// Either prepares a tween for Update or jumps at once. The jump ignores fFrom, marks the centred
// entry and, through the last line, cancels a tween under way.
void EnhanceScrollView::LerpTweenToTarget(float fFrom, float fTo, bool bAnimate) {
    if (bAnimate) {
        originHorizontalValue = fFrom;
        curHorizontalValue = fTo;
        mCurrentDuration = 0;
    } else {
        SortEnhanceItem();
        originHorizontalValue = fTo;
        place(fTo);
        // Sort again, as the placing has just changed the order.
        SortEnhanceItem();
        OnTweenOver();
    }
    enableLerpTween = bAnimate;
}

void EnhanceScrollView::OnTweenOver() {
    // Keep this order: when a drag snaps back to the same entry, both references name it, and the
    // later call must leave it selected.
    if (preCenterItem) preCenterItem->SetSelectState(false);
    if (curCenterItem) curCenterItem->SetSelectState(true);
}

// ---- moves ----

int EnhanceScrollView::GetMoveCurveFactorCount(EnhanceItem* previous, EnhanceItem* target) {
    SortEnhanceItem();
    if (!previous || !target) return 0;
    // The number of places between the two entries on screen: ranks 1 and 3 give 2.
    return std::abs(std::abs(target->curRealIndex) - std::abs(previous->curRealIndex));
}

void EnhanceScrollView::SetHorizontalTargetItemIndex(EnhanceItem* target) {
    if (!canChangeItem || !target || target == curCenterItem.get()) return;
    canChangeItem = false;
    preCenterItem = curCenterItem;
    curCenterItem = target;
    // The centred entry rests at a whole phase: the ring's middle is where the curve puts phase 0.
    const float centerX = xAt(0.0f);
    const int k = GetMoveCurveFactorCount(preCenterItem.get(), target);
    // An entry right of the middle has to move left, so the phase falls. With 4 entries (step
    // 0.25) and a target two places to the right, the change is -0.5.
    const float change = target->transform().localPosition().x > centerX ? -dFactor * float(k) : dFactor * float(k);
    originHorizontalValue = curHorizontalValue;
    curHorizontalValue += change;
    mCurrentDuration = 0;
    enableLerpTween = true;
}

void EnhanceScrollView::Update() {
    if (enableLerpTween) TweenViewToTarget(world().clock().deltaTime());
}

void EnhanceScrollView::TweenViewToTarget(float deltaTime) {
    // Capping the time makes the last step land exactly on the target: 0.15 + 0.1 with a duration
    // of 0.2 counts as 0.2, a share of 1. A duration of zero arrives in a single step.
    mCurrentDuration = std::min(mCurrentDuration + deltaTime, lerpDuration);
    const float share = lerpDuration > 0 ? mCurrentDuration / lerpDuration : 1.0f;
    place(originHorizontalValue + (curHorizontalValue - originHorizontalValue) * share);
    if (mCurrentDuration < lerpDuration) return;
    // Both flags are released before OnTweenOver, so a turn that an entry starts from its
    // SetSelectState is not switched off again.
    canChangeItem = true;
    enableLerpTween = false;
    OnTweenOver();
    // The wait for the next automatic turn starts when the ring comes to rest.
    refreshAutoSwitch();
}

void EnhanceScrollView::LateUpdate() {
    if (!canChangeItem || enableLerpTween || !m_bAutoSwitchNext) return;
    if (m_countdownSec.isCountdownEnd() && m_countdownSec.isChangeTime()) OnBtnRightClick();
}

void EnhanceScrollView::OnBtnRightClick() {
    if (!canChangeItem || listEnhanceItems.empty()) return;
    const int n = _iItemCount();
    const int at = indexOf(curCenterItem.get());
    // Wraps from the last entry to the first: (3 + 1) % 4 = 0. A lone entry wraps to itself, which
    // the call ignores.
    SetHorizontalTargetItemIndex(listEnhanceItems[static_cast<size_t>((at + 1) % n)].get());
}

void EnhanceScrollView::OnBtnLeftClick() {
    if (!canChangeItem || listEnhanceItems.empty()) return;
    const int n = _iItemCount();
    const int at = indexOf(curCenterItem.get());
    // Adding n keeps the index from going negative: from entry 0 of 4, (0 - 1 + 4) % 4 = 3.
    SetHorizontalTargetItemIndex(listEnhanceItems[static_cast<size_t>((at - 1 + n) % n)].get());
}

// ---- drags ----

void EnhanceScrollView::OnDragEnhanceViewMove(glm::vec2 delta) {
    if (!m_bEnableDrag) return;
    if (delta.x != 0) {
        // At the default factor of 0.001, a drag of 100 moves the phase by 0.1. The ring follows
        // without a tween, and the wait for the automatic turn starts over.
        curHorizontalValue += delta.x * factor;
        LerpTweenToTarget(0, curHorizontalValue, false);
    }
    refreshAutoSwitch();
}

void EnhanceScrollView::OnDragEnhanceViewEnd() {
    if (!m_bEnableDrag || listEnhanceItems.empty()) return;
    // The entry nearest to a whole phase is the one to rest in the middle.
    const float v = curHorizontalValue;
    EnhanceItem* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const engine::Ref<EnhanceItem>& item : listEnhanceItems) {
        if (!item) continue;
        const float phase = v + item->dCurveCenterOffset;
        const float distance = std::abs(phase - std::round(phase));
        // The comparison is strict, so of two equally near entries the earlier in the list wins.
        if (distance < best) {
            best = distance;
            nearest = item.get();
        }
    }
    if (!nearest) return;
    const float phase = v + nearest->dCurveCenterOffset;
    originHorizontalValue = v;
    preCenterItem = curCenterItem;
    curCenterItem = nearest;
    // Shifts the ring by what the nearest entry lacks to a whole phase. With 3 entries and v =
    // -0.5667, entry 0 is at -0.9, so the ring goes on by -0.1 to -0.6667.
    curHorizontalValue = v + (std::round(phase) - phase);
    mCurrentDuration = 0;
    enableLerpTween = true;
    canChangeItem = false;
    refreshAutoSwitch();
}

// ---- entries and switches ----

engine::Object* EnhanceScrollView::PushLayoutTemplate(const engine::Template& layout) {
    engine::Object& entry = world().instantiate(layout, &object());
    // Done before AddItem, whose layout can start a scale tween on a card.
    entry.transform().setLocalScale(glm::vec3(1.0f));
    AddItem(entry);
    return &entry;
}

void EnhanceScrollView::AddItem(engine::Object& object) {
    EnhanceItem* item = object.getComponent<EnhanceItem>();
    // A template without its own item component gets a plain one. The drag component must also
    // exist before the layout, which gives it its ring.
    if (!item) item = &object.addComponent<EnhanceItem>();
    if (!object.getComponent<UDragEnhanceView>()) object.addComponent<UDragEnhanceView>();
    listEnhanceItems.push_back(item);
    refreshScrollView();
}

void EnhanceScrollView::drop(EnhanceItem* item) {
    std::erase_if(listEnhanceItems, [item](const engine::Ref<EnhanceItem>& each) { return each.get() == item; });
    std::erase_if(listSortedItems, [item](const engine::Ref<EnhanceItem>& each) { return each.get() == item; });
}

void EnhanceScrollView::removeItem(engine::Object* object) {
    if (!object) return;
    EnhanceItem* item = object->getComponent<EnhanceItem>();
    // An object that is not an entry of this ring is left alone and not destroyed.
    if (!item || indexOf(item) < 0) return;
    // Take the entry out of the lists and centre references before destroying it, so the new
    // layout cannot meet it.
    drop(item);
    if (curCenterItem.get() == item) curCenterItem = {};
    if (preCenterItem.get() == item) preCenterItem = {};
    world().destroy(*object);
    refreshScrollView();
}

void EnhanceScrollView::setAutoSwitch(bool on) {
    m_bAutoSwitchNext = on;
    refreshAutoSwitch();
}

void EnhanceScrollView::setEnableDrag(bool on) {
    m_bEnableDrag = on;
    // Snaps at once, so the ring does not stay between two entries.
    if (on) OnDragEnhanceViewEnd();
}

}  // namespace Lobby

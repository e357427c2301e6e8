#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "core/timers/CCountdownSec.h"
#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "lobby/carousel/EnhanceItem.h"

namespace Lobby {

/// The lobby's carousel: a horizontal ring of entries along a looping position curve. An entry's phase is the
/// ring's phase plus its offset, and its x is the curve at that phase times the ring width; the centred entry rests
/// at a whole phase. The ring turns to the next entry every few seconds of rest, follows drags and snaps to the
/// nearest entry when a drag ends, and turns to an entry that is pressed.
class EnhanceScrollView : public engine::Component {
public:
    static void describe(engine::Type<EnhanceScrollView>& type);
    static EnhanceScrollView* GetInstance() { return instance.get(); }

    engine::Object* PushLayoutTemplate(const engine::Template& layout);
    void AddItem(engine::Object& object);
    void removeItem(engine::Object* object);
    void setAutoSwitch(bool on);
    void setEnableDrag(bool on);
    void OnBtnLeftClick();
    void OnBtnRightClick();
    void SetHorizontalTargetItemIndex(EnhanceItem* target);
    void OnDragEnhanceViewMove(glm::vec2 delta);
    void OnDragEnhanceViewEnd();
    /// Places every entry at the ring phase at once.
    void UpdateEnhanceScrollView(float fValue);
    void DisableLerpTween() { enableLerpTween = false; }
    /// Lays the entries out again from the start entry.
    void refreshScrollView();
    int _iItemCount() const { return static_cast<int>(listEnhanceItems.size()); }
    float _fCellSize() const { return cellWidth; }

    engine::Curve positionCurve = engine::Curve::linear(-0.5f, 0.0f, 0.5f, 1.0f);
    int32_t startCenterIndex = 0;
    float cellWidth = 446;
    float lerpDuration = 0.2f;
    bool enableLerpTween = false;
    bool m_bAutoSwitchNext = false;
    uint32_t m_iSwitchNextSec = 5;
    float mCurrentDuration = 0;
    float totalHorizontalWidth = 500;
    engine::Ref<EnhanceItem> curCenterItem;
    engine::Ref<EnhanceItem> preCenterItem;
    bool canChangeItem = true;
    float dFactor = 0.2f;
    float originHorizontalValue = 0.1f;
    float curHorizontalValue = 0.5f;
    float factor = 0.001f;
    std::vector<engine::Ref<EnhanceItem>> listEnhanceItems;
    std::vector<engine::Ref<EnhanceItem>> listSortedItems;
    bool m_bEnableDrag = true;

protected:
    void Awake() override;
    void Start() override { refreshScrollView(); }
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void refreshAutoSwitch() { m_countdownSec._iCountdownSec(m_iSwitchNextSec); }
    void SortEnhanceItem();
    int GetMoveCurveFactorCount(EnhanceItem* previous, EnhanceItem* target);
    void LerpTweenToTarget(float fFrom, float fTo, bool bAnimate);
    void TweenViewToTarget(float deltaTime);
    void OnTweenOver();
    void place(float phase);
    float xAt(float phase) const;
    void drop(EnhanceItem* item);
    int indexOf(const EnhanceItem* item) const;

    core::CCountdownSec m_countdownSec{std::numeric_limits<uint32_t>::max()};
    static inline engine::Ref<EnhanceScrollView> instance;
};

}  // namespace Lobby

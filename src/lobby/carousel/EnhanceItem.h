#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Transform;
}

namespace Lobby {

class EnhanceScrollView;

/// An entry of the lobby carousel: its place in the ring and along the curve. A press (through its template's
/// button) turns the ring to it. Entries of other features derive from it to react to being centred.
class EnhanceItem : public engine::Component {
public:
    static void describe(engine::Type<EnhanceItem>& type);

    virtual void OnClickEnhanceItem();
    virtual void OnStart() {}
    virtual void OnWake() {}
    virtual void SetItemDepth(float /*depthCurveValue*/, float /*depthFactor*/, int /*itemCount*/) {}
    virtual void SetSelectState(bool /*isCenter*/) {}

    int32_t curveOffSetIndex = 0;
    int32_t curRealIndex = 0;
    float dCurveCenterOffset = 0;
    engine::Ref<engine::Transform> mTrs;
    glm::vec3 m_vecTargetPos{0.0f};

protected:
    void Awake() override;
    void Start() override { OnStart(); }
};

/// A carousel card that shows whether it is centred: full size and bright in the middle, smaller and dimmer aside.
class EnhanceCard : public EnhanceItem {
public:
    static void describe(engine::Type<EnhanceCard>& type);
    void SetSelectState(bool isCenter) override;
    /// A press on a card at the side turns the ring to it; on the card in the middle, where the ring has nowhere to
    /// turn, the card says in a box what it stands for (its note, a system message number; none: nothing).
    void OnClickEnhanceItem() override;

private:
    int32_t m_iNote = 0;
    float m_fSideScale = 0.82f;
    float m_fSideAlpha = 0.55f;
    float m_fSeconds = 0.2f;
    engine::Tween m_scale;
    engine::Tween m_fade;
};

/// Hands an entry's drags to its ring.
class UDragEnhanceView : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    static void describe(engine::Type<UDragEnhanceView>& type);
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    engine::Ref<EnhanceScrollView> enhanceScrollView;
};

}  // namespace Lobby

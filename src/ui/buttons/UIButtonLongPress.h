#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace ui {

/// Turns a button into a press-and-hold control: progress each frame while held, the long press once per press when
/// the hold time is reached, and a cancel whenever the pointer goes up or leaves (also after a long press).
class UIButtonLongPress : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerExitHandler {
public:
    using EventOneArgunant = engine::UiEvent<float>;
    static void describe(engine::Type<UIButtonLongPress>& type);

    engine::UiEvent<>& _onLongPress() { return m_onLongPress; }
    engine::UiEvent<>& _onCancelLongPress() { return m_onCancelLongPress; }
    engine::UiEvent<>& _onTimingStrat() { return m_onTimingStrat; }
    /// The seconds held.
    EventOneArgunant& _onTimingEnd() { return m_onTimingEnd; }
    /// Seconds held over the hold time, 1 at the end.
    EventOneArgunant& _onTiming() { return m_onTiming; }
    float fHoldTime() const { return m_fHoldTime; }
    void fHoldTime(float seconds) { m_fHoldTime = seconds; }
    bool timing() const { return m_bTiming; }

    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override { release(); }
    void OnPointerExit(engine::PointerEventData&) override { release(); }

protected:
    void Update() override;
    void OnDestroy() override { release(); }

private:
    void release();
    void stopTiming();

    float m_fHoldTime = 1;
    engine::UiEvent<> m_onLongPress;
    engine::UiEvent<> m_onCancelLongPress;
    engine::UiEvent<> m_onTimingStrat;
    EventOneArgunant m_onTimingEnd;
    EventOneArgunant m_onTiming;
    bool m_bTiming = false;
    float m_fExecutionTime = 0;
};

}  // namespace ui

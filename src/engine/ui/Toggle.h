#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

/// An on/off control. `onValueChanged` reports every real change, from the pointer or from code; in a group, the
/// toggle that goes off reports too. `m_graphic` shows while on, `m_offGraphic` while off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void describe(Type<Toggle>& type);

    bool isOn() const { return m_isOn; }
    /// Sets the value; a change is reported and, in a group, turns the others off.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    ToggleGroup* group() const;
    void setGroup(ToggleGroup* group);
    UiEvent<bool>& onValueChanged() { return m_onValueChanged; }

    void OnPointerClick(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void showGraphics();

    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
    Ref<Graphic> m_graphic;
    Ref<Graphic> m_offGraphic;
    UiEvent<bool> m_onValueChanged;
};

}  // namespace engine

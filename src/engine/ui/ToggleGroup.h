#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on; with `m_allowSwitchOff` false, one stays on once one has been.
class ToggleGroup : public Component {
public:
    static void describe(Type<ToggleGroup>& type);

    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void setAllowSwitchOff(bool on) { m_allowSwitchOff = on; }
    /// The toggles that are on (at most one unless content broke the rule).
    std::vector<Toggle*> activeToggles() const;
    bool anyTogglesOn() const { return !activeToggles().empty(); }
    void setAllTogglesOff();
    std::vector<Toggle*> toggles() const;

private:
    friend class Toggle;
    void add(Toggle& toggle);
    void remove(Toggle& toggle);
    /// `toggle` went on: the others go off, each reporting.
    void turnedOn(Toggle& toggle);
    /// A first toggle that registers on, or the only one, decides which stays on.
    void ensureValid();

    bool m_allowSwitchOff = false;
    std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace engine

/*
 * Runs on/off controls and the groups that make them exclusive. A click and both public setters
 * meet in set(), which applies the group's keep-one rule, stores the value, swaps the graphics,
 * has the group turn the others off and raises this toggle's event last. A toggle stands in its
 * group's list while it is enabled, added by OnEnable or setGroup and taken out by OnDisable. The
 * list holds references that can go empty, so readers go through toggles(), which skips those.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Type.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::describe(Type<Toggle>& type) {
    type.base<Selectable>()
        .field("m_isOn", &Toggle::m_isOn)
        .field("m_group", &Toggle::m_group)
        .field("m_graphic", &Toggle::m_graphic)
        .field("m_offGraphic", &Toggle::m_offGraphic)
        .field("m_onValueChanged", &Toggle::m_onValueChanged);
}

// The described m_isOn field can be filled without passing through set(), so the graphics are
// matched to it here.
void Toggle::Awake() {
    Selectable::Awake();
    showGraphics();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // A toggle that joins while on is appended last, so ensureValid() keeps it and turns off a
    // member that was on before.
    if (ToggleGroup* g = m_group.get()) g->add(*this);
    showGraphics();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = m_group.get()) g->remove(*this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = m_group.get()) g->remove(*this);
}

ToggleGroup* Toggle::group() const {
    return m_group.get();
}

// The old group is left before the reference changes. An inactive toggle only stores the new
// group, and OnEnable registers it later.
void Toggle::setGroup(ToggleGroup* group) {
    if (m_group.get() == group) return;
    if (ToggleGroup* old = m_group.get()) old->remove(*this);
    m_group = group;
    if (group && isActiveAndEnabled()) group->add(*this);
}

void Toggle::setIsOn(bool on) {
    set(on, true);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    set(on, false);
}

// `notify` covers this toggle's own event alone: members that the group turns off report either
// way. The value is stored before turnedOn() runs, so their listeners already find this one on.
void Toggle::set(bool on, bool notify) {
    if (on == m_isOn) return;
    ToggleGroup* g = m_group.get();
    // The last one on in a group that must keep one stays on.
    if (!on && g && !g->allowSwitchOff() && isActiveAndEnabled() && g->activeToggles().size() == 1 &&
        g->activeToggles().front() == this) {
        return;
    }
    m_isOn = on;
    showGraphics();
    if (on && g && isActiveAndEnabled()) g->turnedOn(*this);
    if (notify) m_onValueChanged.invoke(*this, on);
}

void Toggle::showGraphics() {
    if (Graphic* g = m_graphic.get()) g->setEnabled(m_isOn);
    if (Graphic* g = m_offGraphic.get()) g->setEnabled(!m_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isInteractable()) return;
    pressFeedback();
    setIsOn(!m_isOn);
}

void ToggleGroup::describe(Type<ToggleGroup>& type) {
    type.field("m_allowSwitchOff", &ToggleGroup::m_allowSwitchOff);
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : m_toggles) {
        if (Toggle* toggle = t.get()) out.push_back(toggle);
    }
    return out;
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles()) {
        if (t->isOn()) out.push_back(t);
    }
    return out;
}

void ToggleGroup::add(Toggle& toggle) {
    for (const Ref<Toggle>& t : m_toggles) {
        if (t.get() == &toggle) return;
    }
    m_toggles.emplace_back(&toggle);
    ensureValid();
}

void ToggleGroup::remove(Toggle& toggle) {
    // Empty references go in the same pass, and removing a toggle that is not listed changes
    // nothing, so OnDestroy can repeat what OnDisable did.
    std::erase_if(m_toggles, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::turnedOn(Toggle& toggle) {
    // toggles() returns a fresh vector, so a listener that adds or removes members does not
    // disturb this loop.
    for (Toggle* other : toggles()) {
        if (other != &toggle && other->isOn()) {
            other->m_isOn = false;  // Past the keep-one rule: the new one is on.
            other->showGraphics();
            other->m_onValueChanged.invoke(*other, false);
        }
    }
}

void ToggleGroup::ensureValid() {
    // Two on (content, or a toggle joining on): the newest one on wins, and the others report going off.
    const std::vector<Toggle*> on = activeToggles();
    if (on.size() > 1) turnedOn(*on.back());
}

void ToggleGroup::setAllTogglesOff() {
    const bool keep = m_allowSwitchOff;
    // Without this, set() would refuse to turn off the last toggle that is on. The group's own
    // setting returns after the loop.
    m_allowSwitchOff = true;
    for (Toggle* t : toggles()) t->setIsOn(false);
    m_allowSwitchOff = keep;
}

}  // namespace engine

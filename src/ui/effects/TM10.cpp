/*
 * Moves a set of numbers back and forth and writes them to a material each frame. Entry i of the
 * five lists belongs together: speed, current value, limits and parameter name.
 */
#include "ui/effects/TM10.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace ui {

void TM10::describe(engine::Type<TM10>& type) {
    type.field("m_material", &TM10::m_material)
        .field("m_Speed", &TM10::m_Speed)
        .field("m_current", &TM10::m_current)
        .field("m_Min", &TM10::m_Min)
        .field("m_Max", &TM10::m_Max)
        .field("m_strParaName", &TM10::m_strParaName)
        .field("Num", &TM10::Num);
}

void TM10::Awake() {
    // Brings each list to exactly five entries, cutting longer ones, so that Update can index them
    // without checks.
    for (auto* values : {&m_Speed, &m_current, &m_Min, &m_Max}) values->resize(kValues);
    m_strParaName.resize(kValues);
}

void TM10::Update() {
    engine::gfx::Material* material = m_material.get();
    if (!material) return;
    const float dt = world().clock().deltaTime();
    // A negative Num counts as 0 and one above five as 5.
    const size_t count = std::min(size_t(std::max(Num, 0)), kValues);
    for (size_t i = 0; i < count; ++i) {
        m_current[i] += m_Speed[i] * dt;
        // Turns only when moving outwards. With maximum 1 and speed 2, 0.95 goes to 1.15 in 0.1 s
        // and the speed becomes -2; if a short next frame leaves it at 1.05, it keeps coming back
        // instead of turning again.
        if ((m_Speed[i] > 0 && m_current[i] > m_Max[i]) || (m_Speed[i] < 0 && m_current[i] < m_Min[i]))
            m_Speed[i] = -m_Speed[i];
        material->setFloat(m_strParaName[i], m_current[i]);
    }
}

}  // namespace ui

/*
 * Gives each target a slot in one shared table on construction and frees it on retirement. Freed
 * slots are reused, and the raised generation keeps older handles from matching the new target.
 */
#include "engine/scene/Ref.h"

#include <string>

namespace engine {

Handled::Handled() {
    auto [index, generation] = detail::HandleTable::instance().acquire(this);
    m_index = index;
    m_generation = generation;
}

Handled::~Handled() {
    retireHandle();
}

void Handled::retireHandle() {
    // Makes a second call harmless: a target retired early is not released again by its
    // destructor.
    if (m_generation == 0) return;
    detail::HandleTable::instance().release(m_index);
    m_generation = 0;
}

namespace detail {

std::pair<uint32_t, uint32_t> HandleTable::acquire(Handled* target) {
    uint32_t index;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        index = static_cast<uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    // Taken only after the table may have grown, since growth moves the slots.
    Slot& slot = m_slots[index];
    slot.target = target;
    return {index, slot.generation};
}

void HandleTable::release(uint32_t index) {
    if (index >= m_slots.size()) return;
    Slot& slot = m_slots[index];
    slot.target = nullptr;
    if (++slot.generation == 0) slot.generation = 1;  // Skip the none generation when it wraps.
    m_free.push_back(index);
}

void throwNullRef(const char* typeName) {
    throw NullRefError(std::string("reference to a destroyed or unset ") + typeName);
}

}  // namespace detail
}  // namespace engine

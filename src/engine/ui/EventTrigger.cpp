/*
 * Keeps a list of event kinds with callbacks and runs the matching ones when a pointer event
 * arrives.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/scene/Type.h"

namespace engine {

void EventTrigger::Entry::describe(Type<Entry>& type) {
    type.field("m_eventID", &Entry::m_eventID).field("m_callback", &Entry::m_callback);
}

void EventTrigger::describe(Type<EventTrigger>& type) {
    type.field("m_triggers", &EventTrigger::m_triggers);
}

// Use the returned reference at once: adding another entry may move the vector's contents.
UiEvent<>& EventTrigger::on(EventTriggerType type) {
    for (Entry& e : m_triggers) {
        if (e.m_eventID == type) return e.m_callback;
    }
    m_triggers.push_back({type, {}});
    return m_triggers.back().m_callback;
}

void EventTrigger::raise(EventTriggerType type) {
    // Several entries of one kind all run, in list order, while on() returns the first.
    for (size_t i = 0; i < m_triggers.size(); ++i) {
        if (m_triggers[i].m_eventID == type) m_triggers[i].m_callback.invoke(*this);
    }
}

}  // namespace engine

/*
 * Makes one object of a list active and the rest inactive; the list and `Show` are registered by
 * name.
 */
#include "engine/app/PageSwitch.h"

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace engine {

void PageSwitch::describe(Type<PageSwitch>& type) {
    type.field("m_pages", &PageSwitch::m_pages);
    type.method("Show", &PageSwitch::Show);
}

void PageSwitch::Show(int index) {
    if (index < 0 || size_t(index) >= m_pages.size()) {
        base::log::warn("{}: no page {}", object().path(), index);
        return;
    }
    for (size_t i = 0; i < m_pages.size(); ++i) {
        // An empty entry is skipped but keeps its index, so the pages after it stay reachable at
        // theirs.
        if (Object* page = m_pages[i].get()) page->setActive(i == size_t(index));
    }
}

}  // namespace engine

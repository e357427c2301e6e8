#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/scene/Object.h"

namespace Social {

/// What a row view of the panel's recycling lists keeps of its place: the list index it stands for and its tag, the
/// index it shows or -1 while it shows nothing.
struct ListRow {
    int32_t m_iCurrentItemNo = 0;
    int32_t m_iTagNo = -1;

    /// Puts the view at `index` of a list of `count` entries: shown and tagged when the index lies in the list (true,
    /// the row is to be filled), else hidden and tagged -1.
    bool place(engine::Object& view, int index, size_t count) {
        m_iCurrentItemNo = index;
        const bool inList = index >= 0 && static_cast<size_t>(index) < count;
        view.setActive(inList);
        m_iTagNo = inList ? index : -1;
        return inList;
    }
};

}  // namespace Social

#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/scene/Transform.h"
#include "ui/lists/UIScrollOptimize.h"

namespace Mail {

/// The mails of page `index` (counted from 0) of `all`, `perPage` to a page: none past the last page.
template <class Packet>
std::vector<Packet> mailPage(const std::vector<Packet>& all, int index, int perPage) {
    const size_t from = std::min(all.size(), size_t(std::max(index, 0)) * size_t(perPage));
    const size_t to = std::min(all.size(), from + size_t(perPage));
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(to)};
}

/// Makes the content of `list` (none: nothing) as tall as `rows` of its items.
inline void fitContent(UITools::UIScrollOptimize* list, size_t rows) {
    if (!list) return;
    glm::vec2 size = list->transform().sizeDelta();
    size.y = list->_fItemSize() * float(rows);
    list->transform().setSizeDelta(size);
}

}  // namespace Mail

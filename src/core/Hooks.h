#pragma once
#include <string>
#include <vector>

#include "base/Event.h"

namespace core {

/// What the core needs of the folders built on top of it; `src/app` connects each hook. An unconnected event does
/// nothing and an unconnected query gives its default: that feature does not exist.
struct Hooks {
    // Tables.
    base::Event<std::vector<std::string>> receiveBanner;  // the "banner" row of the item settings: the lobby banners
};

/// One per process. Tests reset it with `core::hooks() = {}`.
Hooks& hooks();

}  // namespace core

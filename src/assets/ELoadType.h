#pragma once

namespace assets {

/// The kinds of loading overlay a load chain shows while it runs (the overlay itself belongs to the interface).
enum class ELoadType { General = 0, Simple = 1, Circle = 2, Transparent = 3, SCHEDULE = 4, NONE = 5 };

}  // namespace assets

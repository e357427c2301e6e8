#pragma once

namespace base {

/// The levels of the world map, which the client's map and the practice server both count: a new player starts at
/// level 1 and the last level is this one.
inline constexpr int kMapLevels = 108;

}  // namespace base

#pragma once
#include <functional>

namespace GameService004 {

class CSlotUnit;
class IIconFX;

/// Told which effect has ended, so its column can take it back.
using IconFXEnd = std::function<void(IIconFX*)>;

/// The effect played on a winning or bonus cell. Its column keeps three and reuses them; every play ends exactly once.
class IIconFX {
public:
    virtual ~IIconFX() = default;
    virtual void init() = 0;
    virtual void resetIconFX() = 0;
    /// Plays on `cell` for `symbol` (the bonus symbol for a bonus cell) and calls `end` with itself when over.
    virtual void showIconFX(int symbol, CSlotUnit& cell, IconFXEnd end) = 0;
};

}  // namespace GameService004

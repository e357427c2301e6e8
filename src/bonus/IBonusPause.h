#pragma once

namespace Bonus {

/// A part of a mini-game whose running animation, tween or timer the help panel freezes where it stands and later
/// resumes from there. Both calls are harmless when nothing runs; the panel always calls them in pairs.
class IBonusPause {
public:
    virtual ~IBonusPause() = default;
    virtual void pauseAnimation() = 0;
    virtual void unPauseAnimation() = 0;
};

}  // namespace Bonus

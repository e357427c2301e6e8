#pragma once

namespace Bonus {

/// A part of a mini-game whose running animation, tween or timer the help panel freezes where it stands and later
/// resumes from there. Both calls are harmless when nothing runs; the panel always calls them in pairs. The game goes
/// on under the open panel, so what started meanwhile is playing when the panel closes: resuming plays, it never
/// toggles (a toggle would freeze that animation for good, and the game with it).
class IBonusPause {
public:
    virtual ~IBonusPause() = default;
    virtual void pauseAnimation() = 0;
    virtual void unPauseAnimation() = 0;
};

}  // namespace Bonus

#pragma once

namespace Bonus {

/// The view of a mini-game with an idle wait, as the help panel sees it: on open it pauses its sounds and takes back a
/// pending automatic choice (marking it), on close it resumes the sounds and, when marked, waits afresh.
class IBonusTimer {
public:
    virtual ~IBonusTimer() = default;
    virtual void onHelpClose() = 0;
    virtual void onHelpOpen() = 0;
};

}  // namespace Bonus

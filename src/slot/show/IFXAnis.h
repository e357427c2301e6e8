#pragma once
#include <span>

namespace slot {

/// The one interface of cell effects. An effect set is switched on and off by position: a cell position for
/// winning-cell effects (as the machine numbers its cells), a column for wild-reel effects, and 0 for an effect that
/// plays on one cell at a time. The machine's theme picks which sets its effect host (`DisplayObj`) makes. A game
/// whose design gives the contract other operations derives that form from this one and drives it through the
/// operations here (games 004 and 005 with their `IIconFX`); the timed cell effect of the controller-and-view frame
/// plays one too. Find it on an object with `getComponent<IFXAnis>()`, or the game's form by its own name.
class IFXAnis {
public:
    virtual ~IFXAnis() = default;
    /// Everything off, ready to play.
    virtual void initFX() = 0;
    /// Switches the effect at `position` on, for the symbol shown there.
    virtual void playFX(int position, int symbol) = 0;
    virtual void stopFX(int position) = 0;
};

/// Plays every position from 0 to `count` - 1 that `on` flags, with its symbol in `symbols` (0 past its end), and
/// stops the others, in position order.
void showFX(IFXAnis& fx, int count, std::span<const bool> on, std::span<const int> symbols);
/// Stops every position from 0 to `count` - 1.
void stopAllFX(IFXAnis& fx, int count);

}  // namespace slot

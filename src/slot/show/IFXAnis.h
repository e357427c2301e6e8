#pragma once

namespace slot {

/// An effect set of a machine: winning-cell effects by cell position, or wild-reel effects by column. The machine's
/// theme picks which sets its effect host (`DisplayObj`) makes.
class IFXAnis {
public:
    virtual ~IFXAnis() = default;
    virtual void initFX() = 0;
    virtual void playFX(int position, int symbol) = 0;
    virtual void stopFX(int position) = 0;
};

}  // namespace slot

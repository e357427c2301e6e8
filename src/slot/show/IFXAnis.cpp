/*
 * Drives an effect set by position through its interface; a flag list shorter than the count
 * leaves the remaining positions stopped, not untouched.
 */
#include "slot/show/IFXAnis.h"

namespace slot {

void showFX(IFXAnis& fx, int count, std::span<const bool> on, std::span<const int> symbols) {
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<size_t>(i);
        if (at < on.size() && on[at])
            fx.playFX(i, at < symbols.size() ? symbols[at] : 0);
        else
            fx.stopFX(i);
    }
}

void stopAllFX(IFXAnis& fx, int count) {
    for (int i = 0; i < count; ++i) fx.stopFX(i);
}

}  // namespace slot

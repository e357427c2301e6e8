#pragma once
#include "ui/effects/CPublicUseResource.h"

namespace ui {

/// Plays the eight common interface sounds.
struct CPublicSoundPlayMgr {
    enum class E_PUBLIC_SOUND {
        CLICK_BUTTON = 0,
        CLICK_FUNCTION = 1,
        CLOSE_BUTTON = 2,
        CLICK_PAG = 3,
        CLICK_LEVEL = 4,
        FLY_MAP = 5,
        GET_COIN = 6,
        GET_DIAMOND = 7,
    };
    /// Once, as a sound without fade or ducking; nothing when the library lacks the clip or the value is unknown.
    static void playSound(E_PUBLIC_SOUND e_sound);
};

}  // namespace ui

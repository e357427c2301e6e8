#pragma once

namespace slot {

/// Registers the reel components (classic reels, sprite-strip reels, frame animations, the score count-up).
void registerReelTypes();

}  // namespace slot

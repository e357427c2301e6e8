#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

/// Mixer levels are decibels from kSilentDb to kFullDb. kSilentDb is treated as true silence, not as 1/10000.
inline constexpr float kSilentDb = -80.0f;
inline constexpr float kFullDb = 0.0f;

inline float clampDb(float db) {
    return std::isnan(db) ? kSilentDb : std::clamp(db, kSilentDb, kFullDb);
}

/// Amplitude factor of a level in decibels: 0 dB is 1, -6.02 dB is 0.5, -80 dB and below are 0.
inline float dbToGain(float db) {
    if (std::isnan(db) || db <= kSilentDb) return 0.0f;
    return std::pow(10.0f, db / 20.0f);
}

/// Level in decibels of an amplitude factor, never below kSilentDb.
inline float gainToDb(float gain) {
    if (!(gain > 0.0f)) return kSilentDb;
    return std::max(kSilentDb, 20.0f * std::log10(gain));
}

}  // namespace engine

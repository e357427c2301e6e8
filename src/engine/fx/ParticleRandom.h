#pragma once
#include <cstdint>

namespace engine {

/// The random source of one particle system: a small, fast generator whose sequence depends on its seed alone, so a
/// seeded system plays the same way every time and on every machine.
class ParticleRandom {
public:
    explicit ParticleRandom(uint32_t seed = 0) { reseed(seed); }
    void reseed(uint32_t seed) { m_state = (uint64_t(seed) << 1) ^ 0x853c49e6748fea9bull; }

    uint32_t next() {
        // SplitMix64, folded to 32 bits.
        uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return uint32_t((z ^ (z >> 31)) >> 32);
    }
    /// In [0, 1).
    float value() { return float(next() >> 8) * (1.0f / 16777216.0f); }
    float range(float a, float b) { return a + (b - a) * value(); }

    /// The seed of the next system that asks for an automatic one. The source is process-wide and starts from the
    /// system's random device; tests and the drive tool fix it with `setSeedSource`.
    static uint32_t automaticSeed();
    static void setSeedSource(uint64_t seed);

private:
    uint64_t m_state = 0;
};

}  // namespace engine

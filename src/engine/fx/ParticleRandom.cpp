/*
 * Holds one process-wide generator, created on first use, that hands out automatic seeds.
 */
#include "engine/fx/ParticleRandom.h"

#include <random>

namespace engine {

namespace {

ParticleRandom& seeds() {
    static ParticleRandom source(std::random_device{}());
    return source;
}

}  // namespace

uint32_t ParticleRandom::automaticSeed() {
    return seeds().next();
}

void ParticleRandom::setSeedSource(uint64_t seed) {
    // Folding the halves lets the upper 32 bits count too.
    seeds().reseed(uint32_t(seed ^ (seed >> 32)));
}

}  // namespace engine

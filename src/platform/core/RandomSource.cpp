/*
 * Hands out the running engine's generator, or without an engine a per-thread one that Seed and
 * scene unloading never touch.
 */
#include "platform/core/RandomSource.h"

#include "platform/core/Engine.h"

namespace farm {

void RandomSource::Seed(std::uint32_t seed) {
    _seed = seed;
    _generator.seed(seed);
}

std::mt19937& RandomSource::Current() {
    if (Engine* engine = Engine::Current()) return engine->Service<RandomSource>().generator();
    thread_local std::mt19937 withoutEngine{kDefaultSeed};
    return withoutEngine;
}

}  // namespace farm

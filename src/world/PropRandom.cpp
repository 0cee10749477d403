/*
 * Mixes seed, key and draw number through nested hash rounds and keeps no state between calls, so
 * draws may be asked for in any order.
 */
#include "world/PropRandom.h"

#include "platform/core/Engine.h"
#include "platform/core/RandomSource.h"

namespace farm {

namespace {

uint64_t SplitMix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

float PropRandom01(uint64_t key, uint32_t draw) {
    Engine* engine = Engine::Current();
    const uint64_t seed = engine ? engine->Service<RandomSource>().seed() : RandomSource::kDefaultSeed;
    const uint64_t bits = SplitMix(SplitMix(seed ^ SplitMix(key)) + draw);
    // The top 24 bits fit a float exactly: the largest result is 16777215/16777216, never rounded
    // up to 1.
    return static_cast<float>(bits >> 40) / static_cast<float>(1ull << 24);
}

}  // namespace farm

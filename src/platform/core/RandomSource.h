#pragma once
// The one source of random draws for game code. It is seeded, so a run given the same seed and the
// same input plays the same; each scene load starts the sequence again from the seed, so a scene
// plays the same whatever ran before it.

#include <cstdint>
#include <random>

#include "platform/core/EngineService.h"

namespace farm {

class RandomSource final : public EngineService {
public:
    /// The seed of a run that names none (the headless runner, tests).
    static constexpr std::uint32_t kDefaultSeed = 20270104u;

    void Seed(std::uint32_t seed);
    std::uint32_t seed() const { return _seed; }
    std::mt19937& generator() { return _generator; }

    /// The running engine's generator; without an engine, one of this thread's own, seeded alike.
    static std::mt19937& Current();

    void OnSceneUnloading(Scene&) override { _generator.seed(_seed); }

private:
    std::uint32_t _seed = kDefaultSeed;
    std::mt19937 _generator{kDefaultSeed};
};

}  // namespace farm

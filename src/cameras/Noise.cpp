#include "cameras/Noise.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

namespace farm {

Noise Noise::Made(float speed, std::minstd_rand& random) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    Noise noise;
    noise.seed.x = unit(random);
    noise.seed.y = unit(random);
    noise.speed = speed;
    return noise;
}

float Noise::Update(float deltaTime) {
    seed += Vector2(1, 1) * speed * deltaTime;
    // Perlin noise keeps near -1..1 but may pass it a little.
    return std::clamp(glm::perlin(seed), -1.0f, 1.0f);
}

}  // namespace farm

#pragma once
// A smooth wobble in -1..1: Perlin noise read along a line through the plane, `speed` units of
// the plane a second. Two records with seeds apart wobble independently.

#include <random>

#include "platform/core/Math.h"

namespace farm {

struct Noise {
    Vector2 seed{0, 0};
    float speed = 0;

    /// A record at a random place of the plane's first square.
    static Noise Made(float speed, std::minstd_rand& random);
    /// Moves on by `deltaTime` seconds and reads the noise there: constant while `speed` is 0.
    float Update(float deltaTime);
};

}  // namespace farm

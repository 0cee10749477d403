#pragma once
// How far from the origin anything may stand. Our farm spans under a kilometre; far past that a
// float position loses whole metres, and the physics' broadphase and the navigation's tile grid
// overflow (a body at 1e38 corrupts the physics' heap). Scene data and saves are held to it, and
// the physics and the navigation builder turn away anything past it.

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/Math.h"

namespace farm {

/// Metres from the origin along any axis.
inline constexpr float kFarthestPosition = 100000;

/// Every coordinate is a number within kFarthestPosition of the origin.
inline bool WithinWorld(const Vector3& p) {
    const auto within = [](float v) { return std::abs(v) <= kFarthestPosition; };  // false for NaN
    return within(p.x) && within(p.y) && within(p.z);
}

/// "x, y, z" as %g, for a message about a position (inf and nan as they are).
inline std::string PositionText(const Vector3& p) {
    char text[96];
    std::snprintf(text, sizeof text, "%g, %g, %g", double(p.x), double(p.y), double(p.z));
    return text;
}

}  // namespace farm

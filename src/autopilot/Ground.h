#pragma once
// The autopilot thinks on the ground plane: a point is (world x, world z), a heading a unit vector
// in that plane. Heights only matter to the physics.

#include <cmath>

#include "platform/core/Math.h"

namespace farm::autopilot {

inline Vector2 Flat(const Vector3& p) {
    return {p.x, p.z};
}
inline Vector3 Lift(const Vector2& p, float y = 0) {
    return {p.x, y, p.y};
}
/// The heading's right-hand side (world +x for a heading of world +z).
inline Vector2 RightOf(const Vector2& heading) {
    return {heading.y, -heading.x};
}
inline Vector2 Normalized(const Vector2& v, const Vector2& fallback = {0, 1}) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : fallback;
}
/// Heading of a world direction, flattened.
inline Vector2 HeadingOf(const Vector3& forward) {
    return Normalized(Flat(forward));
}

inline constexpr float kPi = 3.14159265358979f;

}  // namespace farm::autopilot

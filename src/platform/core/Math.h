#pragma once
// Vector maths of the engine: Y is up, +Z is forward, +X is right; angles in the scene are degrees.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace farm {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

namespace math {

inline constexpr float kDegToRad = 3.14159265358979f / 180.0f;
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};

inline Quaternion Identity() {
    return Quaternion(1, 0, 0, 0);
}

/// Rotation from Euler angles in degrees, applied Z first, then X, then Y (yaw last).
Quaternion FromEuler(const Vector3& degrees);
/// Inverse of FromEuler; each angle in [0, 360).
Vector3 ToEuler(const Quaternion& q);
/// Rotation whose forward is `forward` and whose up leans to `up`.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
Quaternion AngleAxis(float degrees, const Vector3& axis);

/// Translation * rotation * scale.
Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

bool NearlyEqual(const Vector3& a, const Vector3& b, float epsilon = 1e-4f);
/// True when both rotate every vector alike (q and -q are the same rotation).
bool SameRotation(const Quaternion& a, const Quaternion& b, float epsilon = 1e-4f);

}  // namespace math
}  // namespace farm

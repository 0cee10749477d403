/*
 * Converts between Euler angles, quaternions and matrices, and compares vectors and rotations with
 * a tolerance. ToEuler reads its angles from the matrix that FromEuler's rotation order produces,
 * so the two must change together.
 */
#include "platform/core/Math.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace farm::math {
namespace {

float WrapDegrees(float d) {
    // fmod keeps the sign: -90 stays -90 and then becomes 270. A tiny negative value can round up
    // to exactly 360 in the addition, which the last test turns into 0.
    float w = std::fmod(d, 360.0f);
    if (w < 0) w += 360.0f;
    if (w >= 360.0f) w -= 360.0f;
    return w;
}

}  // namespace

Quaternion FromEuler(const Vector3& degrees) {
    Vector3 r = glm::radians(degrees);
    Quaternion qx = glm::angleAxis(r.x, kRight);
    Quaternion qy = glm::angleAxis(r.y, kUp);
    Quaternion qz = glm::angleAxis(r.z, kForward);
    return qy * qx * qz;
}

Vector3 ToEuler(const Quaternion& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto at = [&](int row, int col) { return m[col][row]; };  // glm is column-major
    // In the matrix of Y * X * Z this element is -sin(x). The clamp stops rounding errors from
    // making asin return NaN.
    float sx = glm::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {  // gimbal lock: fold roll into yaw
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    if (glm::length(forward) < 1e-6f) return Identity();
    Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    // An up parallel to forward gives no right vector, so another axis not parallel to f stands
    // in.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    // The axis may have any length except zero.
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vector4(position, 1.0f);
    return m;
}

bool NearlyEqual(const Vector3& a, const Vector3& b, float epsilon) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vector3(epsilon)));
}

bool SameRotation(const Quaternion& a, const Quaternion& b, float epsilon) {
    // The dot product is the cosine of half the angle between them, so the default epsilon accepts
    // about 1.6 degrees.
    return std::abs(glm::dot(glm::normalize(a), glm::normalize(b))) > 1.0f - epsilon;
}

}  // namespace farm::math

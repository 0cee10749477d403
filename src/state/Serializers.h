#pragma once
// Positions and rotations as the save file stores them.

#include <cmath>

#include "platform/core/Math.h"
#include "platform/nrbf/NrbfFwd.h"

namespace farm {

struct Vector3Serializer {
    float x = 0, y = 0, z = 0;

    Vector3Serializer() = default;
    explicit Vector3Serializer(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    Vector3 ToVector3() const { return {x, y, z}; }
    bool operator==(const Vector3Serializer&) const = default;

    static void DescribeNrbf(nrbf::ClassMap<Vector3Serializer>& m);
};

struct QuaternionSerializer {
    float x = 0, y = 0, z = 0, w = 1;

    QuaternionSerializer() = default;
    explicit QuaternionSerializer(const Quaternion& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
    /// A zero or infinite quaternion (a damaged or hand-made file) turns into no rotation.
    Quaternion ToQuaternion() const {
        Quaternion q(w, x, y, z);
        const float length = glm::length(q);
        return std::isfinite(length) && length > 1e-6f ? glm::normalize(q) : math::Identity();
    }
    bool operator==(const QuaternionSerializer&) const = default;

    static void DescribeNrbf(nrbf::ClassMap<QuaternionSerializer>& m);
};

}  // namespace farm

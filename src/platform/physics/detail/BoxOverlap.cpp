#include "platform/physics/detail/BoxOverlap.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>

#include <algorithm>
#include <cmath>

namespace farm::detail {
namespace {

/// No separating axis between a triangle (in the box's frame) and the box of half extents `h`
/// about the origin: the box's faces, the triangle's plane and the nine edge-by-edge axes.
bool TriangleTouchesBox(const btVector3 (&v)[3], const btVector3& h) {
    for (int k = 0; k < 3; ++k) {
        const float lo = std::min({v[0][k], v[1][k], v[2][k]});
        const float hi = std::max({v[0][k], v[1][k], v[2][k]});
        if (lo > h[k] || hi < -h[k]) return false;
    }
    auto separates = [&](const btVector3& axis) {
        const float p0 = axis.dot(v[0]), p1 = axis.dot(v[1]), p2 = axis.dot(v[2]);
        const float r = h.x() * std::abs(axis.x()) + h.y() * std::abs(axis.y()) + h.z() * std::abs(axis.z());
        return std::min({p0, p1, p2}) > r || std::max({p0, p1, p2}) < -r;
    };
    const btVector3 edges[3] = {v[1] - v[0], v[2] - v[1], v[0] - v[2]};
    if (separates(edges[0].cross(edges[1]))) return false;
    const btVector3 boxAxes[3] = {btVector3(1, 0, 0), btVector3(0, 1, 0), btVector3(0, 0, 1)};
    for (const btVector3& e : edges)
        for (const btVector3& a : boxAxes)
            if (separates(a.cross(e))) return false;
    return true;
}

/// Stops testing at the first triangle that touches; the field still walks the rest.
struct TouchSearch final : btTriangleCallback {
    btTransform fieldToBox;
    btVector3 halfExtents;
    bool touched = false;

    void processTriangle(btVector3* triangle, int, int) override {
        if (touched) return;
        const btVector3 v[3] = {fieldToBox(triangle[0]), fieldToBox(triangle[1]), fieldToBox(triangle[2])};
        touched = TriangleTouchesBox(v, halfExtents);
    }
};

}  // namespace

bool BoxesTouch(const btBoxShape& a, const btTransform& poseA, const btBoxShape& b, const btTransform& poseB,
                float tolerance) {
    const btVector3 ha = a.getHalfExtentsWithMargin() + btVector3(tolerance, tolerance, tolerance);
    const btVector3 hb = b.getHalfExtentsWithMargin();
    // B in A's frame: r[i][j] is A's axis i against B's axis j.
    const btTransform bInA = poseA.inverseTimes(poseB);
    const btMatrix3x3& r = bInA.getBasis();
    const btVector3 t = bInA.getOrigin();
    // Near-parallel edges give cross products of almost nothing; the slack keeps them from
    // separating boxes that touch.
    constexpr float kSlack = 1e-6f;
    btMatrix3x3 ar;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) ar[i][j] = std::abs(r[i][j]) + kSlack;
    for (int i = 0; i < 3; ++i)
        if (std::abs(t[i]) > ha[i] + hb.dot(ar[i])) return false;
    for (int j = 0; j < 3; ++j) {
        const float reachA = ha[0] * ar[0][j] + ha[1] * ar[1][j] + ha[2] * ar[2][j];
        const float along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(along) > reachA + hb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float reachA = ha[i1] * ar[i2][j] + ha[i2] * ar[i1][j];
            const float reachB = hb[j1] * ar[i][j2] + hb[j2] * ar[i][j1];
            if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > reachA + reachB) return false;
        }
    }
    return true;
}

bool BoxTouchesHeightfield(const btBoxShape& box, const btTransform& boxPose,
                           const btHeightfieldTerrainShape& field, const btTransform& fieldPose,
                           float tolerance) {
    const btVector3 half = box.getHalfExtentsWithMargin() + btVector3(tolerance, tolerance, tolerance);
    const btTransform boxInField = fieldPose.inverseTimes(boxPose);
    // The box's bounds in the field's frame select the triangles to test.
    const btMatrix3x3 absBasis = boxInField.getBasis().absolute();
    const btVector3 reach(absBasis[0].dot(half), absBasis[1].dot(half), absBasis[2].dot(half));
    const btVector3 centre = boxInField.getOrigin();
    TouchSearch search;
    search.fieldToBox = boxInField.inverse();
    search.halfExtents = half;
    field.processAllTriangles(&search, centre - reach, centre + reach);
    return search.touched;
}

}  // namespace farm::detail

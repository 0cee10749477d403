#include "platform/physics/detail/BoxTerrainOverlap.h"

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

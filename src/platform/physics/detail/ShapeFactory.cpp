/*
 * Turns a collider's geometry into a Bullet shape with the object's scale already multiplied into
 * its dimensions. BuildShape refuses unusable numbers first, then hands over to one builder per
 * shape kind. The builder returns the shape together with the offset of its centre from the
 * collider's origin. Triangle meshes and terrains also carry the data their Bullet shape points
 * into, so that data has to live as long as the shape. An empty result with `error` untouched
 * means there was nothing to build, not that something failed.
 */
#include "platform/physics/detail/ShapeFactory.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/MeshCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/terrain/Terrain.h"

namespace farm::detail {
namespace {

// Lower limit for half sizes and radii, so a size of 0 still yields a shape with some volume.
constexpr float kMinExtent = 1e-3f;
constexpr float kHullMargin = 0.01f;

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float MaxOf(const Vector3& v) {
    return std::max({v.x, v.y, v.z});
}

BuiltShape Box(const ShapeSpec& s, const Vector3& scale) {
    BuiltShape b;
    // `params` is the full size and Bullet wants half of it. The absolute value copes with
    // mirrored objects: size 2 at scale -3 gives a half size of 3. The centre below keeps the
    // sign, so it moves to the mirrored side.
    const Vector3 half = glm::max(glm::abs(s.params * scale) * 0.5f, Vector3(kMinExtent));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // The default margin would round off boxes smaller than itself.
    box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
    b.shape = std::move(box);
    b.offset.setOrigin(ToBt(s.center * scale));
    return b;
}

BuiltShape Sphere(const ShapeSpec& s, const Vector3& scale) {
    BuiltShape b;
    // A Bullet sphere can't be stretched, so the largest axis scale wins: radius 0.5 at scale (1,
    // 2, 3) becomes 1.5.
    b.shape =
        std::make_unique<btSphereShape>(std::max(kMinExtent, std::abs(s.params.x) * MaxOf(glm::abs(scale))));
    b.offset.setOrigin(ToBt(s.center * scale));
    return b;
}

BuiltShape Capsule(const ShapeSpec& s, const Vector3& scale) {
    BuiltShape b;
    // `params.z` holds the axis as a number, 0 for x, 1 for y, 2 for z; the clamp keeps `a[axis]`
    // within the vector.
    const int axis = std::clamp(static_cast<int>(s.params.z), 0, 2);
    const Vector3 a = glm::abs(scale);
    // The radius follows the larger scale of the two axes across the capsule, the height only the
    // one along it.
    const float across = axis == 0 ? std::max(a.y, a.z) : axis == 1 ? std::max(a.x, a.z) : std::max(a.x, a.y);
    const float radius = std::max(kMinExtent, std::abs(s.params.x) * across);
    const float height = std::abs(s.params.y) * a[axis];
    // Bullet measures a capsule between the centres of its caps, while `params.y` includes them.
    // Height 2 with radius 0.5 leaves 1; a height below the diameter leaves 0, which is a sphere.
    const float straight = std::max(0.0f, height - 2.0f * radius);
    if (axis == 0)
        b.shape = std::make_unique<btCapsuleShapeX>(radius, straight);
    else if (axis == 2)
        b.shape = std::make_unique<btCapsuleShapeZ>(radius, straight);
    else
        b.shape = std::make_unique<btCapsuleShape>(radius, straight);
    b.offset.setOrigin(ToBt(s.center * scale));
    return b;
}

BuiltShape Mesh(const MeshCollider& m, const Vector3& scale, bool hull, std::string& error) {
    BuiltShape b;
    // Having no geometry yet is no error, so no message is set.
    if (m.vertices.empty() || m.triangles.empty()) return b;
    if (m.triangles.size() % 3 != 0) {
        error = "triangles has " + std::to_string(m.triangles.size()) + " indices, not a multiple of 3";
        return b;
    }
    // Every index is checked before a vertex is read through it, and the negative test comes
    // before the cast, which would turn -1 into a huge value.
    for (int index : m.triangles)
        if (index < 0 || size_t(index) >= m.vertices.size()) {
            error = "triangle index " + std::to_string(index) + " is outside the " +
                    std::to_string(m.vertices.size()) + " vertices";
            return b;
        }
    for (const Vector3& v : m.vertices)
        if (!Finite(v)) {
            error = "a vertex is not a finite number";
            return b;
        }
    if (hull || m.convex) {
        auto convex = std::make_unique<btConvexHullShape>();
        // `false` puts off the bounds update for each point; the single recalcLocalAabb below
        // replaces them all and can't be left out.
        for (const Vector3& v : m.vertices) convex->addPoint(ToBt(v * scale), false);
        convex->recalcLocalAabb();
        convex->setMargin(kHullMargin);
        b.shape = std::move(convex);
        return b;
    }
    // The BVH shape keeps a pointer to this triangle mesh and doesn't own it, so both are returned
    // in the same BuiltShape.
    b.mesh = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i < m.triangles.size(); i += 3) {
        const auto v = [&](size_t k) { return ToBt(m.vertices[size_t(m.triangles[i + k])] * scale); };
        b.mesh->addTriangle(v(0), v(1), v(2), true);
    }
    b.shape = std::make_unique<btBvhTriangleMeshShape>(b.mesh.get(), true);
    return b;
}

BuiltShape Heightfield(const TerrainCollider& tc, std::string& error) {
    BuiltShape b;
    const Terrain* terrain = tc.source();
    if (!terrain) {
        error = "no Terrain on the object and none referenced";
        return b;
    }
    const TerrainData& d = terrain->terrainData;
    const int n = d.resolution();
    auto samples = d.Samples();
    // Bullet's heightfield reads the samples through a pointer, so the shape gets a copy of its
    // own that later terrain edits don't reach.
    b.heights.assign(samples.begin(), samples.end());
    auto [lo, hi] = std::minmax_element(b.heights.begin(), b.heights.end());
    float minH = *lo, maxH = *hi;
    if (maxH - minH < 1e-6f) maxH = minH + 1e-6f;  // a flat field still needs a height range
    auto field = std::make_unique<btHeightfieldTerrainShape>(n, n, b.heights.data(), minH, maxH, 1, false);
    const float height = std::abs(d.size.y) > 1e-6f ? d.size.y : 1e-6f;
    // n samples a side span n - 1 cells, so the resolution must be at least 2. With 5 samples over
    // 100 units, each cell is 25 wide.
    field->setLocalScaling(btVector3(d.size.x / float(n - 1), height, d.size.z / float(n - 1)));
    // Bullet centres the field on its box; our terrain's origin is its corner at height 0.
    b.offset.setOrigin(btVector3(d.size.x * 0.5f, (minH + maxH) * 0.5f * height, d.size.z * 0.5f));
    b.worldAligned = true;
    b.shape = std::move(field);
    return b;
}

}  // namespace

// `spec.kind` must match the real type of `c`, as the casts below are unchecked.
BuiltShape BuildShape(const Collider& c, const ShapeSpec& spec, const Vector3& scale, bool hull,
                      std::string& error) {
    // Has to come before the test for 0, which a NaN would pass. Terrain is let off that later
    // test because its builder takes its size from the terrain data and never uses `scale`.
    if (!Finite(scale) || !Finite(spec.center) || !Finite(spec.params)) {
        error = "a size, centre or scale is not a finite number";
        return {};
    }
    // A scene may flatten an object to nothing to grow it later; a shape can't be flat: the
    // solver divides by its extent.
    if (spec.kind != ShapeKind::Terrain && (scale.x == 0 || scale.y == 0 || scale.z == 0)) {
        error = "its scale has a 0 in it, which flattens the shape to nothing";
        return {};
    }
    switch (spec.kind) {
        case ShapeKind::Box:
            return Box(spec, scale);
        case ShapeKind::Sphere:
            return Sphere(spec, scale);
        case ShapeKind::Capsule:
            return Capsule(spec, scale);
        case ShapeKind::Mesh:
            return Mesh(static_cast<const MeshCollider&>(c), scale, hull, error);
        case ShapeKind::Terrain:
            return Heightfield(static_cast<const TerrainCollider&>(c), error);
        case ShapeKind::None:
            return {};
    }
    return {};
}

}  // namespace farm::detail

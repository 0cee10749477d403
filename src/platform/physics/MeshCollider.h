#pragma once
// A triangle mesh, given in scene data or by code. Static or kinematic meshes collide as triangle
// meshes; a convex one (and any mesh on a moving body) collides as the convex hull of its vertices.

#include <span>
#include <vector>

#include "platform/physics/Collider.h"

namespace farm {

class MeshCollider final : public Collider {
public:
    static constexpr std::string_view kTypeName = "MeshCollider";
    std::vector<Vector3> vertices;  // local
    std::vector<int> triangles;     // three vertex indices per triangle
    bool convex = false;
    static void Describe(Fields<MeshCollider>& f) {
        f("isTrigger", &MeshCollider::isTrigger)("vertices", &MeshCollider::vertices)(
            "triangles", &MeshCollider::triangles)("convex", &MeshCollider::convex);
    }

    /// Replaces the mesh; the physics step rebuilds the shape.
    void SetMesh(std::span<const Vector3> newVertices, std::span<const int> newTriangles);
    void ClearMesh();
    /// Call after editing `vertices` or `triangles` in place.
    void MarkMeshChanged();

    ShapeSpec shapeSpec() const override;

protected:
    Bounds LocalBounds() const override;

private:
    uint64_t _version = 0;
};

}  // namespace farm

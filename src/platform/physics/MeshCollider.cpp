#include "platform/physics/MeshCollider.h"

namespace farm {

void MeshCollider::SetMesh(std::span<const Vector3> newVertices, std::span<const int> newTriangles) {
    vertices.assign(newVertices.begin(), newVertices.end());
    triangles.assign(newTriangles.begin(), newTriangles.end());
    MarkMeshChanged();
}

void MeshCollider::ClearMesh() {
    vertices.clear();
    triangles.clear();
    MarkMeshChanged();
}

void MeshCollider::MarkMeshChanged() {
    ++_version;
    NoteShapeChanged();  // deforming ground meshes are edited while still
}

ShapeSpec MeshCollider::shapeSpec() const {
    // Sizes and buffers join the version so replacing the vectors wholesale is noticed too.
    const uint64_t fingerprint = _version * 0x9E3779B97F4A7C15ull ^ (uint64_t(vertices.size()) << 32) ^
                                 triangles.size() ^ reinterpret_cast<uintptr_t>(vertices.data());
    return {ShapeKind::Mesh, {0, 0, 0}, {0, 0, 0}, fingerprint, convex};
}

Bounds MeshCollider::LocalBounds() const {
    if (vertices.empty()) return {};
    Bounds b{vertices[0], {0, 0, 0}};
    for (const Vector3& v : vertices) b.Encapsulate(v);
    return b;
}

}  // namespace farm

/*
 * Stores mesh channels as separate arrays and derives normals and bounds from them. The setters
 * copy their input and raise the version through Touch. Vertices have to be set before triangles,
 * because SetTriangles checks each index against the vertices held at that moment, and both must
 * be in place before RecalculateNormals.
 */
#include "platform/render/Mesh.h"

#include "platform/core/Log.h"

namespace farm {
namespace {

template <class T>
void CopyInto(std::vector<T>& to, std::span<const T> from) {
    to.assign(from.begin(), from.end());
}

}  // namespace

void Mesh::SetVertices(std::span<const Vector3> vertices) {
    CopyInto(_vertices, vertices);
    RecalculateBounds();
    Touch();
}

void Mesh::SetNormals(std::span<const Vector3> normals) {
    CopyInto(_normals, normals);
    Touch();
}

void Mesh::SetUVs(std::span<const Vector2> uv) {
    CopyInto(_uv, uv);
    Touch();
}

void Mesh::SetColors(std::span<const Color> colors) {
    CopyInto(_colors, colors);
    Touch();
}

bool Mesh::SetTriangles(std::span<const uint32_t> triangles) {
    if (triangles.size() % 3 != 0) {
        Log::Error("Mesh '" + name + "': " + std::to_string(triangles.size()) +
                   " triangle indices is not a multiple of 3");
        return false;
    }
    // The whole list is checked before anything is copied, so a refused call leaves the old
    // triangles and the version as they were.
    for (uint32_t index : triangles)
        if (index >= _vertices.size()) {
            Log::Error("Mesh '" + name + "': triangle index " + std::to_string(index) + " is out of range (" +
                       std::to_string(_vertices.size()) + " vertices)");
            return false;
        }
    CopyInto(_triangles, triangles);
    Touch();
    return true;
}

void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _uv.clear();
    _colors.clear();
    _triangles.clear();
    _bounds = {};
    // The version goes up here too rather than back to 0, so a holder of an older number sees the
    // change.
    Touch();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(_vertices.size(), Vector3(0, 0, 0));
    // Written as i + 2 < size, since size - 2 would wrap on an empty list.
    for (size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        const uint32_t a = _triangles[i], b = _triangles[i + 1], c = _triangles[i + 2];
        // Unnormalised: its length is twice the face area, which weights the sum.
        const Vector3 face = glm::cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    // A vertex no face uses keeps the normal it had (up when it had none).
    _normals.resize(_vertices.size(), Vector3(0, 1, 0));
    for (size_t i = 0; i < sums.size(); ++i) {
        const float length = glm::length(sums[i]);
        // Skips sums near zero, from unused vertices or faces that cancel out, which can't be
        // divided by their length.
        if (length > 1e-12f) _normals[i] = sums[i] / length;
    }
    Touch();
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = {};
        return;
    }
    // Starts from a real vertex; starting from zero would pull the origin into the box.
    Vector3 lo = _vertices[0], hi = _vertices[0];
    for (const Vector3& v : _vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    _bounds = Aabb::FromMinMax(lo, hi);
}

}  // namespace farm

#pragma once
// Triangle mesh data: what a mesh filter holds and the renderer uploads. Front faces wind
// clockwise seen from outside (left-handed engine), so cross(b - a, c - a) points outward.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Aabb.h"

namespace farm {

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string meshName) : name(std::move(meshName)) {}

    std::string name;

    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<Vector3>& normals() const { return _normals; }
    const std::vector<Vector2>& uv() const { return _uv; }
    const std::vector<Color>& colors() const { return _colors; }
    const std::vector<uint32_t>& triangles() const { return _triangles; }
    int vertexCount() const { return static_cast<int>(_vertices.size()); }

    /// Copies into the existing storage: per-frame edits (deforming ground) do not allocate once
    /// the sizes settle. Optional channels must be empty or match the vertex count.
    void SetVertices(std::span<const Vector3> vertices);
    void SetNormals(std::span<const Vector3> normals);
    void SetUVs(std::span<const Vector2> uv);
    void SetColors(std::span<const Color> colors);
    /// Refused with a log error when the count is not a multiple of 3 or an index is out of range.
    bool SetTriangles(std::span<const uint32_t> triangles);
    void Clear();

    /// Smooth normals, each the area-weighted sum of the faces around the vertex.
    void RecalculateNormals();
    void RecalculateBounds();
    /// Local-space bounds as of the last RecalculateBounds (the builders and SetVertices call it).
    const Aabb& bounds() const { return _bounds; }

    /// Grows on every change so the renderer knows to upload again.
    uint64_t version() const { return _version; }

    /// A deep copy (the working copy a deforming ground makes).
    std::shared_ptr<Mesh> Clone() const { return std::make_shared<Mesh>(*this); }

private:
    void Touch() { ++_version; }

    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<Color> _colors;
    std::vector<uint32_t> _triangles;
    Aabb _bounds;
    uint64_t _version = 0;
};

}  // namespace farm

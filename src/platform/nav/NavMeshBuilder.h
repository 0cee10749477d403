#pragma once
// Collects walkable geometry in world space and builds a navigation mesh from it with Recast:
//
//   NavMeshBuilder b;
//   b.AddHeightfield({-250, 0, -250}, 500, 500, 1.0f, [&](float x, float z) { return height(x, z); });
//   b.AddTriangles(vertices, indices);
//   std::shared_ptr<NavMeshData> mesh = b.Build(settings, &error);

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/nav/NavMeshBuildSettings.h"

namespace farm {

class NavMeshData;

class NavMeshBuilder {
public:
    /// Triangles wound like the engine's meshes (cross(b - a, c - a) is the face's outside).
    /// Out-of-range indices are refused (false, nothing added).
    bool AddTriangles(std::span<const Vector3> vertices, std::span<const uint32_t> indices);
    /// Ground sampled every `resolution` metres over [origin.x, origin.x + sizeX] x
    /// [origin.z, origin.z + sizeZ]; `height(x, z)` gives the world height at a world point.
    void AddHeightfield(const Vector3& origin, float sizeX, float sizeZ, float resolution,
                        const std::function<float(float x, float z)>& height);

    size_t triangleCount() const { return _indices.size() / 3; }
    void Clear();

    /// nullptr with `error` set when there is nothing walkable or the settings are unusable.
    /// Tiles build on threadCount() threads; the mesh does not depend on how many.
    std::shared_ptr<NavMeshData> Build(const NavMeshBuildSettings& settings,
                                       std::string* error = nullptr) const;
    /// The same without writing the log (which belongs to the game thread), for a build on a
    /// thread of its own: `summary` gets the line Build logs.
    std::shared_ptr<NavMeshData> BuildUnlogged(const NavMeshBuildSettings& settings, std::string* error,
                                               std::string* summary) const;

    /// Threads a build uses: 0 (the default) for as many as the process may run on.
    void SetThreads(unsigned threads) { _threads = threads; }
    unsigned threadCount() const;

private:
    static constexpr unsigned kMaxThreads = 16;
    unsigned _threads = 0;
    std::vector<float> _vertices;  // x, y, z
    std::vector<int> _indices;     // Recast's triangle layout
};

}  // namespace farm

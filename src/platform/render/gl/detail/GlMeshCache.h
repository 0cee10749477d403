#pragma once
// GPU copies of meshes (uploaded again when a mesh's version moves) and of terrains (a grid built
// from the heightmap, rebuilt when its samples change).

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"

#include "platform/core/Object.h"
#include "platform/render/gl/detail/GlApi.h"

namespace farm {
class Mesh;
class Terrain;
}  // namespace farm

namespace farm::gl {

/// A square piece of a terrain's grid: its triangles are one range of the index buffer.
struct GlTerrainChunk {
    GLsizei firstIndex = 0;
    GLsizei indexCount = 0;
    Vector3 min{0}, max{0};  // in the terrain's space
};

/// Attribute slots 0..3 are the mesh's; the caller points 4..8 at its instance data.
struct GlMesh {
    GLuint vao = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
    std::string name;  // the mesh's, for the pass profile
    /// Terrains only: the grid in pieces, so what is out of view is not drawn.
    std::vector<GlTerrainChunk> chunks;
};

class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    /// nullptr for an empty mesh.
    const GlMesh* Get(const std::shared_ptr<Mesh>& mesh);
    /// The terrain's grid in its own space: the corner at the origin, heights up +Y; its
    /// triangles in chunks of 16 x 16 cells.
    const GlMesh* Get(const Terrain& terrain);
    /// Frees GPU copies of meshes nobody holds and terrains that are gone.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const Mesh> owner;
        uint64_t version = ~0ull;
        GlMesh mesh;
    };
    static void Upload(const float* interleaved, size_t floatCount, const uint32_t* indices,
                       size_t indexCount, GlMesh& out);
    static void Free(GlMesh& mesh);

    std::unordered_map<const Mesh*, Entry> _meshes;
    std::unordered_map<ObjectId, Entry, ObjectIdHash> _terrains;
};

}  // namespace farm::gl

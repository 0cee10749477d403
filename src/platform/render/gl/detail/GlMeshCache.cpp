/*
 * Keeps one vertex array with its vertex and index buffers for each mesh and terrain, and refills
 * them when the source's version changes. Both Get methods look up an entry, return it if it is
 * current, and otherwise lay the source out as interleaved floats for Upload. Meshes are keyed by
 * address and guarded by a weak owner, terrains by object id. Sweep drops entries whose source is
 * gone, and the destructor frees the rest. All of it except a cache hit makes GL calls, so the
 * context that owns the buffers must be current.
 */
#include "platform/render/gl/detail/GlMeshCache.h"

#include <limits>

#include <vector>

#include "platform/render/Mesh.h"
#include "platform/terrain/Terrain.h"

namespace farm::gl {
namespace {

// The stride, the attribute offsets in Upload and the d[0] to d[11] writes in both Get methods
// depend on this layout and must change together.
constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4

// With a buffer bound, glVertexAttribPointer reads its pointer argument as a byte offset into that
// buffer.
void* FloatOffset(size_t floats) {
    return reinterpret_cast<void*>(floats * sizeof(float));
}

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [k, e] : _meshes) Free(e.mesh);
    for (auto& [k, e] : _terrains) Free(e.mesh);
}

// The reset zeroes the names, so freeing twice does nothing and the next Upload creates new
// objects.
void GlMeshCache::Free(GlMesh& mesh) {
    if (mesh.vao) glDeleteVertexArrays(1, &mesh.vao);
    if (mesh.vertices) glDeleteBuffers(1, &mesh.vertices);
    if (mesh.indices) glDeleteBuffers(1, &mesh.indices);
    mesh = GlMesh{};
}

void GlMeshCache::Upload(const float* interleaved, size_t floatCount, const uint32_t* indices,
                         size_t indexCount, GlMesh& out) {
    if (!out.vao) {
        glGenVertexArrays(1, &out.vao);
        glGenBuffers(1, &out.vertices);
        glGenBuffers(1, &out.indices);
        glBindVertexArray(out.vao);
        glBindBuffer(GL_ARRAY_BUFFER, out.vertices);
        // The vertex array remembers this binding, so a later upload gets the index buffer back by
        // binding the array alone.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, out.indices);
        constexpr GLsizei stride = kFloatsPerVertex * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, FloatOffset(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, FloatOffset(3));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, FloatOffset(6));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, FloatOffset(8));
        // The divisor moves these slots on once per instance: kMeshVertex reads a matrix from 4 to
        // 7 and a colour from 8.
        for (GLuint slot = 4; slot <= 8; ++slot) {
            glEnableVertexAttribArray(slot);
            glVertexAttribDivisor(slot, 1);
        }
    } else {
        glBindVertexArray(out.vao);
        // The GL_ARRAY_BUFFER binding is not part of the vertex array's state, so it has to be set
        // again before the data call.
        glBindBuffer(GL_ARRAY_BUFFER, out.vertices);
    }
    // glBufferData replaces the whole store, so the new data may be larger or smaller than the
    // old.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(floatCount * sizeof(float)), interleaved, GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexCount * sizeof(uint32_t)), indices, GL_STATIC_DRAW);
    // Unbound so that a later index buffer binding elsewhere does not change this vertex array.
    glBindVertexArray(0);
    out.indexCount = static_cast<GLsizei>(indexCount);
}

const GlMesh* GlMeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || mesh->triangles().empty()) return nullptr;
    // A first request inserts an entry with no vertex array, which fails the test below and gets
    // uploaded. References into an unordered_map survive a rehash, so returned pointers last until
    // their entry is erased.
    Entry& entry = _meshes[mesh.get()];
    // A new mesh may be allocated at a dead one's address. Comparing ownership rather than
    // pointers tells them apart, as the weak owner keeps the old control block from being reused.
    const bool sameOwner =
        !entry.owner.owner_before(mesh) && !std::weak_ptr<const Mesh>(mesh).owner_before(entry.owner);
    if (entry.mesh.vao && sameOwner && entry.version == mesh->version()) return &entry.mesh;
    // The same mesh at a new version keeps its GL objects and only has them refilled.
    if (!sameOwner) Free(entry.mesh);

    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    const auto& uv = mesh->uv();
    const auto& c = mesh->colors();
    std::vector<float> data(v.size() * kFloatsPerVertex);
    for (size_t i = 0; i < v.size(); ++i) {
        float* d = data.data() + i * kFloatsPerVertex;
        // Attribute arrays may be shorter than the positions: the missing entries get an upward
        // normal, a zero uv and white, which leaves the instance colour unchanged.
        const Vector3 normal = i < n.size() ? n[i] : Vector3(0, 1, 0);
        const Vector2 t = i < uv.size() ? uv[i] : Vector2(0);
        const Color col = i < c.size() ? c[i] : Color::White();
        d[0] = v[i].x, d[1] = v[i].y, d[2] = v[i].z;
        d[3] = normal.x, d[4] = normal.y, d[5] = normal.z;
        d[6] = t.x, d[7] = t.y;
        d[8] = col.r, d[9] = col.g, d[10] = col.b, d[11] = col.a;
    }
    Upload(data.data(), data.size(), mesh->triangles().data(), mesh->triangles().size(), entry.mesh);
    entry.mesh.name = mesh->name;
    entry.owner = mesh;
    entry.version = mesh->version();
    return &entry.mesh;
}

const GlMesh* GlMeshCache::Get(const Terrain& terrain) {
    const TerrainData& t = terrain.terrainData;
    Entry& entry = _terrains[terrain.Id()];
    const uint64_t version = t.version();
    if (entry.mesh.vao && entry.version == version) return &entry.mesh;

    const int r = t.resolution();
    // Fewer than two samples a side make no cell, and r - 1 would be a zero divisor below.
    if (r < 2) return nullptr;
    // There is one step fewer than samples: 33 samples across a size of 64 stand 2 apart.
    const float stepX = t.size.x / float(r - 1), stepZ = t.size.z / float(r - 1);
    std::vector<float> data(size_t(r) * size_t(r) * kFloatsPerVertex);
    for (int z = 0; z < r; ++z)
        for (int x = 0; x < r; ++x) {
            float* d = data.data() + (size_t(z) * size_t(r) + size_t(x)) * kFloatsPerVertex;
            const float h = t.GetHeight(x, z);
            // Neighbours are clamped to the grid, so the rim asks for no sample outside it.
            const float hl = t.GetHeight(std::max(x - 1, 0), z), hr = t.GetHeight(std::min(x + 1, r - 1), z);
            const float hd = t.GetHeight(x, std::max(z - 1, 0)), hu = t.GetHeight(x, std::min(z + 1, r - 1));
            // The slope comes from the heights on either side: with a step of 2, hl 1 and hr 3
            // give x = -0.5, leaning away from the rise.
            const Vector3 normal =
                glm::normalize(Vector3((hl - hr) / (2 * stepX), 1.0f, (hd - hu) / (2 * stepZ)));
            // Grass, a little lighter on the rises, so the shape reads without a texture.
            const float lift = t.size.y > 0 ? std::clamp(h / t.size.y, 0.0f, 1.0f) : 0.0f;
            d[0] = float(x) * stepX, d[1] = h, d[2] = float(z) * stepZ;
            d[3] = normal.x, d[4] = normal.y, d[5] = normal.z;
            d[6] = float(x) / float(r - 1), d[7] = float(z) / float(r - 1);
            // Green runs from 0.50 to 0.70 and also scales painted ground in kTerrainFragment, by
            // 1.05 to 1.25 under a white instance colour.
            d[8] = 0.30f + 0.25f * lift, d[9] = 0.50f + 0.20f * lift, d[10] = 0.22f + 0.1f * lift, d[11] = 1;
        }
    std::vector<uint32_t> indices;
    indices.reserve(size_t(r - 1) * size_t(r - 1) * 6);
    std::vector<GlTerrainChunk> chunks;
    constexpr int kChunkCells = 16;
    for (int cz = 0; cz + 1 < r; cz += kChunkCells)
        for (int cx = 0; cx + 1 < r; cx += kChunkCells) {
            GlTerrainChunk chunk;
            chunk.firstIndex = GLsizei(indices.size());
            float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
            // The last chunks may be smaller: 40 samples have 39 cells, so chunks start at 0, 16
            // and 32 and the last covers 7.
            const int endZ = std::min(cz + kChunkCells, r - 1), endX = std::min(cx + kChunkCells, r - 1);
            for (int z = cz; z < endZ; ++z)
                for (int x = cx; x < endX; ++x) {
                    // Row-major sample numbers: with r = 33, the cell x = 1, z = 2 has a = 67, b =
                    // 68, c = 100 and d = 101.
                    const uint32_t a = uint32_t(z * r + x), b = a + 1, c = a + uint32_t(r), d = c + 1;
                    // Clockwise seen from above: the engine's front faces.
                    indices.insert(indices.end(), {a, c, b, b, c, d});
                }
            // Inclusive ends, because a chunk has one more row and column of samples than of
            // cells; neighbours share those samples, and their boxes meet.
            for (int z = cz; z <= endZ; ++z)
                for (int x = cx; x <= endX; ++x) {
                    low = std::min(low, t.GetHeight(x, z));
                    high = std::max(high, t.GetHeight(x, z));
                }
            chunk.indexCount = GLsizei(indices.size()) - chunk.firstIndex;
            chunk.min = {float(cx) * stepX, low, float(cz) * stepZ};
            chunk.max = {float(endX) * stepX, high, float(endZ) * stepZ};
            chunks.push_back(chunk);
        }
    Upload(data.data(), data.size(), indices.data(), indices.size(), entry.mesh);
    // Set after Upload, which leaves the chunks alone; their index ranges follow one another and
    // together cover the whole buffer.
    entry.mesh.chunks = std::move(chunks);
    entry.version = version;
    return &entry.mesh;
}

void GlMeshCache::Sweep() {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (it->second.owner.expired()) {
            // An Entry does not release its GL objects when destroyed, so Free has to come before
            // the erase.
            Free(it->second.mesh);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _terrains.begin(); it != _terrains.end();) {
        // Terrain entries never set an owner, so whether the terrain still exists is asked through
        // its id.
        if (!Object::Resolve(it->first)) {
            Free(it->second.mesh);
            it = _terrains.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace farm::gl

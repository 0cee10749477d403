/*
 * Gathers triangles from meshes and heightfields into one vertex and index list, then builds a
 * tiled Detour mesh from it. A build measures the bounds, lays a grid of square tiles over them
 * and hands each tile the triangles near it. Threads build the tiles separately, and the calling
 * thread then adds them to the mesh and sets up the query. Building leaves the gathered geometry
 * in place, so the same builder can build again with other settings until it is cleared.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/WorldLimits.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/detail/DetourMesh.h"
#include "platform/nav/detail/TileBuilder.h"

namespace farm {
namespace {

// 32-bit polygon references leave 22 bits for tile and polygon indices.
constexpr int kRefBits = 22;
// 16,777,216 samples, which a grid of 4096 x 4096 just reaches.
constexpr int64_t kMaxHeightfieldSamples = int64_t(1) << 24;

// Callers may pass a null `error` when they don't need the reason.
bool Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

// The float tests are negated so that NaN fails them as well. These checks come before any
// division by a cell size in the build.
bool CheckSettings(const NavMeshBuildSettings& s, std::string* error) {
    if (!(s.cellSize > 0.01f) || !(s.cellHeight > 0.01f))
        return Fail(error, "cell sizes must be above 0.01 m");
    if (s.tileSize < 16 || s.tileSize > 1024) return Fail(error, "tileSize must be 16 to 1024 voxels");
    if (!(s.agentRadius >= 0) || !(s.agentHeight > 0) || !(s.agentClimb >= 0))
        return Fail(error, "agent radius and climb must be 0 or more, height above 0");
    if (!(s.agentSlope >= 0 && s.agentSlope < 90)) return Fail(error, "agentSlope must be 0 to 90 degrees");
    return true;
}

/// The cores this process may run on (a `taskset` or a container's limit), not all the machine has:
/// more threads than cores only take turns.
unsigned UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return unsigned(std::max(1, CPU_COUNT(&set)));
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

// All checks run before anything is stored, so a refused call leaves the builder as it was.
bool NavMeshBuilder::AddTriangles(std::span<const Vector3> vertices, std::span<const uint32_t> indices) {
    if (indices.size() % 3 != 0) return false;
    for (uint32_t i : indices)
        if (i >= vertices.size()) return false;
    for (const Vector3& v : vertices)
        if (!WithinWorld(v)) {
            // The tile grid spans every vertex: one at 1e38 would overflow its tile count.
            Log::Warning("Navigation geometry left out: a vertex lies farther than " +
                         std::to_string(int(kFarthestPosition)) + " m from the origin, or is not a number");
            return false;
        }
    // Incoming indices count from the caller's first vertex; shifting them by the vertices already
    // held keeps them right in the shared list. With 4 vertices present, index 2 becomes 6.
    const int base = static_cast<int>(_vertices.size() / 3);
    for (const Vector3& v : vertices) _vertices.insert(_vertices.end(), {v.x, v.y, v.z});
    // Recast counts a triangle walkable when cross(b - a, c - a) points up: the engine's winding.
    for (uint32_t i : indices) _indices.push_back(base + static_cast<int>(i));
    return true;
}

// Samples `height` on a regular grid and adds two triangles per grid cell. The callback gets world
// x and z, not offsets from the origin, and its result is used as world y; origin.y doesn't enter
// the vertices. Bad arguments are logged and add nothing.
void NavMeshBuilder::AddHeightfield(const Vector3& origin, float sizeX, float sizeZ, float resolution,
                                    const std::function<float(float, float)>& height) {
    if (!(resolution > 0) || !(sizeX > 0) || !(sizeZ > 0) || !height) {
        Log::Error(
            "Navigation heightfield needs positive sizes, a positive resolution and a height function");
        return;
    }
    if (!WithinWorld(origin) || !WithinWorld(origin + Vector3(sizeX, 0, sizeZ))) {
        Log::Error("Navigation heightfield reaches farther than " + std::to_string(int(kFarthestPosition)) +
                   " m from the origin");
        return;
    }
    // Rounded up, plus one for the closing edge: a size of 10 at resolution 3 gives 5 samples.
    const int nx = static_cast<int>(std::ceil(sizeX / resolution)) + 1;
    const int nz = static_cast<int>(std::ceil(sizeZ / resolution)) + 1;
    if (int64_t(nx) * int64_t(nz) > kMaxHeightfieldSamples) {
        Log::Error("Navigation heightfield of " + std::to_string(nx) + " x " + std::to_string(nz) +
                   " samples is too fine; raise the resolution");
        return;
    }
    const int base = static_cast<int>(_vertices.size() / 3);
    _vertices.reserve(_vertices.size() + size_t(nx) * size_t(nz) * 3);
    for (int z = 0; z < nz; ++z)
        for (int x = 0; x < nx; ++x) {
            // The last step is cut short to end exactly on the far edge: size 10 at resolution 3
            // samples 0, 3, 6, 9 and 10.
            const float wx = origin.x + std::min(sizeX, float(x) * resolution);
            const float wz = origin.z + std::min(sizeZ, float(z) * resolution);
            _vertices.insert(_vertices.end(), {wx, height(wx, wz), wz});
        }
    _indices.reserve(_indices.size() + size_t(nx - 1) * size_t(nz - 1) * 6);
    for (int z = 0; z + 1 < nz; ++z)
        for (int x = 0; x + 1 < nx; ++x) {
            // Samples lie row by row along x, so adding nx moves one step in z. With nx 5 and base
            // 0, the cell at x 1, z 2 has a 11, b 16, c 17 and d 12.
            const int a = base + z * nx + x, b = a + nx, c = b + 1, d = a + 1;
            // Up-facing: (x, z) -> (x, z + 1) -> (x + 1, z + 1), as the plane primitive winds.
            _indices.insert(_indices.end(), {a, b, c, a, c, d});
        }
}

void NavMeshBuilder::Clear() {
    _vertices.clear();
    _indices.clear();
}

// A set count of 0 means one thread per usable core; either way the result stays between 1 and
// kMaxThreads.
unsigned NavMeshBuilder::threadCount() const {
    return std::clamp(_threads > 0 ? _threads : UsableCores(), 1u, kMaxThreads);
}

std::shared_ptr<NavMeshData> NavMeshBuilder::Build(const NavMeshBuildSettings& s, std::string* error) const {
    std::string summary;
    auto mesh = BuildUnlogged(s, error, &summary);
    if (mesh) Log::Debug(summary);
    return mesh;
}

// Does the whole build without logging the summary, which goes to `summary` when that isn't null.
// On failure it returns nullptr with the reason in `error`, and `summary` is untouched.
std::shared_ptr<NavMeshData> NavMeshBuilder::BuildUnlogged(const NavMeshBuildSettings& s, std::string* error,
                                                           std::string* summary) const {
    if (!CheckSettings(s, error)) return nullptr;
    const auto started = std::chrono::steady_clock::now();
    if (_indices.empty()) {
        Fail(error, "no geometry to build from");
        return nullptr;
    }
    // Starting from the first vertex is sound because indices, checked to be present above, are
    // only stored along with the vertices they refer to.
    float bmin[3] = {_vertices[0], _vertices[1], _vertices[2]};
    float bmax[3] = {bmin[0], bmin[1], bmin[2]};
    for (size_t i = 0; i < _vertices.size(); i += 3)
        for (int k = 0; k < 3; ++k) {
            bmin[k] = std::min(bmin[k], _vertices[i + size_t(k)]);
            bmax[k] = std::max(bmax[k], _vertices[i + size_t(k)]);
        }
    bmax[1] += s.agentHeight;  // room to stand on the highest point

    // The side of a tile in metres: 128 voxels of 0.25 m make 32 m.
    const float tileWorld = float(s.tileSize) * s.cellSize;
    // At least one tile, since geometry with no extent along an axis would give zero.
    const int tilesX = std::max(1, static_cast<int>(std::ceil((bmax[0] - bmin[0]) / tileWorld)));
    const int tilesZ = std::max(1, static_cast<int>(std::ceil((bmax[2] - bmin[2]) / tileWorld)));
    const int tileCount = tilesX * tilesZ;
    // Bits needed to number the tiles, rounded up to a power of two: 5 tiles round to 8 and take 3
    // bits. A single tile still gets 1 bit.
    const int tileBits =
        std::max(1, static_cast<int>(std::bit_width(std::bit_ceil(unsigned(tileCount))) - 1));
    // Tiles and polygons share the reference bits. 14 bits allow 16,384 tiles and leave 8 bits for
    // the polygons of each.
    if (tileBits > 14) {
        Fail(error, std::to_string(tileCount) + " tiles are too many; raise tileSize or cellSize");
        return nullptr;
    }
    const int polyBits = kRefBits - tileBits;

    // Each tile gets the triangles that touch it or its border.
    const float border = (std::ceil(s.agentRadius / s.cellSize) + 3.0f) * s.cellSize;
    std::vector<detail::TileInput> tiles(static_cast<size_t>(tileCount));
    for (int tz = 0; tz < tilesZ; ++tz)
        for (int tx = 0; tx < tilesX; ++tx) {
            detail::TileInput& t = tiles[size_t(tz * tilesX + tx)];
            // Tiles borrow the builder's vertex array and share it, so the builder must not be
            // changed while a build runs.
            t.vertices = _vertices.data();
            t.vertexCount = static_cast<int>(_vertices.size() / 3);
            t.tileX = tx;
            t.tileZ = tz;
            t.bmin[0] = bmin[0] + float(tx) * tileWorld;
            t.bmin[1] = bmin[1];
            t.bmin[2] = bmin[2] + float(tz) * tileWorld;
            t.bmax[0] = t.bmin[0] + tileWorld;
            t.bmax[1] = bmax[1];
            t.bmax[2] = t.bmin[2] + tileWorld;
        }
    for (size_t i = 0; i < _indices.size(); i += 3) {
        float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
        for (size_t k = 0; k < 3; ++k) {
            const float* v = &_vertices[size_t(_indices[i + k]) * 3];
            lo[0] = std::min(lo[0], v[0]);
            hi[0] = std::max(hi[0], v[0]);
            lo[1] = std::min(lo[1], v[2]);
            hi[1] = std::max(hi[1], v[2]);
        }
        // The border widens the triangle's box, so neighbouring tiles see the same geometry along
        // their seam. With 32 m tiles from 0 and a 1.25 m border, a triangle from x 33 to 34 goes
        // to tiles 0 and 1. The clamp keeps boxes that reach past the grid in its outer tiles.
        const int x0 =
            std::clamp(static_cast<int>(std::floor((lo[0] - border - bmin[0]) / tileWorld)), 0, tilesX - 1);
        const int x1 =
            std::clamp(static_cast<int>(std::floor((hi[0] + border - bmin[0]) / tileWorld)), 0, tilesX - 1);
        const int z0 =
            std::clamp(static_cast<int>(std::floor((lo[1] - border - bmin[2]) / tileWorld)), 0, tilesZ - 1);
        const int z1 =
            std::clamp(static_cast<int>(std::floor((hi[1] + border - bmin[2]) / tileWorld)), 0, tilesZ - 1);
        for (int tz = z0; tz <= z1; ++tz)
            for (int tx = x0; tx <= x1; ++tx) {
                auto& list = tiles[size_t(tz * tilesX + tx)].triangles;
                // Triangles are sorted in by bounding box, so a slanted one may also be listed in
                // a tile it doesn't touch.
                list.insert(list.end(), {_indices[i], _indices[i + 1], _indices[i + 2]});
            }
    }

    // Each tile is built alone into its own slot and the tiles join in index order: the mesh is the
    // same whichever thread built which tile.
    std::vector<detail::TileOutput> built(tiles.size());
    // Hands out tile indices: each increment gives a thread an index no other thread gets, so no
    // two write the same slot of `built`.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < tiles.size(); i = next++) built[i] = detail::BuildTile(tiles[i], s);
    };
    const size_t threads = std::min<size_t>(threadCount(), tiles.size());
    std::vector<std::jthread> pool;
    // Starts at 1 because the calling thread does a share of the work too; with one thread, none
    // is started.
    for (size_t i = 1; i < threads; ++i) pool.emplace_back(work);
    work();
    // Must come before `built` is read below: only after the join are all slots finished.
    pool.clear();  // joins

    auto mesh = std::make_unique<detail::DetourMesh>();
    mesh->settings = s;
    dtNavMeshParams params{};
    params.orig[0] = bmin[0];
    params.orig[1] = bmin[1];
    params.orig[2] = bmin[2];
    params.tileWidth = tileWorld;
    params.tileHeight = tileWorld;
    // These limits set how Detour splits a reference between tile and polygon, so they come from
    // the same bit counts as the check above.
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    std::string failure;
    if (!mesh->mesh || !mesh->query || dtStatusFailed(mesh->mesh->init(&params)))
        failure = "Detour can't hold the mesh";
    // The loop goes on after a failure because each remaining tile still owns its data, which has
    // to be freed. Only the first failure is kept.
    for (detail::TileOutput& t : built) {
        // No data and no error text means a tile with nothing to add, which is skipped without
        // failing the build.
        if (!t.data) {
            if (failure.empty() && !t.error.empty()) failure = "tile build failed: " + t.error;
            continue;
        }
        if (failure.empty() && t.polygons >= params.maxPolys)
            failure = "a tile has too many polygons; lower tileSize";
        // DT_TILE_FREE_DATA passes the data to the mesh when the tile is accepted. A tile refused,
        // or never offered because of an earlier failure, is freed here. The failure test also
        // keeps addTile from being called on a mesh that wasn't set up.
        if (!failure.empty() ||
            dtStatusFailed(mesh->mesh->addTile(t.data, t.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(t.data);
            if (failure.empty()) failure = "Detour refused a tile";
            continue;
        }
        ++mesh->tiles;
        mesh->polygons += t.polygons;
    }
    // Every tile may be empty without an error of its own, for instance when all the ground is too
    // steep, so the total is checked here.
    if (failure.empty() && mesh->polygons == 0) failure = "nothing walkable in the geometry";
    // The query is tied to the mesh only once all tiles are in and nothing has failed.
    if (failure.empty() && dtStatusFailed(mesh->query->init(mesh->mesh, detail::DetourMesh::kMaxQueryNodes)))
        failure = "Detour query can't be set up";
    if (!failure.empty()) {
        Fail(error, failure);
        return nullptr;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    if (summary)
        *summary = "Navigation mesh of " + std::to_string(mesh->tiles) + " tiles built in " +
                   std::to_string(int(ms + 0.5)) + " ms on " + std::to_string(threads) + " threads";
    return std::make_shared<NavMeshData>(std::move(mesh));
}

}  // namespace farm

// Navigation mesh build over a 500 m x 500 m terrain, and path searches on it.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "platform/core/Engine.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshData.h"

namespace {

using farm::Vector3;

// Rolling farmland: hills a few metres high, slopes mostly walkable.
float Terrain(float x, float z) {
    // Heights stay within 4 m of zero (3 + 1). The slope is at most 3 * 0.02 + 0.11 = 0.17 along x
    // and 3 * 0.017 + 0.07 = 0.121 along z, about 12 degrees when combined.
    return 3.0f * std::sin(x * 0.02f) * std::cos(z * 0.017f) + std::sin(x * 0.11f + z * 0.07f);
}

farm::NavMeshBuilder TerrainBuilder() {
    farm::NavMeshBuilder b;
    // The origin is the corner and not the centre, so the terrain spans -250 to 250 on both axes.
    b.AddHeightfield({-250, 0, -250}, 500, 500, 1.0f, Terrain);
    return b;
}

void BM_BuildTerrain500m(benchmark::State& state) {
    farm::Engine engine;
    const farm::NavMeshBuilder builder = TerrainBuilder();
    farm::NavMeshBuildSettings settings;
    // Benchmark arguments are integers, so the cell size comes in centimetres: 25 becomes 0.25 m.
    settings.cellSize = float(state.range(0)) / 100.0f;
    int polygons = 0;
    for (auto _ : state) {
        auto mesh = builder.Build(settings);
        if (!mesh)
            state.SkipWithError("build failed");
        else
            polygons = mesh->polygonCount();
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["polygons"] = polygons;
    state.counters["triangles"] = double(builder.triangleCount());
}
BENCHMARK(BM_BuildTerrain500m)
    ->ArgName("cell_cm")
    ->Arg(25)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The mesh is built on the first call, with default settings, and kept for the rest of the
// process, so the three search distances share one build.
std::shared_ptr<farm::NavMeshData> SharedMesh() {
    static std::shared_ptr<farm::NavMeshData> mesh = TerrainBuilder().Build({});
    return mesh;
}

// range(0): the search distance in metres (a cow's walk to its next waypoint is tens of metres).
void BM_CalculatePath(benchmark::State& state) {
    farm::Engine engine;
    auto mesh = SharedMesh();
    // The fixed seed gives every distance the same starts and directions, so the runs differ only
    // in how far they search.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coord(-200, 200), angle(0, 6.2831853f);
    const float distance = float(state.range(0));
    std::vector<std::pair<Vector3, Vector3>> pairs;
    for (int i = 0; i < 256; ++i) {
        const float x = coord(random), z = coord(random), a = angle(random);
        // Targets are held 5 m inside the terrain's edge, which shortens many long searches: from
        // x = 150 heading along +x, 400 m would reach 550 but stops at 245, only 95 m away.
        const float tx = std::clamp(x + std::cos(a) * distance, -245.0f, 245.0f);
        const float tz = std::clamp(z + std::sin(a) * distance, -245.0f, 245.0f);
        pairs.push_back({{x, Terrain(x, z), z}, {tx, Terrain(tx, tz), tz}});
    }
    farm::NavMeshPath path;
    size_t i = 0, complete = 0, corners = 0;
    for (auto _ : state) {
        const auto& [from, to] = pairs[i++ % pairs.size()];
        complete += mesh->CalculatePath(from, to, farm::NavMeshData::kAllAreas, path) &&
                    path.status() == farm::NavMeshPathStatus::PathComplete;
        // Corners are added for every search, including those that don't count as complete.
        corners += path.corners().size();
    }
    state.counters["complete_share"] = double(complete) / double(state.iterations());
    state.counters["corners"] = double(corners) / double(state.iterations());
}
BENCHMARK(BM_CalculatePath)->ArgName("metres")->Arg(20)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace

// Soft ground: a deformed frame of a 64 x 64 vertex patch under four deformers (a vehicle's tyres).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "CountingAllocator.h"
#include "ground/Deformable.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace farm {
namespace {

// Builds a flat square grid in the XZ plane from the origin, row by row, so vertex (i, j) has
// index j * side + i. With 64 and 0.25 it spans 63 * 0.25 = 15.75 units each way.
std::shared_ptr<Mesh> Patch(int side, float cell) {
    std::vector<Vector3> vertices, normals;
    std::vector<uint32_t> triangles;
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) {
            vertices.emplace_back(float(i) * cell, 0, float(j) * cell);
            normals.emplace_back(0, 1, 0);
        }
    for (int j = 0; j + 1 < side; ++j)
        for (int i = 0; i + 1 < side; ++i) {
            // For side 64 the first quad has a = 0, b = 1, c = 64, giving triangles 0, 64, 1 and
            // 1, 64, 65. This winding makes the cross product of their edges point up, in line
            // with the normals.
            const auto a = uint32_t(j * side + i), b = a + 1, c = a + uint32_t(side);
            triangles.insert(triangles.end(), {a, c, b, b, c, c + 1});
        }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetTriangles(triangles);
    return mesh;
}

void BM_DeformedFrame64x64FourDeformers(benchmark::State& state) {
    Engine engine;
    SceneObject* patch = SceneObject::Create("Patch");
    patch->AddComponent<MeshFilter>()->mesh = Patch(64, 0.25f);
    Deformable* ground = patch->AddComponent<Deformable>();
    ground->updateCollider = false;  // no collider on the patch: the mesh's part alone
    std::vector<Ref<Deformer>> tyres;
    std::vector<Transform*> places;
    for (int k = 0; k < 4; ++k) {
        Deformer* d = SceneObject::Create("Tyre")->AddComponent<Deformer>();
        d->spacing = 0.3f;
        tyres.emplace_back(d);
        places.push_back(d->transform());
    }
    // Set on the class rather than on this patch, so the list is emptied again at the end, before
    // the tyres go with the engine.
    Deformable::SetDeformers(tyres);
    ground->Start();
    float x = 0;
    long allocations = 0;
    for (auto _ : state) {
        // A vehicle crossing the patch, its four tyres 1.8 by 2.6 m apart.
        x = x > 16 ? 0 : x + 0.05f;
        // Bit 0 of k picks the offset along x and bit 1 the one along z: k = 3 stands at x + 2.6,
        // z = 7.8.
        for (int k = 0; k < 4; ++k)
            places[size_t(k)]->SetPosition(Vector3(x + (k & 1) * 2.6f, 0, 6 + (k >> 1) * 1.8f));
        // Counted around Deform alone, so moving the tyres is timed but adds no allocations to the
        // figure.
        const long before = bench::Allocations();
        benchmark::DoNotOptimize(ground->Deform(1.0f / 60.0f));
        allocations += bench::Allocations() - before;
    }
    // No Deform runs before the loop, so whatever the first one allocates is averaged in.
    state.counters["allocations/frame"] =
        benchmark::Counter(double(allocations) / double(state.iterations()));
    Deformable::SetDeformers({});
}
BENCHMARK(BM_DeformedFrame64x64FourDeformers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace farm

// The map fog's passes on the default grid (128 cells over 128 units): a radius-5 unit's unfog
// pass in the open and beside a wall (line of sight), and a texture upload. Goals: 5 us, 50 us,
// and no allocation once running.
#include <benchmark/benchmark.h>

#include "CountingAllocator.h"
#include "fog/FogOfWar.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"

namespace {

struct FogScene {
    FogScene() {
        fog = farm::SceneObject::Create("Fog")->AddComponent<farm::FogOfWar>();
        fog->Init();
        farm::SceneObject* wall = farm::SceneObject::Create("Wall");
        wall->transform()->SetPosition(farm::Vector3(3, 1, 0));
        wall->SetLayer(9);
        wall->AddComponent<farm::BoxCollider>()->size = farm::Vector3(1, 4, 6);
        engine.StepFrames(1);
    }
    farm::Engine engine;
    farm::FogOfWar* fog = nullptr;
};

void Report(benchmark::State& state, long allocations) {
    state.counters["allocs/pass"] =
        benchmark::Counter(double(allocations) / double(state.iterations()), benchmark::Counter::kDefaults);
}

void BM_UnfogRadius5(benchmark::State& state) {
    FogScene scene;
    const bool wall = state.range(0) != 0;
    // The first pass sizes the reused buffers.
    scene.fog->Unfog(farm::Vector3(0, 1, 0), 5, wall ? 1u << 9 : 0u);
    const long before = bench::Allocations();
    for (auto _ : state) {
        scene.fog->SetAll(255);  // each pass starts from full fog, the costliest case
        scene.fog->Unfog(farm::Vector3(0, 1, 0), 5, wall ? 1u << 9 : 0u);
        benchmark::DoNotOptimize(scene.fog->GetFogValues().data());
    }
    Report(state, bench::Allocations() - before);
}
BENCHMARK(BM_UnfogRadius5)->Arg(0)->Arg(1)->ArgName("wall")->Unit(benchmark::kMicrosecond);

void BM_UploadTexture(benchmark::State& state) {
    FogScene scene;
    scene.fog->UpdateTexture();
    const long before = bench::Allocations();
    for (auto _ : state) scene.fog->UpdateTexture();
    Report(state, bench::Allocations() - before);
}
BENCHMARK(BM_UploadTexture)->Unit(benchmark::kMicrosecond);

}  // namespace

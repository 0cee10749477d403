// The world's per-frame pieces on their own: the day-night step.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "world/DayNightController.h"

namespace farm {
namespace {

// One frame of the cycle through dawn and dusk (the blends), with its sun and three skies.
void BM_DayNightStep(benchmark::State& state) {
    Engine engine;
    SceneObject* root = SceneObject::Create("DayNight");
    DayNightController* cycle = root->AddComponent<DayNightController>();
    SceneObject* sun = SceneObject::Create("Sun");
    sun->transform()->SetParent(root->transform());
    sun->AddComponent<Light>()->type = LightType::Directional;
    for (auto* sky : {&cycle->dawnDuskSkybox, &cycle->daySkybox, &cycle->nightSkybox}) {
        *sky = std::make_shared<Material>();
        (*sky)->SetColor("_Tint", Color{0.5f, 0.5f, 0.5f, 1});
    }
    cycle->startShare = 0;
    cycle->Start();
    for (auto _ : state) {
        cycle->Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(RenderSettings::fogColor());
    }
}
BENCHMARK(BM_DayNightStep);

}  // namespace
}  // namespace farm

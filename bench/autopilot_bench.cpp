// The autopilot's share of a headless frame: the tractor of the bundled game scene working a
// field in passes. Reports the time of its look-and-drive step and how often that step allocates
// (it should not, once the path is planned).

#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "CountingAllocator.h"
#include "autopilot/Autopilot.h"
#include "game/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/vehicle/VehicleController.h"

using namespace farm;

namespace {

void BM_AutopilotCoveringAField(benchmark::State& state) {
    long stepAllocations = 0, steps = 0;
    {
        bench::BenchGame game("farm_autopilot_bench");
        game.Play(GameRegime::Free, 2);
        Engine& engine = game.engine();
        autopilot::Autopilot pilot(engine.Service<InputSystem>());
        VehicleController* car =
            GameManager::instance
                ? GameManager::instance->playerTransform()->sceneObject()->GetComponent<VehicleController>()
                : nullptr;
        pilot.SetVehicle(car);
        const Vector3 at = car ? car->transform()->position() : Vector3{0, 0, 0};
        pilot.Cover({{at.x, at.z + 40}, {0, 1}, 60, 40}, 5);
        constexpr float kFrame = 1.0f / 60.0f;
        for (auto _ : state) {
            const long before = bench::Allocations();
            pilot.BeforeFrame(kFrame);
            stepAllocations += bench::Allocations() - before;
            ++steps;
            state.PauseTiming();
            engine.Step(kFrame);
            state.ResumeTiming();
        }
    }
    state.counters["allocations_per_step"] = steps ? double(stepAllocations) / double(steps) : 0.0;
}
BENCHMARK(BM_AutopilotCoveringAField)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

// The autopilot's share of a headless frame: the tractor of the bundled game scene working a
// field in passes. Reports the time of its look-and-drive step and how often that step allocates
// (it should not, once the path is planned).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "RegisterComponents.h"
#include "autopilot/Autopilot.h"
#include "game/GameManager.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/input/InputSystem.h"
#include "platform/vehicle/VehicleController.h"
#include "state/PlayerData.h"

namespace {
std::atomic<long> allocations{0};
}

// Every allocation of the process counted; GCC takes the replaced pair for a mismatched one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

using namespace farm;

namespace {

void BM_AutopilotCoveringAField(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    RegisterComponents();
    const auto dir =
        std::filesystem::temp_directory_path() / ("farm_autopilot_bench_" + std::to_string(::getpid()));
    long stepAllocations = 0, steps = 0;
    {
        Engine engine;
        Layers::LoadFile(engine.assetDir() + "/scenes/layers.json", nullptr);
        Application::LoadConfig(engine.assetDir() + "/config/app.json", nullptr);
        Application::SetPersistentDataPath(dir.string());
        Preferences::Reload();
        engine.LoadSceneNow("menu");
        PlayerData::SetGameRegime(GameRegime::Free);
        engine.LoadSceneNow("game");
        engine.StepSeconds(2);
        autopilot::Autopilot pilot(engine.Service<InputSystem>());
        VehicleController* car =
            GameManager::instance
                ? GameManager::instance->playerTransform->sceneObject()->GetComponent<VehicleController>()
                : nullptr;
        pilot.SetVehicle(car);
        const Vector3 at = car ? car->transform()->position() : Vector3{0, 0, 0};
        pilot.Cover({{at.x, at.z + 40}, {0, 1}, 60, 40}, 5);
        constexpr float kFrame = 1.0f / 60.0f;
        for (auto _ : state) {
            const long before = allocations.load(std::memory_order_relaxed);
            pilot.BeforeFrame(kFrame);
            stepAllocations += allocations.load(std::memory_order_relaxed) - before;
            ++steps;
            state.PauseTiming();
            engine.Step(kFrame);
            state.ResumeTiming();
        }
    }
    state.counters["allocations_per_step"] = steps ? double(stepAllocations) / double(steps) : 0.0;
    PlayerData::ResetProcessState();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AutopilotCoveringAField)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

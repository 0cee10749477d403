// One frame of the bundled game scene, headless, with the tractor driving.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "RegisterComponents.h"
#include "game/GameManager.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/vehicle/VehicleController.h"
#include "state/PlayerData.h"

using namespace farm;

namespace {

void BM_GameSceneFrame(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    RegisterComponents();
    const auto dir =
        std::filesystem::temp_directory_path() / ("farm_game_bench_" + std::to_string(::getpid()));
    {
        Engine engine;
        Layers::LoadFile(engine.assetDir() + "/scenes/layers.json", nullptr);
        Application::LoadConfig(engine.assetDir() + "/config/app.json", nullptr);
        Application::SetPersistentDataPath(dir.string());
        Preferences::Reload();
        engine.LoadSceneNow("menu");
        PlayerData::SetGameRegime(state.range(0) ? GameRegime::Free : GameRegime::Missions);
        engine.LoadSceneNow("game");
        engine.StepSeconds(2);
        if (GameManager* gm = GameManager::instance)
            if (auto* car = gm->playerTransform->sceneObject()->GetComponent<VehicleController>())
                car->SetInputOverride(0.6f, 0.3f, false);  // circles on the farm
        for (auto _ : state) engine.Step(1.0 / 60.0);
    }
    PlayerData::ResetProcessState();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameSceneFrame)->Arg(0)->Arg(1)->ArgName("free")->Unit(benchmark::kMicrosecond);

}  // namespace

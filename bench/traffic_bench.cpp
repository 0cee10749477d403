// The traffic's cost: a Free frame with the cars and people out against one with the spawner
// switched off, and the rays of a spawn tick that finds no spot (all 99 cast).

#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "traffic/BotController.h"

using namespace farm;

namespace {

// The free ride standing in the yard, the camera and the cows as a player has them; with the
// traffic out (arg 1: as many as the spawner lets out) or the spawner off (0).
void BM_FreeFrameWithTraffic(benchmark::State& state) {
    bench::BenchGame game("farm_traffic_bench");
    game.Play(GameRegime::Free, 2);
    Engine& engine = game.engine();
    BotController* bots = BotController::Instance;
    if (!bots) return state.SkipWithError("no traffic spawner in the game scene");
    if (state.range(0) == 0) {
        bots->sceneObject()->SetActive(false);  // takes its agents back
    } else {
        for (int i = 0; i < 120 && bots->SpawnedCount() < bots->max_objects; ++i) engine.StepSeconds(1);
    }
    engine.StepSeconds(1);
    const int out = bots->SpawnedCount();
    for (auto _ : state) engine.Step(1.0 / 60.0);
    if (Time::timeScale() < 0.5f) return state.SkipWithError("the game paused during the run");
    state.counters["agents"] = out;
}
BENCHMARK(BM_FreeFrameWithTraffic)->Arg(0)->Arg(1)->ArgName("traffic")->Unit(benchmark::kMicrosecond);

// One spawn tick in which no ray finds a ground of a bot set: the most rays a tick casts.
void BM_SpawnTickRays(benchmark::State& state) {
    bench::BenchGame game("farm_traffic_bench");
    game.Play(GameRegime::Free, 1);
    BotController* bots = BotController::Instance;
    if (!bots) return state.SkipWithError("no traffic spawner in the game scene");
    bots->sceneObject()->SetActive(false);
    bots->layer_mask = 0;
    const long before = bots->raysCast();
    int64_t ticks = 0;
    for (auto _ : state) {
        bots->SpawnTick();
        ++ticks;
    }
    state.counters["rays_per_tick"] = double(bots->raysCast() - before) / double(ticks);
}
BENCHMARK(BM_SpawnTickRays)->Unit(benchmark::kMicrosecond);

}  // namespace

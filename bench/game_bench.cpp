// One frame of the bundled game scene, headless, with the tractor driving.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchGame.h"
#include "autopilot/Autopilot.h"
#include "autopilot/DrivingNavMesh.h"
#include "dairy/Cow.h"
#include "fields/Field.h"
#include "fields/FieldCell.h"
#include "fields/FieldsController.h"
#include "fields/HarvesterController.h"
#include "game/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Preferences.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "state/PlayerData.h"

using namespace farm;

namespace {

// A frame of play: the game scene as a player has it, the tractor driving circles over the wheat
// field (its cells' triggers meeting the wheels), cows walking, fields growing. Out of the way of
// the task givers: a giver's window stops game time, and a paused frame steps nothing.
void BM_GameSceneFrame(benchmark::State& state) {
    bench::BenchGame game("farm_game_bench");
    game.Play(state.range(0) ? GameRegime::Free : GameRegime::Missions, 2);
    Engine& engine = game.engine();
    GameManager* gm = GameManager::instance;
    Transform* car = gm ? gm->playerTransform() : nullptr;
    if (!car) return state.SkipWithError("no vehicle to drive in the game scene");
    FieldsController* fields = gm->fieldsController.Get();
    if (Field* wheat = fields && !fields->farmFields.empty() ? fields->farmFields[0].Get() : nullptr) {
        Vector3 p = wheat->transform()->position();
        p.y = Field::GroundHeight(p) + 1.3f;
        car->SetPositionAndRotation(p, car->rotation());
        if (auto* body = car->sceneObject()->GetComponent<Rigidbody>()) body->SetVelocity(Vector3(0));
    }
    if (auto* driving = car->sceneObject()->GetComponent<VehicleController>())
        driving->SetInputOverride(0.6f, 0.3f, false);  // circles
    engine.StepSeconds(1);
    const double gameStart = engine.clock().time;
    int64_t frames = 0;
    for (auto _ : state) {
        engine.Step(1.0 / 60.0);
        ++frames;
    }
    if (Time::timeScale() < 0.5f) return state.SkipWithError("the game paused during the run");
    // 1/60 of a second each, unless something stopped the game's clock.
    state.counters["game_ms_per_frame"] = (engine.clock().time - gameStart) * 1000.0 / double(frames);
    state.counters["cells"] = double(FindObjectsOfType<FieldCell>().size());
}
BENCHMARK(BM_GameSceneFrame)->Arg(0)->Arg(1)->ArgName("free")->Unit(benchmark::kMicrosecond);

// A whole frame with the autopilot at the wheel: its look-and-drive step and the engine's step,
// the tractor working a field's passes from the yard (the trip's plan is made before timing).
void BM_GameSceneFrameAutopilotDriving(benchmark::State& state) {
    bench::BenchGame game("farm_game_bench");
    game.Play(GameRegime::Free, 2);
    Engine& engine = game.engine();
    Transform* car = GameManager::instance ? GameManager::instance->playerTransform() : nullptr;
    auto* driving = car ? car->sceneObject()->GetComponent<VehicleController>() : nullptr;
    if (!driving) return state.SkipWithError("no vehicle to drive in the game scene");
    autopilot::Autopilot pilot(engine.Service<InputSystem>());
    pilot.SetVehicle(driving);
    const Vector3 at = car->position();
    pilot.Cover({{at.x, at.z + 40}, {0, 1}, 60, 40}, 5);
    constexpr float kFrame = 1.0f / 60.0f;
    // The route comes once the trip's mesh is taken, kMeshFrames frames on: before timing.
    for (int i = 0; i < autopilot::Autopilot::kMeshFrames; ++i) {
        pilot.BeforeFrame(kFrame);
        engine.Step(kFrame);
    }
    const Vector3 start = car->position();
    for (auto _ : state) {
        pilot.BeforeFrame(kFrame);
        engine.Step(kFrame);
    }
    state.counters["metres_driven"] = glm::distance(start, car->position());
}
BENCHMARK(BM_GameSceneFrameAutopilotDriving)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// A trip's navigation mesh in the Free game scene, from the yard to the far side of the wheat: the
// scene read on the game thread (what a frame pays: arg 0), or all of it, Recast's build on its
// thread included (arg 1; pinned to one core, what that core pays).
void BM_TripNavMesh(benchmark::State& state) {
    bench::BenchGame game("farm_game_bench");
    game.Play(GameRegime::Free, 2);
    Transform* car = GameManager::instance ? GameManager::instance->playerTransform() : nullptr;
    if (!car) return state.SkipWithError("no vehicle in the game scene");
    const Vector2 from{car->position().x, car->position().z};
    const bool whole = state.range(0) != 0;
    autopilot::DrivingNavMesh mesh;
    for (auto _ : state) {
        mesh.Start(from, from + Vector2{-60, -70}, 1.2f, car->sceneObject());
        if (!whole) state.PauseTiming();
        if (!mesh.Take()) return state.SkipWithError("no mesh built");
        if (!whole) state.ResumeTiming();
    }
}
BENCHMARK(BM_TripNavMesh)->Arg(0)->Arg(1)->ArgName("with_build")->Unit(benchmark::kMillisecond);

// The Free game scene with its fields, for the benchmarks below; the engine lives as long as it.
class FreeFields {
public:
    FreeFields() {
        Preferences::SetInt("firstRun", 0);
        game.Play(GameRegime::Free, 1);
        gm = GameManager::instance;
        fields = gm->fieldsController.Get();
    }
    void SetAll(FieldState state, float growth) {
        for (const Ref<Field>& f : fields->farmFields)
            for (int i = 0; i < f->countX(); ++i)
                for (int j = 0; j < f->countZ(); ++j) {
                    FieldCell* cell = f->CellAt(i, j);
                    cell->ChangeStateTo(state);
                    cell->SetGrowth(growth);
                }
    }
    int CellsIn(FieldState state) const {
        int n = 0;
        for (const Ref<Field>& f : fields->farmFields)
            for (int i = 0; i < f->countX(); ++i)
                for (int j = 0; j < f->countZ(); ++j) n += f->CellAt(i, j)->cellInfo.state == state;
        return n;
    }
    int Cells() const {
        int n = 0;
        for (const Ref<Field>& f : fields->farmFields) n += f->countX() * f->countZ();
        return n;
    }
    /// The harvester at the wheat field's edge, at rest, driving along it at full throttle.
    void HarvesterAtTheField() {
        Field* wheat = fields->farmFields[0].Get();
        Transform* car = gm->playerTransform();
        Vector3 p = wheat->transform()->TransformPoint(Vector3(-34, 0, 0));
        p.y = Field::GroundHeight(p) + 1.3f;
        car->SetPositionAndRotation(p, glm::quatLookAt(-wheat->transform()->right(), math::kUp));
        auto* body = car->sceneObject()->GetComponent<Rigidbody>();
        body->SetVelocity(Vector3(0));
        body->SetAngularVelocity(Vector3(0));
        car->sceneObject()->GetComponent<VehicleController>()->SetInputOverride(1.0f, 0.0f, false);
    }

    bench::BenchGame game{"farm_fields_bench"};
    Engine& engine = game.engine();
    GameManager* gm = nullptr;
    FieldsController* fields = nullptr;
};

// A Free frame with every field in the scene and the harvester cutting ripe wheat at full speed,
// its reel lowered; it is put back at the field's edge (not timed) before it runs off the far end.
void BM_FreeFrameHarvesterCutting(benchmark::State& state) {
    FreeFields scene;
    scene.gm->ChooseCar(CarType::Harvester);
    if (auto* reel = FindObjectOfType<HarvesterController>()) reel->ToggleReel();
    scene.SetAll(FieldState::ReadyToCutting, 1);
    scene.HarvesterAtTheField();
    int frames = 0, passes = 0;
    double cut = 0, piles = 0;
    for (auto _ : state) {
        scene.engine.Step(1.0 / 60.0);
        if (++frames % 300 == 0) {
            state.PauseTiming();
            cut += scene.Cells() - scene.CellsIn(FieldState::ReadyToCutting);
            piles += double(PlayerData::instance->cutGrass.size());
            ++passes;
            // Each pass meets the field as the first did: ripe, and without the last pass's piles.
            for (const Ref<SceneObject>& pile : PlayerData::instance->cutGrass)
                if (SceneObject* o = pile.Get()) Destroy(o);
            PlayerData::instance->cutGrass.clear();
            scene.SetAll(FieldState::ReadyToCutting, 1);
            scene.HarvesterAtTheField();
            state.ResumeTiming();
        }
    }
    state.counters["cells"] = scene.Cells();
    if (passes > 0) state.counters["cut_per_pass"] = cut / passes;
    state.counters["piles_per_pass"] = passes > 0 ? piles / passes : 0;
}
BENCHMARK(BM_FreeFrameHarvesterCutting)->Unit(benchmark::kMicrosecond);

// The herd's own work in a Free frame: every cow of the scene walking (turning, its path searched
// again, its character moved). The cows' updates only, called as the frame calls them.
void BM_CowsWalking(benchmark::State& state) {
    FreeFields scene;
    std::vector<Cow*> cows = FindObjectsOfType<Cow>();
    for (Cow* c : cows) {
        c->state = Cow::State::Walk;
        c->timethink = 1 << 30;
    }
    scene.engine.StepSeconds(1);
    for (auto _ : state)
        for (Cow* c : cows) c->Update();
    state.counters["cows"] = double(cows.size());
}
BENCHMARK(BM_CowsWalking)->Unit(benchmark::kMicrosecond);

// One growth pass (the routine runs one every 2 seconds) over every cell of every field, all of
// them growing at the slow step.
void BM_GrowthPassAllFields(benchmark::State& state) {
    FreeFields scene;
    scene.SetAll(FieldState::PlantGrow, 0.2f);
    int passes = 0;
    for (auto _ : state) {
        for (const Ref<Field>& f : scene.fields->farmFields) f->GrowOnce();
        if (++passes % 100 == 0) {
            state.PauseTiming();
            scene.SetAll(FieldState::PlantGrow, 0.2f);
            state.ResumeTiming();
        }
    }
    state.counters["cells"] = scene.Cells();
}
BENCHMARK(BM_GrowthPassAllFields)->Unit(benchmark::kMicrosecond);

// A save of the Free world with all fields and 200 hay bales. Arg 0: what the game thread pays
// (capturing the parts and serializing; the writer thread takes the bytes). Arg 1: the whole save
// through to the disk (the backup and the atomic write, with their flushes), as one frame paid
// for it before the writer thread.
void BM_SaveFreeWorldWithFields(benchmark::State& state) {
    FreeFields scene;
    SceneObject* bale = scene.engine.templates().Get("HayBale");
    for (int i = 0; i < 200; ++i) {
        SceneObject* copy = Instantiate(bale, Vector3(float(i % 20) * 2 - 20, 0, -10 - float(i / 20) * 2),
                                        Quaternion(1, 0, 0, 0));
        PlayerData::instance->hay.emplace_back(copy);
    }
    scene.engine.StepSeconds(1);
    const bool toDisk = state.range(0) == 1;
    for (auto _ : state) {
        PlayerData::instance->SaveToBinaryFile();
        if (!toDisk) state.PauseTiming();  // the writer's time is not the frame's
        PlayerData::FlushSaves();
        if (!toDisk) state.ResumeTiming();
    }
    PlayerData::FlushSaves();
    state.counters["file_bytes"] = double(std::filesystem::file_size(PlayerData::instance->SaveFilePath()));
}
BENCHMARK(BM_SaveFreeWorldWithFields)->Arg(0)->Arg(1)->ArgName("to_disk")->Unit(benchmark::kMillisecond);

}  // namespace

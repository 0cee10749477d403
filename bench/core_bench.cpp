// Engine core costs: a busy frame, copying a template, loading a large scene.

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "CountingAllocator.h"
#include "platform/core/Application.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TemplateLibrary.h"

using namespace farm;

namespace {

// A component with a small Update, for the frame benchmark. Its pivot plays no part in the
// turning; it is the object reference that the copy and scene-loading benchmarks carry along.
class Spinner : public Component {
public:
    static constexpr std::string_view kTypeName = "Spinner";
    float speed = 10;
    Ref<Transform> pivot;
    static void Describe(Fields<Spinner>& f) { f("speed", &Spinner::speed)("pivot", &Spinner::pivot); }
    void Update() override {
        // The 0.016 is a constant and not the frame's own delta, so each call turns by the same
        // angle: 0.16 at the default speed of 10.
        transform()->SetLocalRotation(transform()->localRotation() *
                                      math::AngleAxis(speed * 0.016f, math::kUp));
    }
};

class Sleeper : public Component {
public:
    // One wait lasts 216000 steps of 1/60 s, so the routine is suspended in nearly every measured
    // frame and shows what an idle routine costs.
    Routine Doze() {
        for (;;) co_await Wait::Seconds(3600);
    }
};

void BM_FrameOfLargeScene(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Engine engine;
    for (int i = 0; i < 50000; ++i) {
        SceneObject* o = SceneObject::Create("o");
        // Multiples of 50 are also multiples of 10: 1000 objects get both components, 4000 only
        // the Sleeper, and the other 45000 stay plain.
        if (i % 50 == 0) o->AddComponent<Spinner>();
        if (i % 10 == 0) {
            auto* s = o->AddComponent<Sleeper>();
            s->StartRoutine(s->Doze());
        }
    }
    // An untimed step first, so that what new objects need on their first frame stays out of the
    // measurement.
    engine.Step(1.0 / 60.0);
    for (auto _ : state) engine.Step(1.0 / 60.0);
    state.counters["routines"] = double(engine.scheduler().RunningCount());
    state.counters["updaters"] = double(engine.UpdateListSize());
}
BENCHMARK(BM_FrameOfLargeScene)->Unit(benchmark::kMicrosecond);

// An empty frame while a preference change can't be written (a full disk): the failed write backs
// off instead of being tried, and paid for, every frame.
void BM_FrameWithAPreferenceWriteFailing(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const auto dir =
        std::filesystem::temp_directory_path() / ("farm_prefs_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // A directory can't be opened as a file for writing, so one that holds the temporary file's
    // name blocks the save.
    std::filesystem::create_directories(dir / "prefs.json.tmp");  // every write fails
    Application::SetPersistentDataPath(dir.string());
    Preferences::Reload();
    {
        // The inner block ends the engine while the data path still names the blocked folder; the
        // path and the preferences are put back only after that.
        Engine engine;
        Preferences::SetInt("volume", 3);
        // The change meets its first frame here, before the allocation count and the timing begin.
        engine.Step(1.0 / 60.0);
        const long before = bench::Allocations();
        for (auto _ : state) engine.Step(1.0 / 60.0);
        state.counters["allocations/frame"] =
            benchmark::Counter(double(bench::Allocations() - before) / double(state.iterations()));
    }
    // The path and the preferences belong to the process, so a benchmark run later would otherwise
    // inherit the deleted folder.
    Application::SetPersistentDataPath({});
    Preferences::Reload();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FrameWithAPreferenceWriteFailing)->Unit(benchmark::kMicrosecond);

// Builds a detached root with 19 parts below it. Parts 3, 7, 11 and 15 each become the parent of
// the parts that follow, so the tree is deep as well as wide: parts 16 to 18 sit five levels below
// the root.
std::unique_ptr<SceneObject> TwentyObjectTemplate() {
    auto root = SceneObject::CreateDetached("Cart");
    SceneObject* parent = root.get();
    for (int i = 0; i < 19; ++i) {
        auto child = SceneObject::CreateDetached("part" + std::to_string(i));
        auto* s = static_cast<Spinner*>(child->AddComponentDetached(TypeOf<Spinner>()));
        s->pivot = root->transform();
        // Taken before the move, which leaves child empty.
        SceneObject* raw = child.get();
        parent->AddChildDetached(std::move(child));
        if (i % 4 == 3) parent = raw;
    }
    return root;
}

void BM_CopyTemplateOf20Objects(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Engine engine;
    SceneObject* tmpl = engine.templates().Add("Cart", TwentyObjectTemplate());
    for (auto _ : state) {
        SceneObject* copy = Instantiate(tmpl, {1, 0, 0}, math::Identity());
        benchmark::DoNotOptimize(copy);
        // Each copy is destroyed off the clock, so copies don't pile up and every iteration meets
        // a scene of the same size.
        state.PauseTiming();
        engine.DestroyImmediate(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyTemplateOf20Objects)->Unit(benchmark::kMicrosecond);

// Writes rows of ten objects, a root and its nine children, so 10000 gives 1000 rows; a count that
// isn't a multiple of ten is rounded down. The caller removes the file.
std::string WriteLargeScene(int objects) {
    auto path =
        std::filesystem::temp_directory_path() / ("farm_bench_scene_" + std::to_string(::getpid()) + ".json");
    Json roots = Json::array();
    for (int i = 0; i < objects / 10; ++i) {
        Json children = Json::array();
        for (int c = 0; c < 9; ++c)
            children.push_back({{"name", "cell" + std::to_string(c)},
                                {"position", {c, 0, i}},
                                {"components", {{{"type", "Spinner"}, {"speed", c}, {"pivot", "../"}}}}});
        roots.push_back({{"name", "row" + std::to_string(i)}, {"tag", "Field"}, {"children", children}});
    }
    // The unnamed stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path) << Json{{"name", "big"}, {"objects", roots}}.dump();
    return path.string();
}

void BM_LoadSceneOf10000Objects(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    // The scene file names this component by its type string, so it has to be registered before
    // the first load.
    ComponentRegistry::Instance().Register<Spinner>();
    const std::string path = WriteLargeScene(10000);
    Engine engine;
    for (auto _ : state) {
        if (!engine.LoadSceneNow(path)) state.SkipWithError("load failed");
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadSceneOf10000Objects)->Unit(benchmark::kMillisecond);

}  // namespace

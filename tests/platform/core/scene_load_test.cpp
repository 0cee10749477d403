/*
 * Checks what a scene load keeps, drops and restarts, using two small JSON scenes written to a
 * temporary directory. Both scenes hold a Keeper, so loading the second creates a copy of one that
 * has already survived, and each has an object of its own that shows which scene is present. A
 * load runs either at once through the engine or as a request that the next Step carries out.
 * Keeper records itself in static fields, which the fixture resets so that one test cannot affect
 * the next.
 */
#include <cmath>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "CoreFixture.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Find.h"
#include "platform/core/SceneManager.h"

namespace farm::test {

// A singleton that survives scene loads; a later copy removes itself on creation.
class Keeper : public Component {
public:
    static constexpr std::string_view kTypeName = "Keeper";
    static inline Keeper* instance = nullptr;
    static inline int awakes = 0;
    // The counter rises before the duplicate check, so removed copies count too. A copy returns
    // before it touches instance, which leaves the first Keeper in charge.
    void Awake() override {
        ++awakes;
        if (instance) {
            Destroy(sceneObject());
            return;
        }
        instance = this;
        DontDestroyOnLoad(sceneObject());
    }
    void OnDestroy() override {
        // A copy can be destroyed while the first lives on; without the comparison it would clear
        // the survivor's pointer.
        if (instance == this) instance = nullptr;
    }
};

namespace {

class SceneLoadTest : public CoreTest {
protected:
    SceneLoadTest() {
        // The scenes name the component by its type string, so it is registered before any load.
        ComponentRegistry::Instance().Register<Keeper>();
        Keeper::instance = nullptr;
        Keeper::awakes = 0;
        std::filesystem::create_directories(dir);
        Write("menu", R"({"name": "menu", "objects": [{"name": "Keeper", "components": [{"type": "Keeper"}]},
                                                      {"name": "MenuOnly"}]})");
        Write("game", R"({"name": "game", "objects": [{"name": "Keeper", "components": [{"type": "Keeper"}]},
                                                      {"name": "GameOnly"}]})");
    }
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // load reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(Path(name)) << text; }
    std::string Path(const std::string& name) { return (dir / (name + ".json")).string(); }

    // The process id keeps test processes running at the same time out of each other's files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("farm_scene_load_test_" + std::to_string(::getpid()));
};

TEST_F(SceneLoadTest, SurvivingObjectsOutliveLoadsAndTheirLaterCopiesRemoveThemselves) {
    ASSERT_TRUE(engine.LoadSceneNow(Path("menu")));
    Keeper* first = Keeper::instance;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SceneManager::activeSceneName(), "menu");

    SceneManager::LoadScene(Path("game"));
    EXPECT_EQ(SceneManager::activeSceneName(), "menu");  // loads between frames
    engine.Step(0.01);
    EXPECT_EQ(SceneManager::activeSceneName(), "game");
    EXPECT_EQ(Keeper::instance, first);
    EXPECT_EQ(Keeper::awakes, 2);
    EXPECT_EQ(FindObjectsOfType<Keeper>().size(), 1u);
    EXPECT_EQ(FindObject("MenuOnly"), nullptr);
    EXPECT_NE(FindObject("GameOnly"), nullptr);

    engine.LoadSceneNow(Path("game"));  // reloading the same scene
    EXPECT_EQ(Keeper::instance, first);
    EXPECT_EQ(FindObjectsOfType<Keeper>().size(), 1u);
}

TEST_F(SceneLoadTest, ObjectsOfTheOldSceneReadAsAbsentAfterTheLoad) {
    ASSERT_TRUE(engine.LoadSceneNow(Path("menu")));
    // Taken while the object is alive; a raw pointer could not be tested after the load.
    Ref<SceneObject> menuOnly(FindObject("MenuOnly"));
    ASSERT_TRUE(menuOnly);
    ASSERT_TRUE(engine.LoadSceneNow(Path("game")));
    EXPECT_FALSE(menuOnly);
}

TEST_F(SceneLoadTest, ANewSceneStepsItsPhysicsOnTheSameFramesWhateverRanBefore) {
    // Fixed steps of 0.02 s under frames of 1/60 s: which frames take a step depends on where
    // the count stood, so a scene loaded after another must start it afresh.
    auto stepsAfterLoad = [&](int framesBefore) {
        // EXPECT, because a fatal ASSERT returns nothing and this lambda returns a vector.
        EXPECT_TRUE(engine.LoadSceneNow(Path("menu")));
        engine.StepFrames(framesBefore);
        EXPECT_TRUE(engine.LoadSceneNow(Path("game")));
        std::vector<long> steps;
        for (int frame = 0; frame < 6; ++frame) {
            const double before = engine.clock().fixedTime;
            engine.Step(1.0 / 60);
            // Steps taken in this frame: growth of 0.02 over a step of 0.02 gives 1, no growth
            // gives 0. Rounding absorbs floating-point error.
            steps.push_back(std::lround((engine.clock().fixedTime - before) / engine.clock().fixedDeltaTime));
        }
        return steps;
    };
    const std::vector<long> first = stepsAfterLoad(0);
    EXPECT_EQ(stepsAfterLoad(1), first);
    EXPECT_EQ(stepsAfterLoad(2), first);
}

TEST_F(SceneLoadTest, FindByTagAndNameSkipInactiveObjects) {
    SceneObject* a = SceneObject::Create("a");
    a->SetTag("hay");
    SceneObject* b = SceneObject::Create("b");
    b->SetTag("hay");
    // Both objects carry the tag, so being inactive is what keeps b out.
    b->SetActive(false);
    EXPECT_EQ(FindGameObjectsWithTag("hay"), (std::vector<SceneObject*>{a}));
    EXPECT_EQ(FindObject("b"), nullptr);
    SceneObject::Create("leaf", a->transform());
    EXPECT_NE(FindObject("a/leaf"), nullptr);
}

}  // namespace
}  // namespace farm::test

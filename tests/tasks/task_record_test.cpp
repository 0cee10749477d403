/*
 * Checks how task records get into a TaskController, survive copying and act on the scene. One
 * group of tests feeds a fragment of JSON through the scene loader into a small fixed scene, then
 * compares the records with the objects their paths should reach, or looks for the offending part
 * in the load error. The others build objects directly, to see where a copied controller's
 * references point, how a set switches its objects when some are gone, and how a written
 * description becomes shown text. The scene tests each get a fresh Engine from the fixture, while
 * the description cases need none.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "CaseNames.h"
#include "platform/core/Engine.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "tasks/RegisterTasks.h"
#include "tasks/TaskController.h"

namespace farm::test {
namespace {

class TaskRecordTest : public ::testing::Test {
protected:
    // The component types are registered before any Load, because the scene text names
    // TaskController by its type string. Console output is muted until the destructor turns it
    // back on; expected warnings are read from the LogCapture.
    TaskRecordTest() {
        Log::SetConsoleEnabled(false);
        RegisterTasksComponents();
    }
    ~TaskRecordTest() override { Log::SetConsoleEnabled(true); }

    // The fields are spliced in raw after the type entry and its comma, so they must be at least
    // one complete JSON member with no trailing comma. Farm's four children are the objects that
    // the paths in the tests can reach.
    SceneLoadResult Load(const std::string& controllerFields) {
        const std::string text = R"({"objects": [
            {"name": "Farm", "children": [{"name": "Gate"}, {"name": "Start"}, {"name": "Barn"}, {"name": "Fence"}]},
            {"name": "Missions", "components": [{"type": "TaskController", )" +
                                 controllerFields + "}]}]}";
        return LoadSceneJson(Json::parse(text), "game.json", engine.templates());
    }

    static SceneObject* Root(SceneLoadResult& r, const std::string& name) {
        for (auto& root : r.roots)
            if (root->name() == name) return root.get();
        return nullptr;
    }
    // Pass a name from the scene text in Load: neither the lookup of Farm nor that of the child is
    // checked for null.
    static SceneObject* Child(SceneLoadResult& r, const std::string& name) {
        return Root(r, "Farm")->transform()->Find(name)->sceneObject();
    }

    // Declared before the log capture, so the engine is constructed first and destroyed last.
    Engine engine;
    LogCapture log;
};

TEST_F(TaskRecordTest, TasksReadFromSceneDataWithEnumsByNameOrValueAndReferencesResolved) {
    // The raw string holds two backslashes and an n in the description. JSON parsing leaves one
    // backslash and the n, and DescriptionText turns that pair into a real line break. The empty
    // first record shows the defaults; the third gives its enums as numbers.
    auto r = Load(R"("tasks": [{}, {
        "position": "/Farm/Gate", "radius": 6.5, "reward": 300, "special_name": "first harvest",
        "description": "Cut the wheat\\nthen come back", "startPosition": "/Farm/Start",
        "carType": "Harvester", "actionRequired": "Harvest", "quantityActionRequired": 1,
        "setObjectsActiveForTask": {"objects": ["/Farm/Barn"]},
        "setObjectsInactiveForTask": {"objects": ["/Farm/Fence", "/Farm/Gate"]},
        "setObjectsActiveAfterTask": {"objects": []}}, {"actionRequired": 12, "carType": 3}])");
    // Stops the test here, since the lines below dereference the loaded controller and index its
    // tasks.
    ASSERT_TRUE(r.ok) << r.error;
    auto* controller = Root(r, "Missions")->GetComponent<TaskController>();
    ASSERT_EQ(controller->tasks.size(), 3u);

    const Task& unset = controller->tasks[0];
    EXPECT_FALSE(unset.position);
    EXPECT_EQ(unset.radius, 0);
    EXPECT_EQ(unset.actionRequired, ItemType::No);
    EXPECT_EQ(unset.carType, CarType::Traktor);
    EXPECT_TRUE(unset.setObjectsActiveForTask.objects.empty());

    const Task& level = controller->tasks[1];
    EXPECT_EQ(level.position.Get(), Child(r, "Gate")->transform());
    EXPECT_EQ(level.startPosition.Get(), Child(r, "Start")->transform());
    EXPECT_FLOAT_EQ(level.radius, 6.5f);
    EXPECT_EQ(level.reward, 300);
    EXPECT_EQ(level.special_name, "first harvest");
    EXPECT_EQ(level.carType, CarType::Harvester);
    EXPECT_EQ(level.actionRequired, ItemType::Harvest);
    EXPECT_EQ(level.quantityActionRequired, 1);
    ASSERT_EQ(level.setObjectsActiveForTask.objects.size(), 1u);
    EXPECT_EQ(level.setObjectsActiveForTask.objects[0].Get(), Child(r, "Barn"));
    ASSERT_EQ(level.setObjectsInactiveForTask.objects.size(), 2u);
    // The same path, /Farm/Gate, gives a Transform in position and a SceneObject here: the type of
    // the field decides what the reference resolves to.
    EXPECT_EQ(level.setObjectsInactiveForTask.objects[1].Get(), Child(r, "Gate"));
    EXPECT_EQ(level.DescriptionText(), "Cut the wheat\nthen come back");

    EXPECT_EQ(controller->tasks[2].actionRequired, ItemType::DeliveredToHomeStore);
    EXPECT_EQ(controller->tasks[2].carType, CarType::MilkTruck);
}

// One refused record. The name becomes part of the test's name, so it must be unique and hold just
// letters, digits and underscores.
struct BadTask {
    const char* name;
    const char* fields;
    const char* error;  // the message must contain this
};

class BadTaskTest : public TaskRecordTest, public ::testing::WithParamInterface<BadTask> {};

TEST_P(BadTaskTest, IsRefusedNamingTheField) {
    auto r = Load(GetParam().fields);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(GetParam().error), std::string::npos) << r.error;
}

// Several rows sit right beside a valid spelling or value: "Harvest" and 12 load in the test
// above, "Harvested" and 13 do not. The out-of-range row puts a good record first, so the error
// must give index 1 and not merely the field.
INSTANTIATE_TEST_SUITE_P(
    Data, BadTaskTest,
    ::testing::Values(BadTask{"CounterNameInsteadOfKind", R"("tasks": [{"actionRequired": "Harvested"}])",
                              "actionRequired"},
                      BadTask{"KindOutOfRange", R"("tasks": [{}, {"actionRequired": 13}])", "[1]"},
                      BadTask{"UnknownField", R"("tasks": [{"quantity": 3}])", "quantity"},
                      BadTask{"RewardNotAnInteger", R"("tasks": [{"reward": 2.5}])", "reward"},
                      BadTask{"SetWrittenAsBareArray",
                              R"("tasks": [{"setObjectsActiveForTask": ["/Farm/Barn"]}])",
                              "setObjectsActiveForTask"},
                      BadTask{"MissingTarget", R"("tasks": [{"position": "/Farm/Silo"}])", "position"},
                      BadTask{"UnknownVehicle", R"("tasks": [{"carType": "Tractor"}])", "carType"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(TaskRecordTest, CopiedControllerPointsItsTasksAtTheCopiedObjects) {
    SceneObject* giver = SceneObject::Create("Giver");
    SceneObject* inside = SceneObject::Create("Marker", giver->transform());
    SceneObject* outside = SceneObject::Create("Town");
    auto* controller = giver->AddComponent<TaskController>();
    controller->tasks.resize(1);
    controller->tasks[0].position = inside->transform();
    // One target lies inside the copied hierarchy and one outside it. The first must be redirected
    // to its counterpart in the copy, the second must still point at the original Town.
    controller->tasks[0].setObjectsActiveForTask.objects = {inside, outside};

    SceneObject* copy = Instantiate(giver);
    const Task& copied = copy->GetComponent<TaskController>()->tasks[0];
    SceneObject* copiedMarker = copy->transform()->Find("Marker")->sceneObject();
    EXPECT_EQ(copied.position.Get(), copiedMarker->transform());
    EXPECT_EQ(copied.setObjectsActiveForTask.objects[0].Get(), copiedMarker);
    EXPECT_EQ(copied.setObjectsActiveForTask.objects[1].Get(), outside);
}

TEST_F(TaskRecordTest, ObjectSetSwitchesEveryLiveObjectAndLogsMissingOnes) {
    SceneObject* a = SceneObject::Create("A");
    SceneObject* gone = SceneObject::Create("Gone");
    SceneObject* b = SceneObject::Create("B");
    ObjectSet set;
    set.objects = {a, gone, Ref<SceneObject>(), b};
    // Destroyed after the set was filled, so index 1 refers to a dead object while index 2 was
    // empty from the start. Both must be skipped with a warning that gives the zero-based index,
    // and B after them must still be switched.
    engine.DestroyImmediate(gone);

    set.SetActive(false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ObjectSet: object 1 is missing; skipped"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ObjectSet: object 2 is missing; skipped"));

    set.SetActive(true);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
}

struct DescriptionCase {
    const char* written;
    const char* shown;
};

class DescriptionTest : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(DescriptionTest, BackslashNBecomesALineBreak) {
    Task task;
    task.description = GetParam().written;
    EXPECT_EQ(task.DescriptionText(), GetParam().shown);
}

// In the row with two backslashes and an n, the first backslash stays and the second joins the n
// to make the break, so a backslash does not escape another one. A lone trailing backslash and a
// backslash before t are left as written.
INSTANTIATE_TEST_SUITE_P(Texts, DescriptionTest,
                         ::testing::Values(DescriptionCase{"", ""}, DescriptionCase{"plain", "plain"},
                                           DescriptionCase{R"(a\nb\nc)", "a\nb\nc"},
                                           DescriptionCase{R"(\n\n)", "\n\n"},
                                           DescriptionCase{R"(ends with \)", R"(ends with \)"},
                                           DescriptionCase{R"(\t stays)", R"(\t stays)"},
                                           DescriptionCase{R"(\\n)", "\\\n"},
                                           DescriptionCase{"real\nbreak", "real\nbreak"}));

}  // namespace
}  // namespace farm::test

/*
 * Loads scenes from JSON and checks the object trees that come out, the messages for what is
 * refused, and how copies of a tree behave. Farmer has fields of many kinds, and its Describe ties
 * each JSON key to a member, which is how the loader finds them by name. Component types must be
 * registered before a scene naming them is loaded. A load hands back its root objects in the
 * result, outside the active scene, so tests that look objects up by name move them in first.
 * Errors carry the file's name, the object's path and the field.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include "CaseNames.h"
#include "CoreFixture.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Find.h"
#include "platform/core/Instantiate.h"
#include "platform/core/SceneCall.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/TemplateLibrary.h"

namespace farm::test {

enum class Crop { Wheat = 0, Grass = 1 };
// The unnamed parameter only selects the overload by type. The table allows a scene to write the
// value by name; the number works too, so "crop": 1 and "crop": "Grass" mean the same.
constexpr auto EnumNames(Crop) {
    return std::array{std::pair{Crop::Wheat, "Wheat"}, std::pair{Crop::Grass, "Grass"}};
}

// A plain record rather than a component: it is read as an element of Farmer::plots, and its
// errors carry the index, as in Farmer.plots[1].crop.
struct Plot {
    int cells = 0;
    Crop crop = Crop::Wheat;
    static void Describe(Fields<Plot>& f) { f("cells", &Plot::cells)("crop", &Plot::crop); }
};

class Farmer : public Component {
public:
    // The name a scene gives under "type", and the one that opens field errors such as
    // "Farmer.gold".
    static constexpr std::string_view kTypeName = "Farmer";
    int gold = 10;
    float speed = 1.5f;
    std::string greeting;
    Vector3 home{0, 0, 0};
    Color coat;
    Crop favourite = Crop::Wheat;
    std::vector<Plot> plots;
    // Written as paths in a scene: "./Gate" starts at the object holding the component, "/Other"
    // at the roots.
    Ref<Transform> target;
    Ref<Farmer> partner;
    Ref<SceneObject> prefab;
    std::vector<SceneCall> onHarvest;
    // Left out of Describe on purpose of the tests' bookkeeping: it shows which farmer a call
    // reached.
    int harvested = 0;

    // Adds instead of assigning, so a call that ran twice would show in the total.
    void Harvest(int amount) { harvested += amount; }

    // A key not listed here is refused as an unknown field. Action does for methods what the other
    // calls do for fields: it gives Harvest the name by which an onHarvest entry can call it.
    static void Describe(Fields<Farmer>& f) {
        f("gold", &Farmer::gold)("speed", &Farmer::speed)("greeting", &Farmer::greeting)("home",
                                                                                         &Farmer::home);
        f("coat", &Farmer::coat)("favourite", &Farmer::favourite)("plots", &Farmer::plots);
        f("target", &Farmer::target)("partner", &Farmer::partner)("prefab", &Farmer::prefab);
        f("onHarvest", &Farmer::onHarvest);
        f.Action("Harvest", &Farmer::Harvest);
    }
};

namespace {

class SceneDataTest : public CoreTest {
protected:
    // The registry is a single instance and this runs for each test, so the same types are
    // registered again and again.
    SceneDataTest() {
        ComponentRegistry::Instance().Register<Farmer>();
        ComponentRegistry::Instance().Register<Recorder>();
    }

    // Nothing is read from disk: "test.json" is just the name that error messages begin with. The
    // text is parsed before the loader sees it, so broken JSON is tested through real files
    // instead.
    SceneLoadResult Load(const std::string& text) {
        return LoadSceneJson(Json::parse(text), "test.json", engine.templates());
    }
};

TEST_F(SceneDataTest, ReadsEveryFieldKindAndResolvesReferences) {
    // Several values appear in both forms allowed: the component under "type" or "component", the
    // enum as name or number, the reference as a string or a {"ref": ...} object. Farm refers to
    // Gate and Other, which come later in the text, so references can't be settled while Farm
    // itself is being read.
    auto r = Load(R"({"objects": [
      {"name": "Farm", "tag": "Base", "layer": "UI", "position": [1, 2, 3], "rotation": [0, 90, 0],
       "components": [{"type": "Farmer", "gold": 99, "speed": 2, "greeting": "hi", "home": [4, 5, 6],
                       "coat": "#FF000080", "favourite": "Grass",
                       "plots": [{"cells": 100, "crop": 1}, {"cells": 5}],
                       "target": "./Gate", "partner": {"ref": "/Other"},
                       "onHarvest": [{"target": "/Other", "component": "Farmer", "method": "Harvest", "argument": 3}]}],
       "children": [{"name": "Gate", "active": false}]},
      {"name": "Other", "components": [{"component": "Farmer", "enabled": false, "favourite": "Grass"}]}
    ]})");
    ASSERT_TRUE(r.ok) << r.error;
    // Must stop the test on failure, as both roots are indexed below.
    ASSERT_EQ(r.roots.size(), 2u);
    SceneObject& farm = *r.roots[0];
    auto* f = farm.GetComponent<Farmer>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(farm.tag(), "Base");
    // The layer was given by name; "UI" is number 5.
    EXPECT_EQ(farm.layer(), 5);
    EXPECT_TRUE(math::NearlyEqual(farm.transform()->localPosition(), {1, 2, 3}));
    EXPECT_EQ(f->gold, 99);
    EXPECT_FLOAT_EQ(f->speed, 2.0f);
    EXPECT_EQ(f->greeting, "hi");
    // The last pair of hex digits is the alpha: 0x80 is 128, so 128/255, about 0.502.
    EXPECT_NEAR(f->coat.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(f->favourite, Crop::Grass);
    ASSERT_EQ(f->plots.size(), 2u);
    EXPECT_EQ(f->plots[0].crop, Crop::Grass);
    EXPECT_EQ(f->plots[1].cells, 5);
    // Gate is inactive, and both the reference and Find still reach it.
    EXPECT_EQ(f->target.Get(), farm.transform()->Find("Gate"));
    auto* other = r.roots[1]->GetComponent<Farmer>();
    EXPECT_EQ(f->partner.Get(), other);
    EXPECT_FALSE(other->enabled());
    EXPECT_EQ(other->favourite, Crop::Grass);
    // The argument 3 comes from the scene. The call arrives although the other farmer is disabled.
    f->onHarvest[0].Invoke();
    EXPECT_EQ(other->harvested, 3);
}

struct BadCase {
    const char* name;
    const char* scene;
    const char* error;  // the message must contain this
};

// Adds the parameter to the scene fixture, so each bad scene runs as a test of its own with the
// types registered.
class SceneDataErrors : public SceneDataTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(SceneDataErrors, AreRefusedWithTheirPlace) {
    auto r = Load(GetParam().scene);
    EXPECT_FALSE(r.ok);
    // A refused scene hands out nothing, not even the objects that were sound.
    EXPECT_TRUE(r.roots.empty());
    // Only a part of the message has to match, so a case may leave out the file name or the place
    // when the reason is what matters.
    EXPECT_NE(r.error.find(GetParam().error), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneDataErrors,
    ::testing::Values(
        BadCase{"UnknownComponent", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                "test.json: /A: unknown component type \"Nope\""},
        BadCase{"UnknownField",
                R"({"objects": [{"name": "A", "components": [{"type": "Farmer", "golld": 1}]}]})",
                "test.json: /A: Farmer.golld: unknown field"},
        BadCase{"WrongType",
                R"({"objects": [{"name": "A", "components": [{"type": "Farmer", "gold": "lots"}]}]})",
                "/A: Farmer.gold: expected an integer"},
        BadCase{
            "NestedRecordField",
            R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Farmer", "plots": [{"cells": 1}, {"crop": "Corn"}]}]}]}]})",
            "/A/B: Farmer.plots[1].crop: unknown value \"Corn\""},
        BadCase{"DanglingReference",
                R"({"objects": [{"name": "A", "components": [{"type": "Farmer", "target": "/Missing"}]}]})",
                "/A: Farmer.target: reference to \"/Missing\" names no object"},
        BadCase{
            "ReferenceToWrongComponent",
            R"({"objects": [{"name": "A", "components": [{"type": "Farmer", "partner": "/B"}]}, {"name": "B"}]})",
            "\"/B\" has no Farmer"},
        BadCase{
            "CallToUnknownMethod",
            R"({"objects": [{"name": "A", "components": [{"type": "Farmer", "onHarvest": [{"target": "/A", "component": "Farmer", "method": "Sow"}]}]}]})",
            "has no Farmer"},
        BadCase{"UnknownObjectKey", R"({"objects": [{"name": "A", "colour": 1}]})",
                "/A: unknown key \"colour\""},
        BadCase{"MissingName", R"({"objects": [{"tag": "x"}]})", "/[0]: every object needs a \"name\""},
        BadCase{"UnknownLayer", R"({"objects": [{"name": "A", "layer": "Nowhere"}]})",
                "unknown layer \"Nowhere\""},
        BadCase{"BadVector", R"({"objects": [{"name": "A", "position": [1, 2]}]})",
                "/A: Transform.position: expected an array of 3"},
        BadCase{"MissingTemplate", R"({"objects": [{"template": "NoSuchThing"}]})",
                "template \"NoSuchThing\""},
        BadCase{"ControlCharactersInNames",
                R"({"objects": [{"name": "A\nB\u0001", "components": [{"type": "Farmer", "g\told": 1}]}]})",
                R"(test.json: /A\nB\x01: Farmer.g\told: unknown field)"},
        BadCase{"IntegerPastItsType",
                R"({"objects": [{"name": "A", "components": [{"type": "Farmer", "gold": 2147483648}]}]})",
                "/A: Farmer.gold: 2147483648 is out of range for this field"},
        BadCase{"FloatPastItsType",
                R"({"objects": [{"name": "A", "components": [{"type": "Farmer", "speed": -1e39}]}]})",
                "/A: Farmer.speed: -1e+39 is out of range for this field"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SceneDataTest, MalformedFilesAreRefusedWithTheirName) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("farm_scene_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = (dir / "broken.json").string();
    // The text breaks off after a key, and the stream closes with the statement, so the loader
    // finds just this much.
    std::ofstream(path) << "{\"objects\": [ {\"name\": ";
    auto r = LoadSceneFile(path, engine.templates());
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(path + ": malformed JSON"), std::string::npos) << r.error;
}

// Building objects from the parsed value recurses: text nested thousands deep is refused unread,
// scene or template, while the limit itself still loads.
TEST_F(SceneDataTest, FilesNestedPastTheLimitAreRefusedUnread) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("farm_scene_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Five levels surround the greeting: the file's object, "objects", the object A, "components"
    // and the Farmer. The brackets make up the rest, so a depth of 128 gives 123 of them. A depth
    // below 5 would wrap to a huge size in the cast.
    const auto nested = [](int depth) {
        return R"({"objects": [{"name": "A", "components": [{"type": "Farmer", "greeting": )" +
               std::string(size_t(depth - 5), '[') + std::string(size_t(depth - 5), ']') + "}]}]}";
    };
    const auto path = (dir / "deep.json").string();
    std::ofstream(path) << nested(100000);
    SceneLoadResult r = LoadSceneFile(path, engine.templates());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, path + ": nests deeper than 128 arrays and objects");

    const auto templatePath = (dir / "deep.template.json").string();
    // Templates have their own way in, LoadTemplateFile, so the limit is checked there as well.
    std::ofstream(templatePath) << R"({"object": )" + std::string(100000, '[') + std::string(100000, ']') +
                                       "}";
    r = LoadTemplateFile(templatePath, engine.templates());
    EXPECT_EQ(r.error, templatePath + ": nests deeper than 128 arrays and objects");

    // At the limit the file is read; this one is refused for its value, not its depth.
    std::ofstream(path) << nested(kSceneNestingLimit);
    // The brackets are an array where a string belongs, so a complaint about the greeting proves
    // that the loader got past the depth check.
    r = LoadSceneFile(path, engine.templates());
    EXPECT_NE(r.error.find("/A: Farmer.greeting: expected a string"), std::string::npos) << r.error;
}

TEST_F(SceneDataTest, ABadSceneLeavesTheCurrentSceneInPlace) {
    // Create puts the object into the active scene. It would be gone if the engine cleared that
    // scene before knowing that the new file can be opened.
    SceneObject::Create("kept");
    std::string error;
    EXPECT_FALSE(engine.LoadSceneNow("/nonexistent/scene.json", &error));
    EXPECT_NE(FindObject("kept"), nullptr);
    EXPECT_NE(error.find("can't open"), std::string::npos);
}

TEST_F(SceneDataTest, CopiesRemapReferencesInsideTheTreeAndKeepOutsideOnes) {
    auto r = Load(R"({"objects": [
      {"name": "Outside"},
      {"name": "Cart", "components": [{"type": "Farmer", "target": "./Wheel", "prefab": "/Outside",
        "onHarvest": [{"target": "./Wheel", "component": "Farmer", "method": "Harvest", "argument": 1}]}],
       "children": [{"name": "Wheel", "components": [{"type": "Farmer", "partner": "/Cart"}]}]}
    ]})");
    ASSERT_TRUE(r.ok) << r.error;
    // FindObject looks in the active scene, so the loaded roots have to be moved there first. The
    // result's pointers are empty afterwards.
    for (auto& root : r.roots) engine.activeScene().AddRoot(std::move(root));
    SceneObject* cart = FindObject("Cart");
    SceneObject* copy = Instantiate(cart, {10, 0, 0}, math::Identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Cart");
    auto* f = copy->GetComponent<Farmer>();
    // Looked up below the copy, since a search of the whole scene would have two wheels to choose
    // from. The cart's pointer was likewise taken before there were two objects named "Cart".
    SceneObject* wheel = copy->transform()->Find("Wheel")->sceneObject();
    // Both directions are remapped: the copied cart points at its own wheel, and that wheel back
    // at the copied cart.
    EXPECT_EQ(f->target.Get(), wheel->transform());
    EXPECT_EQ(wheel->GetComponent<Farmer>()->partner.Get(), f);
    // Outside is not part of the copied tree, so the copy shares it with the original.
    EXPECT_EQ(f->prefab.Get(), FindObject("Outside"));
    // Calls are remapped like references: the copy's call reaches the copy's wheel and leaves the
    // original's count at 0.
    f->onHarvest[0].Invoke();
    EXPECT_EQ(wheel->GetComponent<Farmer>()->harvested, 1);
    EXPECT_EQ(cart->transform()->Find("Wheel")->sceneObject()->GetComponent<Farmer>()->harvested, 0);
    EXPECT_TRUE(math::NearlyEqual(copy->transform()->position(), {10, 0, 0}));
}

TEST_F(SceneDataTest, CopiesRunTheirMomentsAtPlacement) {
    auto original = SceneObject::CreateDetached("T");
    original->AddComponentDetached(TypeOf<Recorder>());
    // The library takes over the object; the pointer it returns serves to place copies and to look
    // at the template.
    SceneObject* tmpl = engine.templates().Add("T", std::move(original));
    EXPECT_TRUE(Journal().empty());  // templates never run
    SceneObject* copy = Instantiate(tmpl);
    // The template's Recorder stays silent, so these two entries come from the copy alone, and
    // Awake runs before OnEnable.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_FALSE(tmpl->activeInHierarchy());
}

}  // namespace
}  // namespace farm::test

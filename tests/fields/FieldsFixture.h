/*
 * Builds a scene as JSON from a list of field specs, writes it to a temporary folder and loads it
 * from there. A test calls SceneData, may edit the result, and passes it to Start, which sets the
 * controller and tasks pointers; the helpers that act on fields, cells or piles need that done
 * first. Player state, data path, preferences and log settings belong to the process, so they are
 * reset both before and after each test.
 */
#pragma once
// A small game scene written for each test: the player state, a mission controller, a terrain,
// the harvester's and the baler's output points, the fields the test asks for, the fields
// controller and a game controller that links them. The cell and bale templates are the game's.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RegisterComponents.h"
#include "fields/Field.h"
#include "fields/FieldCell.h"
#include "fields/FieldsController.h"
#include "game/GameManager.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/physics/BoxCollider.h"
#include "state/PlayerData.h"
#include "tasks/TaskController.h"

namespace farm::test {

// The size goes to the field's trigger box and the step to its fieldInfo, so a test can vary the
// two independently. Distances are in scene units and yaw is the rotation about y.
struct FieldSpec {
    std::string name = "TestField";
    Vector3 position{0, 0, 0};
    float yaw = 0;
    Vector3 boxSize{10, 4, 10};
    float cellStep = 2;
};

class FieldsTest : public ::testing::Test {
protected:
    FieldsTest() {
        Log::SetConsoleEnabled(false);
        Log::SetLevel(LogLevel::Debug);  // the fields' trace lines are checked too
        RegisterComponents();
        // The engine and the folder path are declared below but already exist here, as members are
        // initialised before the constructor body runs.
        Layers::LoadFile(engine.assetDir() + "/scenes/layers.json", nullptr);
        PlayerData::ResetProcessState();
        // A folder left by an earlier process with the same id would otherwise bring old saved
        // data into this test.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Application::SetPersistentDataPath(dir.string());
        // Has to follow the path change, so that preferences are read from the new empty folder
        // and not kept from before.
        Preferences::Reload();
    }
    ~FieldsTest() override {
        PlayerData::ResetProcessState();
        // The path is cleared before the reload and the folder deleted last, so the reload no
        // longer refers to the folder about to go.
        Application::SetPersistentDataPath({});
        Preferences::Reload();
        std::filesystem::remove_all(dir);
        Log::SetLevel(LogLevel::Info);
        Log::SetConsoleEnabled(true);
    }

    static Json Vec(const Vector3& v) { return Json::array({v.x, v.y, v.z}); }

    // The JSON library turns a braced list into an object when every element is a pair starting
    // with a string. Component lists therefore use Json::array explicitly, so they stay arrays.
    static Json FieldObject(const FieldSpec& f) {
        return {{"name", f.name},
                {"position", Vec(f.position)},
                {"rotation", Json::array({0, f.yaw, 0})},
                {"components",
                 Json::array({{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", Vec(f.boxSize)}},
                              {{"type", "Field"},
                               {"fieldInfo", {{"cellStep", f.cellStep}}},
                               {"cellPrefab", {{"template", "FieldCell"}}},
                               {"tukPrefab", {{"template", "HayBale"}}}}})}};
    }

    /// The scene without loading it; tests may change it first. `slope` tilts the terrain along x.
    Json SceneData(const std::vector<FieldSpec>& fields, float slope = 0) const {
        Json terrain = {{"heightmapResolution", 33}, {"size", Json::array({200, 20, 200})}};
        if (slope != 0) {
            // One value per grid point, 33 × 33 = 1089, with x running fastest. The value depends
            // on x alone: 0 at x = 0, half of slope at x = 16 and the full slope at x = 32. With a
            // slope of 0 the heights are left out.
            std::vector<float> heights;
            for (int z = 0; z < 33; ++z)
                for (int x = 0; x < 33; ++x) heights.push_back(float(x) / 32.0f * slope);
            terrain["source"] = "Heights";
            terrain["heights"] = heights;
        }
        Json objects = Json::array();
        objects.push_back({{"name", "PlayerData"}, {"components", Json::array({{{"type", "PlayerData"}}})}});
        objects.push_back(
            {{"name", "TaskController"},
             {"components", Json::array({{{"type", "TaskController"}, {"tasks", Json::array()}}})}});
        // The ground is 200 wide and placed at -100, so it spans -100 to 100 on x and z with the
        // origin in the middle, where a default field lies.
        objects.push_back({{"name", "Ground"},
                           {"position", Json::array({-100, 0, -100})},
                           {"components", Json::array({{{"type", "Terrain"}, {"terrainData", terrain}}})}});
        // The reference "." points to the object itself, so the output point is simply this
        // object's position; the baler's object below works the same way.
        objects.push_back({{"name", "HarvesterOut"},
                           {"position", Json::array({1, 0, 1})},
                           {"components", Json::array({{{"type", "Harvester"}, {"ass", "."}}})}});
        objects.push_back({{"name", "BalerOut"},
                           {"position", Json::array({3, 0, 3})},
                           {"components", Json::array({{{"type", "TukMaker"}, {"ass", "."}}})}});
        objects.push_back({{"name", "Instrument"},
                           {"tag", "Instrument"},
                           {"components", Json::array({{{"type", "BoxCollider"}, {"isTrigger", true}},
                                                       {{"type", "TraktorInstrument"}}})}});
        Json fieldList = Json::array();
        for (const FieldSpec& f : fields) fieldList.push_back(FieldObject(f));
        objects.push_back({{"name", "Fields"}, {"children", fieldList}});
        objects.push_back(
            {{"name", "FieldsController"},
             {"components",
              Json::array({{{"type", "FieldsController"},
                            {"instrumentTransforms",
                             Json::array({{{"ref", "/Instrument"}, {"component", "Transform"}}})}}})}});
        // The links are absolute paths, so they have to match the names given to the objects
        // above.
        objects.push_back({{"name", "GameManager"},
                           {"components", Json::array({{{"type", "GameManager"},
                                                        {"fieldsController", "/FieldsController"},
                                                        {"taskController", "/TaskController"},
                                                        {"cutGrass", {{"template", "FieldCell"}}},
                                                        {"hay", {{"template", "HayBale"}}}}})}});
        return {{"name", "game"}, {"objects", objects}};
    }

    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // before the path is returned. A second file name lets one test keep several scenes.
    std::string Write(const Json& scene, const std::string& file = "fields_scene.json") const {
        const std::string path = (dir / file).string();
        std::ofstream(path) << scene.dump(1);
        return path;
    }

    /// Loads the scene and runs its first frame (every field builds its grid).
    void Start(const Json& scene, GameRegime regime = GameRegime::Free, int missionLevel = 0) {
        // Regime and level are set before the load, so components already see them during loading
        // and the first frame.
        PlayerData::SetGameRegime(regime);
        PlayerData::missionLevel = missionLevel;
        std::string error;
        // A fatal check leaves only this function; the calling test goes on unless it checks for
        // the failure itself. Such checks also require the function to return void.
        ASSERT_TRUE(engine.LoadSceneNow(Write(scene), &error)) << error;
        engine.Step(1.0 / 60);
        controller = FindObjectOfType<FieldsController>();
        tasks = FindObjectOfType<TaskController>();
        ASSERT_NE(controller, nullptr);
    }

    Field* FieldNamed(const std::string& name) const {
        for (Field* f : FindObjectsOfType<Field>())
            if (f->name() == name) return f;
        return nullptr;
    }
    // Dereferenced without a check, so a test that edits the scene must keep the Instrument object
    // and its BoxCollider.
    Collider& InstrumentCollider() const { return *FindObject("Instrument")->GetComponent<BoxCollider>(); }

    /// An instrument entering every cell of the field, in index order.
    void PassOver(Field& field, TraktorInstrumentType as) {
        // Sets the instrument kind on the controller and then calls the cells' trigger handlers
        // directly, so no physics or frames are involved. The kind stays set afterwards. Cells
        // that no longer exist are skipped.
        controller->type = as;
        for (int i = 0; i < field.countX(); ++i)
            for (int j = 0; j < field.countZ(); ++j)
                if (FieldCell* cell = field.CellAt(i, j)) cell->OnTriggerEnter(InstrumentCollider());
    }
    // Expects a complete grid: unlike PassOver, it does not allow for a missing cell.
    void Ripen(Field& field) {
        for (int i = 0; i < field.countX(); ++i)
            for (int j = 0; j < field.countZ(); ++j)
                field.CellAt(i, j)->ChangeStateTo(FieldState::ReadyToCutting);
    }
    std::vector<FieldCell*> Piles() const {
        std::vector<FieldCell*> piles;
        // The list may still hold empty references and objects already marked for destruction, so
        // neither is counted as a pile.
        for (const Ref<SceneObject>& o : PlayerData::instance->cutGrass)
            if (o && !o->IsDestroying()) piles.push_back(o->GetComponent<FieldCell>());
        return piles;
    }

    /// Some line at that level holds `part`.
    bool Logged(LogLevel level, std::string_view part) const {
        // The level must match exactly, while the text may be any part of the message.
        for (const LogEntry& e : log.Entries())
            if (e.level == level && e.message.find(part) != std::string::npos) return true;
        return false;
    }
    void Play(double seconds) {
        // Runs whole frames until the time is reached, rounding up: 0.04 s takes 3 frames. Zero
        // seconds runs none.
        for (double t = 0; t < seconds; t += 1.0 / 60) engine.Step(1.0 / 60);
    }

    // The process id keeps test processes that run side by side out of each other's files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("farm_fields_test_" + std::to_string(::getpid()));
    Engine engine;
    LogCapture log;
    FieldsController* controller = nullptr;
    TaskController* tasks = nullptr;
};

}  // namespace farm::test

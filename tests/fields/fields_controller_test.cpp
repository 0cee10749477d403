// The fields controller: grain percentage and the full-harvester message, cargo values, the
// first field's settings, saving the fields, and scene data it refuses.
#include "CaseNames.h"
#include "FieldsFixture.h"
#include "feedback/PopupInfo.h"
#include "fields/FieldsSavePart.h"
#include "fields/TraktorInstrument.h"
#include "state/GameData.h"
#include "state/PlayerCar.h"

namespace farm::test {
namespace {

// Sets up a scene with one field, the harvester as the current vehicle and a bare label in place
// of the tank display, so that tests can set the load directly and read the text shown.
class ControllerTest : public FieldsTest {
protected:
    void SetUp() override {
        Start(SceneData({FieldSpec{}}));
        // The flag has to be set before the manager is told to look up the current vehicle,
        // otherwise car would not be the harvester's record.
        PlayerData::instance->GetCarOfType(CarType::Harvester)->current = true;
        GameManager::instance->SetCurrentPlayerCarInfo();
        car = GameManager::instance->currentPlayerCarInfo();
        ASSERT_NE(car, nullptr);
        label = SceneObject::Create("Label")->AddComponent<Text>();
        controller->harvesterCapacity = label;
    }
    PlayerCar* car = nullptr;
    Text* label = nullptr;
};

struct PercentCase {
    int capacity, maxCapacity;
    const char* shown;
};

class PercentTest : public ControllerTest, public ::testing::WithParamInterface<PercentCase> {};

TEST_P(PercentTest, TheGrainTankShowsWholePercentHalvesToEven) {
    const PercentCase c = GetParam();
    car->SetMaxCapacity(c.maxCapacity);
    car->SetCapacity(c.capacity);
    // Harvesting zero units refreshes the label without changing the load.
    controller->Harvested(Agriculture::Wheat, 0);
    EXPECT_EQ(label->text, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Fields, PercentTest,
                         ::testing::Values(PercentCase{333, 1000, "33%"}, PercentCase{25, 1000, "2%"},
                                           PercentCase{35, 1000, "4%"}, PercentCase{1000, 1000, "100%"},
                                           PercentCase{0, 1000, "0%"}, PercentCase{1, 3, "33%"}));

// Follows the message through its hold: it starts when the load reaches the maximum, stays silent
// for repeated calls, and can start again once the hold has run out.
TEST_F(ControllerTest, AFullHarvesterSaysSoOnceInTenSeconds) {
    controller->ChangeInstrument(TraktorInstrumentType::Harvester);
    controller->currentInstrument = FindObject("Instrument")->GetComponent<TraktorInstrument>();
    car->SetMaxCapacity(1000);
    car->SetCapacity(999);
    int raised = 0;
    Connection watch = controller->FieldChangedByVehicle.Add([&](TraktorInstrumentType) { ++raised; });
    // One unit takes the load from 999 to exactly 1000, so reaching the maximum already counts as
    // full.
    controller->Harvested(Agriculture::Wheat, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(label->text, "100%");
    EXPECT_TRUE(controller->IsRoutineRunning("HoldFullHarvesterMessage"));
    controller->Harvested(Agriculture::Wheat, 0);  // on hold: no second message
    Play(9.0);
    EXPECT_TRUE(controller->IsRoutineRunning("HoldFullHarvesterMessage"));
    // The two checks at 9 and 10.5 seconds bracket the hold of ten.
    Play(1.5);
    EXPECT_FALSE(controller->IsRoutineRunning("HoldFullHarvesterMessage"));
    // The tank is still full, so even a call that adds nothing raises the message again after the
    // hold.
    controller->Harvested(Agriculture::Wheat, 0);
    EXPECT_TRUE(controller->IsRoutineRunning("HoldFullHarvesterMessage"));
    // Above the maximum the record keeps its load.
    controller->Harvested(Agriculture::Wheat, 5);
    EXPECT_EQ(car->Capacity(), 1000);
}

// A maximum of zero would leave the percentage dividing by zero. The call puts 1000 in its place,
// warns, and skips the label that time.
TEST_F(ControllerTest, ANoughtMaximumIsRepairedWithAWarningAndTheLabelLeftAlone) {
    car->SetMaxCapacity(0);
    label->text = "before";
    controller->Harvested(Agriculture::Wheat, 0);
    EXPECT_EQ(car->MaxCapacity(), 1000);
    EXPECT_EQ(label->text, "before");
    EXPECT_TRUE(Logged(LogLevel::Warning, "CurrentTrailerMaxCapacity"));
}

TEST_F(ControllerTest, HarvestedUnitsAreAddedAHundredAtATimeAndShownLikeEveryRefresh) {
    car->SetMaxCapacity(1000);
    car->SetCapacity(200);
    std::vector<TraktorInstrumentType> worked;
    auto heard = controller->FieldChangedByVehicle.Add([&](TraktorInstrumentType t) { worked.push_back(t); });
    // Adds a fixed 100 units: 200 becomes 300 of 1000, or 30%.
    controller->AddHarvestedUnits();
    EXPECT_EQ(label->text, "30%");
    EXPECT_EQ(worked.size(), 1u) << "grain in the tank sets the machine's work animation going";
    // Goes through the other way of refreshing, which must write the same text for the same load.
    controller->Harvested(Agriculture::Wheat, 0);
    EXPECT_EQ(label->text, "30%") << "one form, not two in turn";
}

TEST_F(ControllerTest, HarvestedUnitsFillTheTankToTheBrimAndSaySoButNeverPastIt) {
    controller->currentInstrument = FindObject("Instrument")->GetComponent<TraktorInstrument>();
    car->SetMaxCapacity(1000);
    car->SetCapacity(800);
    // 800 becomes 900, one step short of full, so no message yet. The next call reaches 1000 and
    // starts it, and the third must change nothing.
    controller->AddHarvestedUnits();
    EXPECT_FALSE(controller->IsRoutineRunning("HoldFullHarvesterMessage"));
    controller->AddHarvestedUnits();
    EXPECT_EQ(label->text, "100%");
    EXPECT_TRUE(controller->IsRoutineRunning("HoldFullHarvesterMessage")) << "the full tank is told";
    controller->AddHarvestedUnits();
    EXPECT_EQ(car->Capacity(), 1000);
    EXPECT_EQ(label->text, "100%");
}

// A part load is worth 0.17 a unit with the fraction dropped: 2499 gives 424.83, so 424. A full
// one is worth a flat 500 whatever its size, even 7 of 7. Zero of zero is worth nothing, although
// load and maximum are equal.
TEST(CargoValueTest, AFullContainerIsWorthFiveHundredElseSeventeenHundredths) {
    struct Case {
        int capacity, maxCapacity, value;
    };
    for (Case c : {Case{0, 2500, 0}, Case{2500, 2500, 500}, Case{2499, 2500, 424}, Case{1000, 2500, 170},
                   Case{7, 7, 500}, Case{0, 0, 0}})
        EXPECT_EQ(FieldsController::CargoValue(c.capacity, c.maxCapacity), c.value)
            << c.capacity << " of " << c.maxCapacity;
}

TEST_F(ControllerTest, TheFirstFieldCanBeSetWholeForAMission) {
    controller->SetAllCellsTo(FieldState::ReadyToCutting, Agriculture::Wheat);
    controller->SetFieldRequirement(TraktorInstrumentType::Harvester);
    Field* field = controller->farmFields[0].Get();
    for (int i = 0; i < field->countX(); ++i)
        for (int j = 0; j < field->countZ(); ++j) {
            FieldCell* cell = field->CellAt(i, j);
            EXPECT_EQ(cell->cellInfo.state, FieldState::ReadyToCutting);
            // Compares pointers: the planted seed must be the cell's own wheat object, not merely
            // one like it.
            EXPECT_EQ(cell->plantedSeed, cell->wheatGrass);
        }
    EXPECT_EQ(field->fieldRequiresInstrument, TraktorInstrumentType::Harvester);
}

struct SaveCase {
    const char* name;
    GameRegime regime;
    int level;
    bool saved;
};

class SaveFieldsTest : public FieldsTest, public ::testing::WithParamInterface<SaveCase> {};

// Starts from a single marker record. Where saving applies, it is replaced by one record per field
// in the scene; where it does not, it must be found unchanged.
TEST_P(SaveFieldsTest, TheLiveCellsReachTheRecordsInLevelOneAndTheFreeRegimeOnly) {
    const SaveCase c = GetParam();
    Start(SceneData({FieldSpec{}, FieldSpec{"Second", {30, 0, 0}}}), c.regime, c.level);
    FieldInformation untouched;
    untouched.fieldName = "kept";
    PlayerData::instance->fieldInfos = std::vector<FieldInformation>{untouched};
    Field* field = FieldNamed("TestField");
    field->CellAt(4, 1)->ChangeStateTo(FieldState::ReadyToCutting);
    field->CellAt(0, 3)->SetGrowth(0.5f);
    controller->SaveFields();
    // Refers to the live records, not a copy, so the last comparison also notices whether
    // capturing altered them.
    const auto& infos = *PlayerData::instance->fieldInfos;
    if (!c.saved) {
        ASSERT_EQ(infos.size(), 1u);
        EXPECT_EQ(infos[0].fieldName, "kept");
        return;
    }
    ASSERT_EQ(infos.size(), 2u);
    // The order of the records is not relied on, so the field is found by name.
    const FieldInformation& first = infos[0].fieldName == "TestField" ? infos[0] : infos[1];
    EXPECT_EQ(first.cells(4, 1).state, FieldState::ReadyToCutting);
    // The change of state above also set the scale to full growth, which is saved along with it.
    EXPECT_EQ(first.cells(4, 1).cellScaleY, 1);
    EXPECT_EQ(first.cells(0, 3).cellScaleY, 0.5f);
    // The save part captures the same records, and changes nothing while it does.
    GameData data;
    FieldsSavePart part(*controller);
    part.Capture(data);
    ASSERT_TRUE(data.fields);
    EXPECT_EQ(*data.fields, infos);
}

INSTANTIATE_TEST_SUITE_P(Fields, SaveFieldsTest,
                         ::testing::Values(SaveCase{"Free", GameRegime::Free, 0, true},
                                           SaveCase{"LevelOne", GameRegime::Missions, 1, true},
                                           SaveCase{"LevelTwo", GameRegime::Missions, 2, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// Each record is judged by itself: one without a name is dropped, a negative growth is raised to
// 0, and one for a field that this scene lacks is kept with a warning.
TEST_F(FieldsTest, ASavedRecordDamagedAloneIsMendedOrLeftOutAndTheRestKept) {
    Start(SceneData({FieldSpec{}}));
    FieldInformation good;
    good.fieldName = "TestField";
    good.cells = nrbf::Array2D<FieldCellInformation>(5, 5);
    good.cells(2, 2).cellScaleY = -3;
    // Copied after the damage, so all three records carry the negative growth, and this one
    // differs from the good one in its name alone.
    FieldInformation unnamed = good;
    unnamed.fieldName.clear();
    FieldInformation gone = good;
    gone.fieldName = "GoneField";
    GameData data;
    data.fields = std::vector<FieldInformation>{unnamed, good, gone};
    FieldsSavePart part(*controller);
    part.Restore(data);
    const auto& infos = *PlayerData::instance->fieldInfos;
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].fieldName, "TestField");
    EXPECT_EQ(infos[0].cells(2, 2).cellScaleY, 0);
    EXPECT_EQ(infos[1].fieldName, "GoneField");
    EXPECT_TRUE(Logged(LogLevel::Warning, "GoneField is not in this scene"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "without a field name"));
    // With no field data in the save, restoring clears the records, so those of the previous
    // restore do not linger.
    data.fields.reset();
    part.Restore(data);
    EXPECT_FALSE(PlayerData::instance->fieldInfos);
}

// ---- scene data --------------------------------------------------------------------------------

struct BadSceneCase {
    const char* name;
    const char* expected;  // in the error after the file name
};

class BadSceneTest : public FieldsTest, public ::testing::WithParamInterface<BadSceneCase> {};

// Damages a valid scene in one place for each case, then expects the load to fail with a message
// naming the file, the path of the object and the field at fault.
TEST_P(BadSceneTest, IsRefusedWithTheFileObjectAndField) {
    const std::string which = GetParam().name;
    FieldSpec spec;
    Json scene = SceneData({spec});
    for (Json& o : scene["objects"]) {
        if (o["name"] == "Fields") {
            // The edits go by position and so depend on the order in which SceneData writes
            // things: the first child is the field, its component 0 is the box and component 1 the
            // Field.
            Json& field = o["children"][0];
            if (which == "ZeroStep") field["components"][1]["fieldInfo"]["cellStep"] = 0;
            if (which == "NegativeStep") field["components"][1]["fieldInfo"]["cellStep"] = -2;
            if (which == "NoBox") field["components"].erase(0);
        }
        if (o["name"] == "FieldsController" && which == "NoInstruments")
            o["components"][0]["instrumentTransforms"] = Json::array();
    }
    const std::string path = Write(scene, "bad.json");
    std::string error;
    EXPECT_FALSE(engine.LoadSceneNow(path, &error));
    EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
    // Searches for part of the message, so a case may give just its beginning, as NegativeStep
    // does.
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, BadSceneTest,
    ::testing::Values(
        BadSceneCase{"ZeroStep", "/Fields/TestField: Field.fieldInfo.cellStep: must be greater than 0"},
        BadSceneCase{"NegativeStep", "/Fields/TestField: Field.fieldInfo.cellStep"},
        BadSceneCase{"NoBox", "/Fields/TestField: Field.boxCollider: a field needs a BoxCollider"},
        BadSceneCase{"NoInstruments", "/FieldsController: FieldsController.instrumentTransforms"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace farm::test

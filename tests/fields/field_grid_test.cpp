// The grid of a field: its geometry, cutting and the harvest count, piles and bales, growth by
// regime, and restoring a saved grid.
#include <cmath>

#include "CaseNames.h"
#include "FieldsFixture.h"
#include "fields/Harvester.h"
#include "platform/terrain/Terrain.h"

namespace farm::test {
namespace {

// A step is 2 units and the rest is dropped: 5.9 / 2 gives 2 columns and 4 / 2 gives 2 rows. The
// grid starts at the box's low corner, 10 - 2.95 = 7.05 in x and 18 in z, so the columns are at
// 7.05 and 9.05 and the leftover 1.9 lies at the far side. An index past the grid gives nullptr.
TEST_F(FieldsTest, CellsSitOnTheCornerOfTheirSquaresAndFullStepsOnly) {
    FieldSpec spec;
    spec.position = {10, 0, 20};
    spec.boxSize = {5.9f, 4, 4};
    Start(SceneData({spec}));
    Field* field = FieldNamed("TestField");
    ASSERT_EQ(field->countX(), 2);
    ASSERT_EQ(field->countZ(), 2);
    EXPECT_EQ(field->GrownCells(), 4);
    const Vector3 corner{10 - 2.95f, 0, 20 - 2};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            FieldCell* cell = field->CellAt(i, j);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->sceneObject()->name(), "cell " + std::to_string(i) + " " + std::to_string(j));
            const Vector3 p = cell->transform()->position();
            EXPECT_NEAR(p.x, corner.x + 2.0f * float(i), 1e-4);
            EXPECT_NEAR(p.z, corner.z + 2.0f * float(j), 1e-4);
            EXPECT_EQ(cell->fieldRef.Get(), field);
        }
    EXPECT_EQ(field->CellAt(2, 0), nullptr);
}

// The step of 2 is taken along the field's own right axis and compared in x and z alone, since the
// height comes from the terrain. At 30 degrees that step has a z part of 2 * 0.5 = 1, which proves
// that the field really was turned.
TEST_F(FieldsTest, ATurnedFieldOnASlopeLaysItsCellsAlongItsAxesAndOnTheGround) {
    FieldSpec spec;
    spec.yaw = 30;
    spec.boxSize = {20, 4, 8};
    Start(SceneData({spec}, 0.5f));
    Field* field = FieldNamed("TestField");
    Terrain* terrain = controller->terrain.Get();
    ASSERT_NE(terrain, nullptr);
    const Vector3 origin = field->CellAt(0, 0)->transform()->position();
    const Vector3 along = field->CellAt(1, 0)->transform()->position() - origin;
    const Vector3 right = field->transform()->right() * 2.0f;
    EXPECT_NEAR(along.x, right.x, 1e-3);
    EXPECT_NEAR(along.z, right.z, 1e-3);
    EXPECT_NEAR(std::abs(right.z), 2 * std::sin(glm::radians(30.0f)), 1e-3);
    // The two extremes start far outside the possible heights, so the first cell replaces both.
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < field->countX(); ++i)
        for (int j = 0; j < field->countZ(); ++j) {
            const Vector3 p = field->CellAt(i, j)->transform()->position();
            EXPECT_NEAR(p.y, terrain->GetPosition().y + terrain->SampleHeight(p), 1e-4);
            lowest = std::min(lowest, p.y), highest = std::max(highest, p.y);
        }
    EXPECT_GT(highest - lowest, 0.5f);  // the ground really slopes under it
}

// One side shorter than a step is enough to leave the field empty: 1.5 / 2 gives no columns
// although 10 / 2 gives 5 rows. The required instrument must be set all the same.
TEST_F(FieldsTest, ABoxSmallerThanOneStepHasNoCellsAndStillAsksForAnAdvert) {
    FieldSpec spec;
    spec.boxSize = {1.5f, 4, 10};
    Start(SceneData({spec}));
    Field* field = FieldNamed("TestField");
    EXPECT_EQ(field->countX() * field->countZ(), 0);
    EXPECT_EQ(field->GrownCells(), 0);
    EXPECT_EQ(field->fieldRequiresInstrument, TraktorInstrumentType::TukMaker);
}

// The grid's size in cells and the number of the cut at which the harvest is counted.
struct PassCase {
    int countX, countZ;
    int harvestedAtCut;  // 0: never
};

class FullPassTest : public FieldsTest, public ::testing::WithParamInterface<PassCase> {};

// The box is sized at two units per cell, so the grid has exactly the wanted counts. One pile
// falls per ten cuts and one more at the last cell: 600 cells give 61 piles, 250 give 26 and 99
// give 10.
TEST_P(FullPassTest, PilesEveryTenthCutTwoAtTheEndAndTheHarvestOnceAtEightyPercent) {
    const PassCase c = GetParam();
    FieldSpec spec;
    spec.boxSize = {float(c.countX) * 2, 4, float(c.countZ) * 2};
    Start(SceneData({spec}), GameRegime::Missions, 3);
    Field* field = FieldNamed("TestField");
    const int cells = c.countX * c.countZ;
    ASSERT_EQ(field->GrownCells(), cells);
    Ripen(*field);
    int harvestedAt = 0, cut = 0;
    controller->type = TraktorInstrumentType::Harvester;
    for (int i = 0; i < field->countX(); ++i)
        for (int j = 0; j < field->countZ(); ++j) {
            field->CellAt(i, j)->OnTriggerEnter(InstrumentCollider());
            ++cut;
            // Remembers the first cut after which the task counter stood at 1; the check after the
            // loop makes sure that it did not rise again.
            if (tasks->Harvested() == 1 && harvestedAt == 0) harvestedAt = cut;
        }
    EXPECT_EQ(tasks->Harvested(), c.harvestedAtCut ? 1 : 0);
    EXPECT_EQ(harvestedAt, c.harvestedAtCut);
    // The counter starts over once the last cell has been cut, so a finished field reads 0 and not
    // its number of cells.
    EXPECT_EQ(field->CutCells(), 0);
    EXPECT_EQ(int(Piles().size()), cells / 10 + 1);
    for (FieldCell* pile : Piles()) {
        EXPECT_EQ(pile->cellInfo.state, FieldState::ReadyToTukMake);
        EXPECT_EQ(pile->sceneObject()->name(), "cell_for_harvesting ");
    }
    // Missions: a cut cell stays flat and cut.
    EXPECT_EQ(field->CellAt(0, 0)->cellInfo.state, FieldState::none);
    EXPECT_EQ(field->CellAt(0, 0)->Growth(), 0);
}

// The figures fit 80 cuts for each whole hundred of cells, not 80 percent of the exact number: 600
// gives 480, 250 counts as 200 and gives 160, and 99 has no whole hundred, so its harvest is never
// counted.
INSTANTIATE_TEST_SUITE_P(Fields, FullPassTest,
                         ::testing::Values(PassCase{30, 20, 480}, PassCase{25, 10, 160}, PassCase{11, 9, 0}));

// Three passes that must cut nothing: the harvester over growing cells, the baler over a ripe one,
// and the harvester over one with no state. The cell has to be ripe and the instrument has to be
// the harvester.
TEST_F(FieldsTest, OnlyRipeCellsAreCutAndOnlyByTheHarvester) {
    Start(SceneData({FieldSpec{}}), GameRegime::Missions, 3);
    Field* field = FieldNamed("TestField");
    FieldCell* cell = field->CellAt(1, 1);
    PassOver(*field, TraktorInstrumentType::Harvester);  // growing: nothing
    EXPECT_EQ(field->CutCells(), 0);
    cell->ChangeStateTo(FieldState::ReadyToCutting);
    PassOver(*field, TraktorInstrumentType::TukMaker);  // ripe, but the baler
    EXPECT_EQ(cell->cellInfo.state, FieldState::ReadyToCutting);
    // Written straight into the record, so the cell loses its ripe state without the other effects
    // of ChangeStateTo.
    cell->cellInfo.state = FieldState::none;
    PassOver(*field, TraktorInstrumentType::Harvester);
    EXPECT_EQ(field->CutCells(), 0);
}

// Fifteen gathered piles make three bales, but the task counter moves at piles 5 and 10 and stays
// at 2 for the third bale. The sixteenth pile is kept for the check with the harvester at the end.
TEST_F(FieldsTest, BalesAtEveryFifthPileCountedAtTheFifthAndTenthOnly) {
    Start(SceneData({FieldSpec{}}), GameRegime::Missions, 3);
    Field* field = FieldNamed("TestField");
    for (int k = 0; k < 16; ++k) field->MakeCellForTukMaker();
    ASSERT_EQ(Piles().size(), 16u);
    controller->type = TraktorInstrumentType::TukMaker;
    // Index k holds the count expected after pile k + 1, so the first 1 at index 4 belongs to the
    // fifth pile.
    const int tukedAfter[] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2};
    for (int k = 0; k < 15; ++k) {
        // The list is fetched again each time, because the pile gathered in the previous round has
        // left it.
        FieldCell* pile = Piles().front();
        pile->OnTriggerEnter(InstrumentCollider());
        EXPECT_EQ(tasks->Tuked(), tukedAfter[k]) << "after pile " << k + 1;
        // Only the gathered pile leaves the saved list; the others still lie there.
        EXPECT_EQ(int(Piles().size()), 16 - k - 1);
    }
    EXPECT_EQ(field->Tuks(), 3);
    EXPECT_EQ(field->HarvestedCells(), 15);
    EXPECT_EQ(PlayerData::instance->hay.size(), 3u);
    for (const Ref<SceneObject>& bale : PlayerData::instance->hay) EXPECT_EQ(bale->name(), "tuk ");
    // A ripe cell means nothing to the baler, a pile nothing to the harvester.
    controller->type = TraktorInstrumentType::Harvester;
    // The last pile is still listed afterwards: the harvester did not gather it.
    Piles().front()->OnTriggerEnter(InstrumentCollider());
    EXPECT_EQ(Piles().size(), 1u);
}

// The pile takes x and z from the harvester's output point but its height from the ground below.
// The slope puts that ground above 0, so a pile left at height 0 would fail the last check.
TEST_F(FieldsTest, PilesAndBalesDropAtTheMachinesOutputPointsOnTheGround) {
    Start(SceneData({FieldSpec{}}, 0.5f));
    Field* field = FieldNamed("TestField");
    field->MakeCellForTukMaker();
    const Vector3 p = Piles().front()->transform()->position();
    const Vector3 out = Harvester::instance->ass->position();
    EXPECT_NEAR(p.x, out.x, 1e-4);
    EXPECT_NEAR(p.z, out.z, 1e-4);
    EXPECT_NEAR(p.y, Field::GroundHeight(p), 1e-4);
    EXPECT_GT(p.y, 0.01f);
}

TEST_F(FieldsTest, APileShowsItsCutGrassAloneWhateverTheFieldsCellShows) {
    // The pile is a copy of the field's cell: bare soil on a growing field, standing wheat on a ripe one.
    for (const char* cellTemplate : {"FieldCell", "RipeFieldCell"}) {
        SCOPED_TRACE(cellTemplate);
        Json scene = SceneData({FieldSpec{}});
        // The cell template is replaced in the JSON before the scene starts, since the field
        // builds its cells from it. The indices follow the fixture's layout: the first child of
        // "Fields" and its second component.
        for (Json& o : scene["objects"])
            if (o["name"] == "Fields")
                o["children"][0]["components"][1]["cellPrefab"] = {{"template", cellTemplate}};
        Start(scene, GameRegime::Missions, 24);
        FieldNamed("TestField")->MakeCellForTukMaker();
        FieldCell* pile = Piles().back();
        EXPECT_TRUE(pile->cutGrass->activeSelf());
        // A look that the template does not have is a null reference and counts as hidden, so both
        // templates go through the same check.
        for (const Ref<SceneObject>& look : {pile->wheatGrass, pile->stubble, pile->soil})
            EXPECT_FALSE(look && look->activeSelf()) << (look ? look->name() : "");
    }
}

struct GrowthCase {
    const char* name;
    GameRegime regime;
    int level;
    int firstRun;
    int passesToRipe;   // passes before the one that finds it ripe; -1: no growth
    int firstRunAfter;  // a mission's ripening keeps the free ride's first, quick growth
};

class GrowthTest : public FieldsTest, public ::testing::WithParamInterface<GrowthCase> {};

// A cell turns ripe in the pass that finds it at full height, not in the pass that brings it
// there. The loop therefore ends with height 1 but the state still growing, and one more GrowOnce
// changes it.
TEST_P(GrowthTest, PlantsRipenAtTheStepOfTheirRegime) {
    const GrowthCase c = GetParam();
    Preferences::SetInt("firstRun", c.firstRun);
    Start(SceneData({FieldSpec{}}), c.regime, c.level);
    Field* field = FieldNamed("TestField");
    FieldCell* cell = field->CellAt(0, 0);
    // Ten seconds would hold several passes of the growth routine, so a height still at 0 shows
    // that this level does not grow its plants.
    if (c.passesToRipe < 0) {
        Play(10.0);
        EXPECT_EQ(cell->Growth(), 0);
        EXPECT_EQ(cell->cellInfo.state, FieldState::PlantGrow);
        return;
    }
    // That first pass has already added one step; without the reset the plant would ripen a pass
    // too early for the numbers in the table.
    cell->SetGrowth(0);  // the first pass ran when the field started
    for (int pass = 0; pass < c.passesToRipe; ++pass) {
        EXPECT_EQ(cell->cellInfo.state, FieldState::PlantGrow) << "pass " << pass;
        field->GrowOnce();
    }
    EXPECT_GE(cell->Growth(), 1);
    field->GrowOnce();
    EXPECT_EQ(cell->cellInfo.state, FieldState::ReadyToCutting);
    EXPECT_EQ(Preferences::GetInt("firstRun", 1), c.firstRunAfter);
}

// The quick step is 0.2, so 5 passes reach 1. The later step is 0.007: 142 passes give 0.994 and
// the 143rd gives 1.001. Ripening in the first free ride changes firstRun from 1 to 0, while level
// one leaves it as it was.
INSTANTIATE_TEST_SUITE_P(
    Fields, GrowthTest,
    ::testing::Values(GrowthCase{"LevelOne", GameRegime::Missions, 1, 1, 5, 1},
                      GrowthCase{"LevelOneAfterFirstRun", GameRegime::Missions, 1, 0, 5, 0},
                      GrowthCase{"FreeFirstRun", GameRegime::Free, 0, 1, 5, 0},
                      GrowthCase{"FreeLater", GameRegime::Free, 0, 0, 143, 0},
                      GrowthCase{"LevelThreeDoesNotGrow", GameRegime::Missions, 3, 1, -1, 1}),
    [](const auto& p) { return std::string(p.param.name); });

// The start adds 0.2 at once. After 119 frames, 1.98 s, nothing more has been added; three frames
// later, at 2.03 s, the second pass has brought it to 0.4. The cell's saved height has to follow
// the shown one.
TEST_F(FieldsTest, TheGrowthRoutinePassesEveryTwoSecondsOfGameTime) {
    Preferences::SetInt("firstRun", 1);
    Start(SceneData({FieldSpec{}}), GameRegime::Free);
    FieldCell* cell = FieldNamed("TestField")->CellAt(0, 0);
    EXPECT_NEAR(cell->Growth(), 0.2f, 1e-5);  // the first pass at once
    for (int k = 0; k < 119; ++k) engine.Step(1.0 / 60);
    EXPECT_NEAR(cell->Growth(), 0.2f, 1e-5);
    for (int k = 0; k < 3; ++k) engine.Step(1.0 / 60);
    EXPECT_NEAR(cell->Growth(), 0.4f, 1e-5);
    EXPECT_NEAR(cell->cellInfo.cellScaleY, 0.4f, 1e-5);
}

// Both regimes show stubble and hide the ripe look after a cut. They differ in the growing look:
// in the free ride it is switched on because the plant starts again, while in a mission the cell
// stays bare.
TEST_F(FieldsTest, ACutCellShowsItsStubbleAndNoFlattenedPlant) {
    struct Case {
        GameRegime regime;
        bool growingLookAfterCut;  // regrowing from under the soil
    };
    for (const Case c : {Case{GameRegime::Missions, false}, Case{GameRegime::Free, true}}) {
        SCOPED_TRACE(c.regime == GameRegime::Free ? "free" : "missions");
        Start(SceneData({FieldSpec{}}), c.regime, 3);
        FieldCell* cell = FieldNamed("TestField")->CellAt(1, 2);
        cell->ChangeStateTo(FieldState::ReadyToCutting);
        EXPECT_TRUE(cell->ripeLook->activeSelf());
        EXPECT_FALSE(cell->stubble->activeSelf());
        controller->type = TraktorInstrumentType::Harvester;
        cell->OnTriggerEnter(InstrumentCollider());
        EXPECT_TRUE(cell->stubble->activeSelf());
        EXPECT_FALSE(cell->ripeLook->activeSelf());
        EXPECT_EQ(cell->growingLook->activeSelf(), c.growingLookAfterCut);
    }
}

// Setting the state to none for the whole field depends on what each cell held. One without a ripe
// plant shows stubble, and the cell ripened here keeps its wheat and must not show both.
TEST_F(FieldsTest, AFieldSetToNothingLeftToDoShowsStubbleWhereNoPlantStands) {
    Start(SceneData({FieldSpec{}}), GameRegime::Missions, 23);  // a field mown before the level
    Field* field = FieldNamed("TestField");
    FieldCell* standing = field->CellAt(0, 1);
    standing->ChangeStateTo(FieldState::ReadyToCutting);
    controller->SetAllCellsTo(FieldState::none, Agriculture::Wheat);
    EXPECT_TRUE(field->CellAt(2, 2)->stubble->activeSelf());
    EXPECT_FALSE(standing->stubble->activeSelf());  // ripe wheat still stands on it
}

// The cut cell returns to the growing state at height 0 and not to none as in a mission. With
// firstRun at 0 the next pass adds the slow step, so exactly 0.007 is expected.
TEST_F(FieldsTest, InTheFreeRegimeACutPlantRegrowsFromTheGround) {
    Preferences::SetInt("firstRun", 0);
    Start(SceneData({FieldSpec{}}), GameRegime::Free);
    Field* field = FieldNamed("TestField");
    FieldCell* cell = field->CellAt(2, 3);
    cell->ChangeStateTo(FieldState::ReadyToCutting);
    controller->type = TraktorInstrumentType::Harvester;
    cell->OnTriggerEnter(InstrumentCollider());
    EXPECT_EQ(cell->cellInfo.state, FieldState::PlantGrow);
    EXPECT_EQ(cell->Growth(), 0);
    field->GrowOnce();
    EXPECT_NEAR(cell->Growth(), 0.007f, 1e-6);
}

// firstRun at 0 gives the slow step, so the newly sown plant is still low enough to show the soil
// after the first pass.
TEST_F(FieldsTest, ACellShowsItsSoilOnlyWhileThePlantIsTooLowToCoverIt) {
    Preferences::SetInt("firstRun", 0);
    Start(SceneData({FieldSpec{}}), GameRegime::Free);
    FieldCell* cell = FieldNamed("TestField")->CellAt(2, 3);
    SceneObject* soil = cell->soil.Get();
    ASSERT_TRUE(soil) << "the game's cell names its soil";
    EXPECT_TRUE(soil->activeSelf()) << "sown";
    // The heights go up and down again, so the soil has to come back as well as disappear. The
    // values place the limit between 0.09 and 0.5.
    for (const auto& [growth, shown] :
         {std::pair{0.05f, true}, {0.5f, false}, {0.09f, true}, {1.0f, false}}) {
        cell->SetGrowth(growth);
        EXPECT_EQ(soil->activeSelf(), shown) << growth;
    }
    cell->ChangeStateTo(FieldState::ReadyToCutting);
    controller->type = TraktorInstrumentType::Harvester;
    cell->OnTriggerEnter(InstrumentCollider());
    EXPECT_TRUE(soil->activeSelf()) << "cut";
}

// ---- restoring ---------------------------------------------------------------------------------

FieldInformation SavedRecord(const std::string& name, size_t x, size_t z) {
    // The name is what ties a record to its field. The 99 bales are a marker: a field that took
    // over the saved counter would show it, where the restoring test expects 0.
    FieldInformation saved;
    saved.fieldName = name;
    saved.cells = nrbf::Array2D<FieldCellInformation>(x, z);
    saved.tuks = 99;
    return saved;
}

// The field starts in the step after the record is set, so it restores the grid and then runs its
// first growth pass. The cell saved at 0.4 therefore reads 0.6, while the ripe one stays at 1.
TEST_F(FieldsTest, ARestoredGridShowsEachCellAsSavedButKeepsTheSceneCounters) {
    FieldSpec spec;  // 5 x 5
    PlayerData::SetGameRegime(GameRegime::Free);
    Json scene = SceneData({spec});
    // The saved record is there before the field starts, as a load from the menu leaves it.
    std::string error;
    ASSERT_TRUE(engine.LoadSceneNow(Write(scene), &error)) << error;
    FieldInformation saved = SavedRecord("TestField", 5, 5);
    saved.cells(1, 2) = {FieldState::PlantGrow, Agriculture::Wheat, 0.4f};
    saved.cells(3, 0) = {FieldState::ReadyToCutting, Agriculture::Wheat, 1};
    PlayerData::instance->fieldInfos = std::vector<FieldInformation>{saved};
    engine.Step(1.0 / 60);
    Field* field = FieldNamed("TestField");
    EXPECT_TRUE(log.Contains("SetUpField"));
    EXPECT_NEAR(field->CellAt(1, 2)->Growth(), 0.4f + 0.2f, 1e-5);  // and the first pass grew it
    EXPECT_EQ(field->CellAt(3, 0)->cellInfo.state, FieldState::ReadyToCutting);
    EXPECT_EQ(field->CellAt(3, 0)->Growth(), 1);
    EXPECT_EQ(field->Tuks(), 0);
}

// The saved grid's size, to be laid over a field of 5 by 5 cells.
struct SizeCase {
    size_t savedX, savedZ;
};

class RestoreSizeTest : public FieldsTest, public ::testing::WithParamInterface<SizeCase> {};

// Saved cells are matched by index from the corner (0, 0). A saved 3 by 7 grid covers 3 by 5
// cells, so 15 are restored ripe and the other 10 start growing; the saved columns or rows beyond
// the field are ignored.
TEST_P(RestoreSizeTest, AGridOfAnotherSizeIsRestoredWhereItOverlapsAndBuiltFreshElsewhere) {
    const SizeCase c = GetParam();
    PlayerData::SetGameRegime(GameRegime::Free);
    std::string error;
    ASSERT_TRUE(engine.LoadSceneNow(Write(SceneData({FieldSpec{}})), &error)) << error;
    FieldInformation saved = SavedRecord("TestField", c.savedX, c.savedZ);
    for (size_t i = 0; i < c.savedX; ++i)
        for (size_t j = 0; j < c.savedZ; ++j)
            saved.cells(i, j) = {FieldState::ReadyToCutting, Agriculture::Wheat, 1};
    PlayerData::instance->fieldInfos = std::vector<FieldInformation>{saved};
    engine.Step(1.0 / 60);
    Field* field = FieldNamed("TestField");
    ASSERT_EQ(field->countX(), 5);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            const bool overlap = size_t(i) < c.savedX && size_t(j) < c.savedZ;
            EXPECT_EQ(field->CellAt(i, j)->cellInfo.state,
                      overlap ? FieldState::ReadyToCutting : FieldState::PlantGrow)
                << i << " " << j;
        }
    // The warning is expected for each size that differs, even 9 by 9, where the overlap covers
    // the whole field and no cell starts afresh.
    EXPECT_TRUE(Logged(LogLevel::Warning, "the cells outside the overlap start afresh"));
}

INSTANTIATE_TEST_SUITE_P(Fields, RestoreSizeTest,
                         ::testing::Values(SizeCase{3, 7}, SizeCase{8, 2}, SizeCase{9, 9}, SizeCase{1, 1}));

// A height that is not a number fails every ordered comparison, so a plain range check would let
// it through. It has to count as 0, and the first pass then makes it 0.2. The 7 is brought down to
// full height, so that same pass finds the plant ripe.
TEST_F(FieldsTest, SavedHeightsThatAreNoNumberAreShownAsBareGround) {
    PlayerData::SetGameRegime(GameRegime::Free);
    std::string error;
    ASSERT_TRUE(engine.LoadSceneNow(Write(SceneData({FieldSpec{}})), &error)) << error;
    FieldInformation saved = SavedRecord("TestField", 5, 5);
    saved.cells(0, 0).cellScaleY = std::nanf("");
    saved.cells(0, 1).cellScaleY = 7;
    PlayerData::instance->fieldInfos = std::vector<FieldInformation>{saved};
    engine.Step(1.0 / 60);
    Field* field = FieldNamed("TestField");
    EXPECT_NEAR(field->CellAt(0, 0)->Growth(), 0.2f, 1e-5);
    EXPECT_EQ(field->CellAt(0, 1)->cellInfo.state, FieldState::ReadyToCutting);
    EXPECT_TRUE(Logged(LogLevel::Warning, "brought back into that range"));
}

// The record is set up as in the free ride, but the field must be built new. Cell (0, 0) is saved
// ripe, and a single pass cannot ripen a new plant, so the growing state proves that the record
// was not used.
TEST_F(FieldsTest, InTheMissionsRegimeTheSavedGridIsNotRestored) {
    std::string error;
    PlayerData::SetGameRegime(GameRegime::Missions);
    PlayerData::missionLevel = 1;
    ASSERT_TRUE(engine.LoadSceneNow(Write(SceneData({FieldSpec{}})), &error)) << error;
    FieldInformation saved = SavedRecord("TestField", 5, 5);
    saved.cells(0, 0) = {FieldState::ReadyToCutting, Agriculture::Wheat, 1};
    PlayerData::instance->fieldInfos = std::vector<FieldInformation>{saved};
    engine.Step(1.0 / 60);
    EXPECT_TRUE(log.Contains("BuildUpField"));
    EXPECT_EQ(FieldNamed("TestField")->CellAt(0, 0)->cellInfo.state, FieldState::PlantGrow);
}

}  // namespace
}  // namespace farm::test

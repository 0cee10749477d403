// The C++ half of the save-file interop test: the game loads a save .NET wrote (SaveInterop.cs,
// Samples.Played) in a Free game scene, must restore every value and the loose objects, then
// saves it again for .NET to check.
//   state_interop_restore IN_FILE OUT_FILE

#include <filesystem>
#include <string>

#include "StateFixture.h"
#include "platform/core/Instantiate.h"
#include "platform/core/TemplateLibrary.h"
#include "state/VehiclePlacementsPart.h"

namespace farm::test {
namespace {

// Set by main before the tests run, and read by the test as the save to load and the place to
// leave the new one.
std::string g_inFile, g_outFile;

// ---- the sample .NET wrote, mirrored from SaveInterop.cs ----------------------------------------

Vector3 Place(int i) {
    // Each axis has its own start and step, so swapped axes or a wrong index show up. Place(2) is
    // (0, 1.5, 35) and Place(20) is (63, 6, -10).
    return {3.5f * static_cast<float>(i) - 7, 0.25f * static_cast<float>(i) + 1,
            40 - 2.5f * static_cast<float>(i)};
}

// Five unit rotations used in turn, so large indices work too: Turn(21) is the second entry and
// Turn(34) the last. The components must be given in glm's order, or the same numbers mean other
// rotations.
Quaternion Turn(int i) {
    static const Quaternion turns[] = {{1, 0, 0, 0},
                                       {0.8f, 0, 0.6f, 0},
                                       {0, 0, 1, 0},
                                       {0.5f, 0.5f, 0.5f, 0.5f},
                                       {0.6f, 0, -0.8f, 0}};  // glm order: w, x, y, z
    return turns[i % 5];
}

// Four cars whose numbers follow from their index, so a value that lands in the wrong car or field
// is noticed. Car 1 is the current one and has the larger capacity limit; car 2 is the one not
// bought.
nrbf::Array<PlayerCar> PlayedCars() {
    nrbf::Array<PlayerCar> cars;
    for (int i = 0; i < 4; ++i) {
        PlayerCar car;
        // Relies on the numeric order of CarType, values 0 to 3, which has to agree with the
        // numbers in the save.
        car.type = static_cast<CarType>(i);
        car.engineUpgrade = 2 + i;
        car.brakeUpgrade = 5 - i;
        car.steerUpgrade = 3 * i + 1;
        car.tankVolume = 10.5f + 20.0f * static_cast<float>(i);
        car.MAXTANKVOLUME = 100.0f + 10.0f * static_cast<float>(i);
        car.durability = 99.5f - 11.0f * static_cast<float>(i);
        car.MAXDURABILITY = 100;
        // Written straight to the field, past the limit check in SetCapacity, because the record
        // has to mirror the file as it is.
        car._capacity = 5 * i;
        car._maxCapacity = i == 1 ? 1000 : 40;
        car.price = 1500 * i;
        car.bought = i != 2;
        car.current = i == 1;
        cars.push_back(car);
    }
    return cars;
}

// The mixer comes first, the reverse of a new game's list, so trailers left at their defaults
// cannot pass for loaded ones.
nrbf::Array<PlayerTrailer> PlayedTrailers() {
    PlayerTrailer mixer(TraktorInstrumentType::Mixer, 2500, true, 40, 100);
    mixer.current = true;
    return {mixer, PlayerTrailer(TraktorInstrumentType::PricepContainer, 800, false, 1, 1000)};
}

// Builds a field whose counters are shifted by the seed, so two fields differ in more than their
// names. With 2 rows, 6 columns and seed 1, the cell at row 1, column 2 gets state (6 + 2 + 1) % 4
// = 1 and scale 0.25 + 1 = 1.25, and grownCells is 12 - 1 = 11.
FieldInformation Field(std::string name, std::size_t rows, std::size_t columns, int seed, bool bought,
                       float cellStep) {
    FieldInformation field;
    field.fieldName = std::move(name);
    // Both grids used below have 12 cells but different sides, 3 by 4 and 2 by 6, so a mix-up of
    // rows and columns does not go unseen.
    field.cells = nrbf::Array2D<FieldCellInformation>(rows, columns);
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns; ++c) {
            field.cells(r, c).state =
                static_cast<FieldState>((r * columns + c + static_cast<std::size_t>(seed)) % 4);
            field.cells(r, c).cellScaleY = 0.125f * static_cast<float>(r + 1) + 0.5f * static_cast<float>(c);
        }
    }
    field.bought = bought;
    field.cutCells = 10 + seed;
    field.grownCells = static_cast<int>(rows * columns) - seed;
    field.harvestedCells = 3 + seed;
    field.tuks = seed;
    field.CellsForTukemaker = 7 + seed;
    field.HarvestedByTukemaker = 2 * seed + 1;
    field.cellStep = cellStep;
    return field;
}

// ---- the test -------------------------------------------------------------------------------------

class DotnetSaveTest : public StateTest {
protected:
    /// A copy of a template of that name and tag, kept in the engine's template library.
    SceneObject* Template(const std::string& name, const std::string& tag) {
        // Created outside the scene and moved into the library, which owns it from then on; the
        // caller gets a plain pointer.
        auto root = SceneObject::CreateDetached(name);
        root->SetTag(tag);
        return engine.templates().Add(name, std::move(root));
    }

    // Places and turns are separate lists of sample indices because an object's two indices may
    // differ: the first feed package stands at place 30 with turn 33. Both lists must be equally
    // long; the code compares only the places with the copies.
    static void ExpectCopies(const std::vector<Ref<SceneObject>>& copies, const std::vector<int>& places,
                             const std::vector<int>& turns, const std::string& tag) {
        // Guards the indexing below. In a helper an ASSERT returns from the helper alone, so the
        // calling test goes on to its next check.
        ASSERT_EQ(copies.size(), places.size()) << tag;
        for (std::size_t i = 0; i < copies.size(); ++i) {
            ASSERT_TRUE(copies[i]) << tag << " " << i;
            EXPECT_EQ(copies[i]->tag(), tag);
            EXPECT_TRUE(math::NearlyEqual(copies[i]->transform()->position(), Place(places[i])))
                << tag << " " << i;
            EXPECT_TRUE(math::SameRotation(copies[i]->transform()->rotation(), Turn(turns[i])))
                << tag << " " << i;
        }
    }
};

TEST_F(DotnetSaveTest, LoadDataRestoresEverySavedValueInAFreeGame) {
    // The file has to lie in the data folder before LoadData reads it. copy_file without options
    // throws if the target exists, so this also relies on the folder starting without a save.
    std::filesystem::copy_file(g_inFile, SavePath());
    // Gold comes from the preferences and not from the save file, so it is stored apart, before
    // the scene creates the PlayerData.
    Preferences::SetInt("GoldCurrent", 4321);
    // The regime and the scene's name "game" together make this a free game scene, the condition
    // under which the two parts plugged in below are restored.
    PlayerData::SetGameRegime(GameRegime::Free);
    PlayerData::missionLevel = 7;  // the level the menu started; the file's 9 must not replace it
    EnterScene("game");
    PlayerData* pd = PlayerData::instance;
    ASSERT_NE(pd, nullptr);

    // What the game controller and the dairy chain give the save once they are in the scene.
    std::vector<Transform*> views;
    for (int i = 0; i < 4; ++i)
        views.push_back(SceneObject::Create("vehicle " + std::to_string(i))->transform());
    SceneObject* hay = Template("HayBale", "hay");
    SceneObject* cutGrass = Template("CutGrass", "cutGrass");
    SceneObject* feed = Template("FeedPackage", "feedPackage");
    std::vector<SceneObject*> placedCutGrass;
    VehiclePlacementsPart vehicles;
    for (Transform* view : views) vehicles.views.emplace_back(view);
    // Plugged in before LoadData so that the load finds the part. The plug is declared after the
    // part and is therefore destroyed before it.
    const SavePlug vehiclesPlug =
        SaveParts::Plug(SaveSlot::VehiclePlacements, vehicles, RestoredIn::FreeGameScene);
    pd->looseObjectsPart.hayTemplate = hay;
    pd->looseObjectsPart.cutGrassTemplate = cutGrass;
    pd->looseObjectsPart.feedTemplate = feed;
    pd->looseObjectsPart.placeCutGrass = [&](SceneObject& copy) { placedCutGrass.push_back(&copy); };
    // A dairy that keeps what it was given and saves it again.
    struct KeptDairy final : SavePart {
        std::optional<GameData> kept;
        void Restore(const GameData& data) override { kept = data; }
        // Copies back just the dairy's own values. Returning the whole kept record would hide a
        // car or field that the game itself had lost between load and save.
        void Capture(GameData& data) const override {
            if (!kept) return;
            data.kuhnLevelFilling = kept->kuhnLevelFilling, data.kuhnFeedCount = kept->kuhnFeedCount;
            data.kuhnHayCount = kept->kuhnHayCount, data.kuhnCount = kept->kuhnCount;
            data.full = kept->full, data.filling = kept->filling, data.feederFull = kept->feederFull;
            data.feederLevelFilling = kept->feederLevelFilling, data.feederFilling = kept->feederFilling;
            data.milkStationFull = kept->milkStationFull, data.milkStationFilling = kept->milkStationFilling;
            data.milkStationLevelFilling = kept->milkStationLevelFilling;
            data.milkTruckFull = kept->milkTruckFull,
            data.milkTruckLevelFilling = kept->milkTruckLevelFilling;
        }
    } dairyPart;
    const SavePlug dairyPlug = SaveParts::Plug(SaveSlot::Dairy, dairyPart, RestoredIn::FreeGameScene);
    // A reference, so it shows what Restore stores during the load further down.
    const std::optional<GameData>& dairy = dairyPart.kept;
    int goldEvents = 0, fuelEvents = 0, durabilityEvents = 0;
    Connections held;
    // The counters are connected before the load, which must raise the fuel and durability events
    // once each and the gold event not at all.
    held += PlayerData::GoldChanged.Add([&] { ++goldEvents; });
    held += PlayerData::FuelChanged.Add([&] { ++fuelEvents; });
    held += PlayerData::DurabilityChanged.Add([&] { ++durabilityEvents; });

    pd->LoadData();  // as the game controller does on its first frame
    for (const LogEntry& entry : log.Entries()) EXPECT_NE(entry.level, LogLevel::Error) << entry.message;

    EXPECT_EQ(PlayerData::Gold(), 4321);
    EXPECT_EQ(goldEvents, 0);
    EXPECT_EQ(PlayerData::playerLevel, 5);
    EXPECT_EQ(PlayerData::missionLevel, 7);
    EXPECT_EQ(PlayerData::highestLevel, 12);
    EXPECT_EQ(PlayerData::steeringType, 3);
    EXPECT_EQ(PlayerData::tutorialCompleted, 1);
    EXPECT_EQ(PlayerData::tutorialCompletedTimber, 0);
    EXPECT_EQ(PlayerData::tutorialCompletedTow, 1);
    EXPECT_EQ(PlayerData::menuSteeringChoose, 0);
    // This number does not choose the tank in use: car 1 carries the current flag, and its 10.5 +
    // 20 = 30.5 fuel and 99.5 - 11 = 88.5 durability are expected below. Car 2 would give 50.5 and
    // 77.5.
    EXPECT_EQ(PlayerData::currentCar, 2);
    EXPECT_EQ(pd->playerCars, PlayedCars());
    EXPECT_EQ(pd->playerTrailers, PlayedTrailers());
    ASSERT_TRUE(pd->fieldInfos.has_value());
    EXPECT_EQ(*pd->fieldInfos, (std::vector<FieldInformation>{Field("north", 3, 4, 0, true, 2),
                                                              Field("south meadow", 2, 6, 1, false, 1.5f)}));
    // The current car (the harvester) drives with its own tank and wear.
    EXPECT_FLOAT_EQ(PlayerData::Fuel(), 30.5f);
    EXPECT_FLOAT_EQ(PlayerData::Durability(), 88.5f);
    EXPECT_EQ(fuelEvents, 1);
    EXPECT_EQ(durabilityEvents, 1);

    // Filled only when Restore has been called, so this proves that the load reached the
    // plugged-in part before its values are read.
    ASSERT_TRUE(dairy.has_value());
    EXPECT_FLOAT_EQ(dairy->kuhnLevelFilling, 0.625f);
    EXPECT_EQ(dairy->kuhnFeedCount, 3);
    EXPECT_EQ(dairy->kuhnHayCount, 4);
    EXPECT_TRUE(dairy->full);
    EXPECT_FALSE(dairy->filling);
    EXPECT_FALSE(dairy->feederFull);
    EXPECT_FLOAT_EQ(dairy->feederLevelFilling, 0.75f);
    EXPECT_TRUE(dairy->feederFilling);
    EXPECT_TRUE(dairy->milkStationFull);
    EXPECT_FLOAT_EQ(dairy->milkStationLevelFilling, 0.5f);
    EXPECT_TRUE(dairy->milkStationFilling);
    EXPECT_TRUE(dairy->milkTruckFull);
    EXPECT_FLOAT_EQ(dairy->milkTruckLevelFilling, 0.25f);

    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(math::NearlyEqual(views[static_cast<std::size_t>(i)]->position(), Place(i)))
            << "vehicle " << i;
        EXPECT_TRUE(math::SameRotation(views[static_cast<std::size_t>(i)]->rotation(), Turn(i)))
            << "vehicle " << i;
    }
    ExpectCopies(pd->hay, {10, 11, 12}, {10, 11, 12}, "hay");
    ExpectCopies(pd->cutGrass, {20}, {21}, "cutGrass");
    ExpectCopies(pd->feed, {30, 31}, {33, 34}, "feedPackage");
    ASSERT_EQ(placedCutGrass.size(), 1u);
    // The hook must receive the very object kept in the list, not another copy of it.
    EXPECT_EQ(placedCutGrass[0], pd->cutGrass[0].Get());

    // The game saves what it loaded; .NET checks that it reads the same game back.
    pd->SaveData();
    // SavePath waits for the writes under way, so the copy is taken from a finished file.
    // Overwriting lets the test run again with the same output path.
    std::filesystem::copy_file(SavePath(), g_outFile, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace farm::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed its own flags from the arguments, so three are left: the
    // program and the two paths.
    if (argc != 3) {
        std::fprintf(stderr, "usage: state_interop_restore IN_FILE OUT_FILE\n");
        return 2;
    }
    // Made absolute at the start, so a later change of the working directory does not alter which
    // files are meant.
    farm::test::g_inFile = std::filesystem::absolute(argv[1]).string();
    farm::test::g_outFile = std::filesystem::absolute(argv[2]).string();
    return RUN_ALL_TESTS();
}

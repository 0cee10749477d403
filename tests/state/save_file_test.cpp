/*
 * Runs the save system against real files in a test directory. A test sets the static progress on
 * PlayerData and the live records on its instance, saves, then loads again, reads the file back
 * with ReadSave or starts afresh with Restart, and compares. What a load does depends on the
 * GoldCurrent preference, the game regime and whatever lies at SavePath, so these are arranged
 * before EnterScene, which loads on its own. Hand-made files are built as GameData, turned into
 * bytes by StreamOf and put in place with files::WriteAtomically.
 */
#include <sys/stat.h>

#include <cmath>
#include <csignal>
#include <limits>

#include "CaseNames.h"
#include "StateFixture.h"
#include "platform/core/Instantiate.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/nrbf/NrbfWriter.h"
#include "state/PlayerSaveParts.h"
#include "state/VehiclePlacementsPart.h"

namespace farm::test {
namespace {

// Gives a record's stream as a string, so that it can go straight to files::WriteAtomically and be
// compared with ==. The tests use that comparison in place of a member-by-member one.
template <class T>
std::string StreamOf(const T& record) {
    const std::vector<std::uint8_t> bytes = nrbf::Writer().Write(record);
    return {bytes.begin(), bytes.end()};
}

// A record that calls itself GameData but whose members are of other types.
struct ForgedGameData {
    float currentCar = 0;
    std::string playerLevel = "twelve";
    static void DescribeNrbf(nrbf::ClassMap<ForgedGameData>& m) {
        // The stream carries the name given here, not that of the C++ type, so a reader can't
        // refuse this record by its class name and has to notice the member types.
        m.Class("GameData");
        m("currentCar", &ForgedGameData::currentCar)("playerLevel", &ForgedGameData::playerLevel);
    }
};

class SaveFileTest : public StateTest {
protected:
    /// A returning player in the Free regime: a gold entry exists.
    void StartFreeGame(int gold = 900) {
        // The gold entry and the regime come before the scene, because entering it loads: without
        // the entry the load takes new-game defaults and never reads the file.
        Preferences::SetInt("GoldCurrent", gold);
        PlayerData::SetGameRegime(GameRegime::Free);
        EnterScene("game");
    }

    /// Stands in for the game controller: its vehicle views and the hay bale template.
    void ControllerWith(Transform* view, SceneObject* hayTemplate) {
        // Replaces the whole list, so the part knows one vehicle and its place is saved at index 0
        // of carPositions.
        vehicles.views = {Ref<Transform>(view)};
        vehiclesPlug = SaveParts::Plug(SaveSlot::VehiclePlacements, vehicles, RestoredIn::FreeGameScene);
        PlayerData::instance->looseObjectsPart.hayTemplate = hayTemplate;
    }

    // The plug refers to this part, so the part is declared first: members are destroyed in
    // reverse order, and the plug goes while the part still exists.
    VehiclePlacementsPart vehicles;
    SavePlug vehiclesPlug;
    /// A new process of a returning Free player: the process-wide state is fresh, the files stay.
    void Restart() {
        // The order counts: the state is reset and the preferences are read again before
        // StartFreeGame enters the scene, so the load there finds nothing left from before. The
        // gold is 900 afterwards, whatever the preferences held.
        PlayerData::ResetProcessState();
        Preferences::Reload();
        StartFreeGame();
    }
};

TEST_F(SaveFileTest, AFreeStartWithoutAFileWritesOneAtOnce) {
    PlayerData::missionLevel = 6;  // the menu's choice; the file never carries it
    StartFreeGame();
    // SaveData isn't called in this test; entering the scene has to have written the file by
    // itself.
    ASSERT_TRUE(files::Exists(SavePath()));
    GameData data = ReadSave();
    ASSERT_TRUE(data.cars.has_value());
    EXPECT_EQ(data.cars->size(), 4u);
    EXPECT_EQ(PlayerData::Gold(), 900);
    // The members that are always 0 or absent.
    EXPECT_EQ(data.currentCar, 0);
    EXPECT_EQ(data.missionLevel, 0);
    EXPECT_EQ(data.seeds + data.maxSeeds + data.fertilizer + data.maxFertilizer + data.kuhnState, 0);
    EXPECT_FALSE(data.fogOfWar.has_value());
    EXPECT_FALSE(data.hayPositions.has_value());  // no bales, no lists
    EXPECT_FALSE(data.feedRotations.has_value());
}

// No regime is chosen, so the test relies on the one in force at the start not being Free. With a
// gold entry and the game scene in place, the regime is what differs from StartFreeGame.
TEST_F(SaveFileTest, MissionsScenesNeverWriteTheFile) {
    Preferences::SetInt("GoldCurrent", 5);
    EnterScene("game");
    PlayerData::instance->SaveData();
    EXPECT_FALSE(files::Exists(SavePath()));
    // Reading the preferences again makes the check below look at what was stored, not at the
    // value as it was set above.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("GoldCurrent"), 5);
}

TEST_F(SaveFileTest, ALoadPutsTheRecordsBackAndTheCurrentCarsFuel) {
    StartFreeGame();
    PlayerData* pd = PlayerData::instance;
    // The present fuel is kept apart from the vehicle records, and a save writes it into the
    // record marked current. Without a marked record the 37.5 below would have no place in the
    // file.
    pd->playerCars[2].current = true;
    pd->playerCars[2].engineUpgrade = 4;
    PlayerData::SetFuel(37.5f);
    PlayerData::highestLevel = 7;
    PlayerData::tutorialCompletedTimber = 1;
    pd->fieldInfos->push_back(
        FieldInformation{"north", Agriculture::Wheat, nrbf::Array2D<FieldCellInformation>(3, 4)});
    pd->SaveData();

    // Spoils the live values, so that the checks after the load can't pass on what was still in
    // memory.
    PlayerData::highestLevel = 2;
    PlayerData::SetFuel(1);
    pd->LoadData();
    EXPECT_EQ(PlayerData::highestLevel, 7);
    EXPECT_EQ(PlayerData::tutorialCompletedTimber, 1);
    EXPECT_EQ(pd->playerCars[2].engineUpgrade, 4);
    EXPECT_FLOAT_EQ(PlayerData::Fuel(), 37.5f);
    // One field, not two: a load replaces the list and doesn't append to it.
    ASSERT_EQ(pd->fieldInfos->size(), 1u);
    // The grid was made as 3 by 4, so 4 columns shows that the two dimensions haven't changed
    // places on the way through the file.
    EXPECT_EQ((*pd->fieldInfos)[0].cells.Columns(), 4u);
}

// One row of the table: the size and load a trailer is saved with, those it must have after a
// load, and whether the load has to warn about the change.
struct TrailerSize {
    // Becomes part of the test's name, so it must be unique among the rows and use only characters
    // that a gtest name allows.
    const char* name;
    int index;  // 0: the grain container, 1: the mixer
    int savedMax, savedLoad, max, load;
    bool warned;
};

class TrailerSizeTest : public SaveFileTest, public ::testing::WithParamInterface<TrailerSize> {};

TEST_P(TrailerSizeTest, ASavedTrailerWithoutASizeGetsItsNewGameSize) {
    StartFreeGame();
    PlayerData* pd = PlayerData::instance;
    PlayerTrailer& trailer = pd->playerTrailers[static_cast<size_t>(GetParam().index)];
    // Set on the members themselves, so that a value such as a maximum of -5 reaches the file as
    // it stands in the row.
    trailer._maxCapacity = GetParam().savedMax;
    trailer._capacity = GetParam().savedLoad;
    pd->SaveData();
    pd->LoadData();
    // Looked up again, because the load may have replaced the list's elements and left the earlier
    // reference behind.
    const PlayerTrailer& loaded = pd->playerTrailers[static_cast<size_t>(GetParam().index)];
    EXPECT_EQ(loaded.MaxCapacity(), GetParam().max);
    EXPECT_EQ(loaded.Capacity(), GetParam().load);
    // For the row with -5 the text ends in "held at most -5; it holds 1000 now". The check works
    // both ways: a row with warned false fails if this text is logged.
    const std::string warning = "The saved " + std::string(EnumName(loaded.type)) + " trailer held at most " +
                                std::to_string(GetParam().savedMax) + "; it holds " +
                                std::to_string(GetParam().max) + " now";
    EXPECT_EQ(log.Contains(LogLevel::Warning, warning), GetParam().warned);
}

// A container saved with a maximum of 0, -5 or 1 comes back with 1000, and a mixer saved with 0
// comes back with 100. The maxima 1000, 2500 and, for the mixer, 100 are kept without a warning.
// The load stays as saved in each row, so 3 units in a container of -5 become 3 of 1000.
INSTANTIATE_TEST_SUITE_P(Sizes, TrailerSizeTest,
                         ::testing::Values(TrailerSize{"ContainerWithoutSize", 0, 0, 0, 1000, 0, true},
                                           TrailerSize{"ContainerBelowNothing", 0, -5, 3, 1000, 3, true},
                                           TrailerSize{"OldOneUnitContainer", 0, 1, 1, 1000, 1, true},
                                           TrailerSize{"NewGameContainer", 0, 1000, 640, 1000, 640, false},
                                           TrailerSize{"BiggerContainer", 0, 2500, 700, 2500, 700, false},
                                           TrailerSize{"MixerWithoutSize", 1, 0, 40, 100, 40, true},
                                           TrailerSize{"Mixer", 1, 100, 40, 100, 40, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// Sets up what building a record could disturb: a driven vehicle whose present fuel differs from
// its record, a list with a dead object in it, and an emptied copy of the placements. All three
// must look the same after BuildGameData has run twice.
TEST_F(SaveFileTest, BuildingTheRecordChangesNothing) {
    StartFreeGame();
    PlayerData* pd = PlayerData::instance;
    pd->playerCars[1].current = true;
    PlayerData::SetFuel(12);
    PlayerData::SetDurability(34);
    SceneObject* gone = SceneObject::Create("bale");
    pd->hay = {Ref<SceneObject>(gone)};
    Destroy(gone);
    // Carries the removal through, so that hay is left holding a reference to an object that is
    // gone.
    engine.Step(0.01);
    pd->carPositions = {};  // the copy of the last save's placements stays as it is
    const std::string first = StreamOf(pd->BuildGameData());
    EXPECT_EQ(StreamOf(pd->BuildGameData()), first);
    // The built record gets the present 12, while the live one stays at 100 until something else
    // changes it.
    EXPECT_FLOAT_EQ(pd->playerCars[1].tankVolume, 100);  // the live record keeps its tank
    EXPECT_EQ(pd->hay.size(), 1u);
    EXPECT_TRUE(pd->carPositions.empty());
    // The record carries the present tank and wear of the driven vehicle.
    pd->SaveData();
    GameData saved = ReadSave();
    EXPECT_FLOAT_EQ((*saved.cars)[1].tankVolume, 12);
    EXPECT_FLOAT_EQ((*saved.cars)[1].durability, 34);
    // The file, read and written out again, gives the same bytes as the record built before the
    // save. So SaveData stores what BuildGameData returns, and reading it back loses nothing.
    EXPECT_EQ(StreamOf(saved), first);
    EXPECT_TRUE(pd->hay.empty());  // a save forgets the objects that are gone
}

TEST_F(SaveFileTest, ClearDataKeepsTheFileAndTheNextLoadStartsGoldAgain) {
    StartFreeGame(5000);
    PlayerData::highestLevel = 9;
    PlayerData::instance->SaveData();
    // Takes the gold entry away but not the file. The two loads that follow differ only in whether
    // that entry is there.
    PlayerData::instance->ClearData();
    EXPECT_TRUE(files::Exists(SavePath()));
    PlayerData::instance->LoadData();
    EXPECT_EQ(PlayerData::Gold(), 400);
    EXPECT_EQ(PlayerData::highestLevel, 1);  // no gold entry: new-game defaults, the file is not read
    // The entry alone decides that the next load reads the file again, which still holds level 9.
    Preferences::SetInt("GoldCurrent", 400);
    PlayerData::instance->LoadData();
    EXPECT_EQ(PlayerData::highestLevel, 9);  // from the file that stayed
}

// The parameter tells whether a Free farm was saved before the mission was won.
class WonLevelTest : public SaveFileTest, public ::testing::WithParamInterface<bool> {};

// A level won in a mission, then a new process at the menu: the level stays open, and a farm
// saved before keeps its world and its records.
TEST_P(WonLevelTest, AWonLevelStaysOpenAfterARestart) {
    const bool farmSaved = GetParam();
    if (farmSaved) {
        StartFreeGame();
        SceneObject* view = SceneObject::Create("tractor");
        view->transform()->SetPosition({9, 0, 1});
        // No template is needed, as this farm has no bales to bring back.
        ControllerWith(view->transform(), nullptr);
        PlayerData::instance->playerCars[0].engineUpgrade = 3;
        PlayerData::highestLevel = 2;
        PlayerData::instance->SaveData();
        // From here on nothing captures vehicle places. The x of 9 found at the end can therefore
        // only have come through from the farm's own save.
        vehiclesPlug.Unplug();
    } else {
        // Gold without a file: a returning player who has never had a farm.
        Preferences::SetInt("GoldCurrent", 900);
    }
    PlayerData::SetGameRegime(GameRegime::Missions);
    EnterScene("game");
    PlayerData::instance->playerCars[0].SetCapacity(0);
    PlayerData::instance->playerCars[1].SetCapacity(700);  // a mission's load is not the farm's
    PlayerData::highestLevel = 3;
    PlayerData::tutorialCompletedTow = 1;
    // Has to carry the level and the tutorial flag past the restart without taking the mission's
    // vehicles along. The 700 loaded above must be 0 in the file, and the engine upgrade must be
    // the farm's 3, or the new-game 1 if there was no farm.
    PlayerData::instance->SaveProgress();

    // With the process state reset, the level 3 checked below has to come from storage. Entering
    // the menu is enough to load it.
    PlayerData::ResetProcessState();
    Preferences::Reload();
    EnterScene("menu");
    EXPECT_EQ(PlayerData::highestLevel, 3);
    EXPECT_EQ(PlayerData::tutorialCompletedTow, 1);
    EXPECT_EQ(PlayerData::Gold(), 900);
    const GameData saved = ReadSave();
    EXPECT_EQ((*saved.cars)[1].Capacity(), 0);
    EXPECT_EQ((*saved.cars)[0].engineUpgrade, farmSaved ? 3 : 1);
    ASSERT_EQ(saved.carPositions.has_value(), farmSaved);  // none without a farm: the scene lays it out
    if (farmSaved) {
        EXPECT_FLOAT_EQ((*saved.carPositions)[0].x, 9);
    }
}

INSTANTIATE_TEST_SUITE_P(Farm, WonLevelTest, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "FarmSaved" : "NoFarmYet"; });

// A new farm takes what its window says (the farm world, the upgrades, the gold) and no more.
TEST_F(SaveFileTest, ANewFarmStartsTheFarmOverAndKeepsTheLevels) {
    StartFreeGame(5000);
    PlayerData* pd = PlayerData::instance;
    SceneObject* hayTemplate = engine.templates().Add("bale", SceneObject::CreateDetached("bale"));
    SceneObject* view = SceneObject::Create("tractor");
    view->transform()->SetPosition({9, 0, 1});
    ControllerWith(view->transform(), hayTemplate);
    pd->hay = {Ref<SceneObject>(SceneObject::Create("bale"))};
    pd->fieldInfos->push_back(
        FieldInformation{"north", Agriculture::Wheat, nrbf::Array2D<FieldCellInformation>(3, 4)});
    pd->playerCars[0].engineUpgrade = 4;
    PlayerData::highestLevel = 7;
    PlayerData::tutorialCompleted = 1;
    pd->SaveData();
    // Set by hand, so that the check for its absence after StartNewFarm has something to show.
    Preferences::SetInt("saveExist", 1);
    // The part stands in for something in the farm's scene, so it goes before the menu is entered.
    // StartNewFarm then runs with no vehicle views to capture.
    vehiclesPlug.Unplug();

    EnterScene("menu");
    pd->StartNewFarm();
    EXPECT_EQ(PlayerData::Gold(), 400);
    // Compare the next line: the level and the tutorial flag outlive the old farm, while the
    // upgrade falls from 4 to the 1 of a new game.
    EXPECT_EQ(PlayerData::highestLevel, 7);
    EXPECT_EQ(pd->playerCars[0].engineUpgrade, 1);
    EXPECT_FALSE(Preferences::HasKey("saveExist"));
    const GameData saved = ReadSave();
    EXPECT_EQ(saved.highestLevel, 7);
    EXPECT_EQ(saved.tutorialCompleted, 1);
    EXPECT_EQ((*saved.cars)[0].engineUpgrade, 1);
    // The field list is present but empty, whereas the placements checked next are absent
    // altogether. The first operand also guards the dereference.
    EXPECT_TRUE(saved.fields && saved.fields->empty());
    EXPECT_FALSE(saved.carPositions.has_value());
    EXPECT_FALSE(saved.hayPositions.has_value());
    EXPECT_TRUE(files::Exists(SavePath() + ".bak"));  // the old farm, one step back
}

// The gold entry marks a returning player, so the level isn't set to the 1 of a new game. With no
// file to read it from, it stays 0, but the four vehicle records are still filled in.
TEST_F(SaveFileTest, AGoldEntryWithoutAFileLeavesTheHighestLevelAtZero) {
    Preferences::SetInt("GoldCurrent", 10);
    EnterScene("menu");
    EXPECT_EQ(PlayerData::highestLevel, 0);
    EXPECT_EQ(PlayerData::instance->playerCars.size(), 4u);
}

TEST_F(SaveFileTest, LooseObjectsThatAreGoneNeverReachTheFile) {
    StartFreeGame();
    PlayerData* pd = PlayerData::instance;
    SceneObject* kept = SceneObject::Create("bale");
    kept->transform()->SetPosition({1, 2, 3});
    SceneObject* gone = SceneObject::Create("bale");
    // The dead bale comes first, so the one that is kept has to move up to index 0 in the written
    // list.
    pd->hay = {Ref<SceneObject>(gone), Ref<SceneObject>(kept)};
    Destroy(gone);
    engine.Step(0.01);
    pd->SaveData();
    GameData data = ReadSave();
    ASSERT_TRUE(data.hayPositions.has_value());
    ASSERT_EQ(data.hayPositions->size(), 1u);
    EXPECT_EQ((*data.hayPositions)[0], Vector3Serializer({1, 2, 3}));
    EXPECT_EQ(pd->hay.size(), 1u);
}

TEST_F(SaveFileTest, LoosePlacementsComeBackAsCopiesOfTheirTemplates) {
    StartFreeGame();
    PlayerData* pd = PlayerData::instance;
    SceneObject* bale = SceneObject::Create("bale");
    bale->transform()->SetPosition({4, 0, 4});
    pd->hay = {Ref<SceneObject>(bale)};
    auto tmpl = SceneObject::CreateDetached("bale");
    SceneObject* hayTemplate = engine.templates().Add("bale", std::move(tmpl));
    SceneObject* view = SceneObject::Create("tractor");
    view->transform()->SetPosition({9, 0, 1});
    ControllerWith(view->transform(), hayTemplate);
    pd->SaveData();

    // Undoes by hand what the save recorded, so that the load has to move the tractor back and
    // make the bale anew. The first bale remains in the scene, but hay no longer refers to it.
    view->transform()->SetPosition({0, 0, 0});
    pd->hay.clear();
    pd->LoadData();
    ASSERT_EQ(pd->hay.size(), 1u);
    EXPECT_TRUE(math::NearlyEqual(pd->hay[0]->transform()->position(), {4, 0, 4}));
    EXPECT_TRUE(math::NearlyEqual(view->transform()->position(), {9, 0, 1}));
}

TEST_F(SaveFileTest, ADamagedFileIsKeptAsideAndTheGameGoesOn) {
    // Complete enough to count as a save, with its vehicle and trailer arrays. It serves only to
    // be cut in half below.
    GameData sound;
    sound.cars = nrbf::Array<PlayerCar>(4);
    sound.trailers = nrbf::Array<PlayerTrailer>(2);
    const std::string whole = StreamOf(sound);
    // The third entry states its length of 9, because a string made from the plain literal would
    // end at the first zero byte and be as empty as the first entry.
    const std::vector<std::string> damaged = {
        "",
        "not a save at all",
        std::string("\0\1\0\0\0\xff\xff\xff\xff", 9),
        whole.substr(0, whole.size() / 2),  // cut off half-way
        StreamOf(PlayerCar{}),              // another record at the root
        StreamOf(GameData{}),               // no vehicle or trailer records
        StreamOf(ForgedGameData{}),         // the right name, the wrong member types
    };
    for (const std::string& bytes : damaged) {
        // The loop takes each entry by reference, so its address less the start of the array is
        // its index.
        SCOPED_TRACE("damaged file " + std::to_string(&bytes - damaged.data()));
        // Each round begins with an empty directory. Otherwise a backup or a copy kept aside in an
        // earlier round could decide the outcome of this one.
        PlayerData::ResetProcessState();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Preferences::Reload();
        files::WriteAtomically(SavePath(), bytes);
        Preferences::SetInt("GoldCurrent", 77);
        log.Clear();
        EnterScene("menu");
        EXPECT_EQ(PlayerData::instance->playerCars.size(), 4u);
        // Gold comes from the preferences, so a damaged save file doesn't cost the player any of
        // it.
        EXPECT_EQ(PlayerData::Gold(), 77);
        // An ASSERT, because the next check reads the first entry and there must be one.
        ASSERT_FALSE(log.Entries().empty());
        EXPECT_NE(log.Entries()[0].message.find("can't be read"), std::string::npos)
            << log.Entries()[0].message;
        bool keptAside = false;
        for (auto& e : std::filesystem::directory_iterator(dir)) {
            // The name goes on after this prefix in a way the test doesn't fix, so the copy is
            // found by its beginning and then compared byte for byte.
            if (!e.path().filename().string().starts_with("playerDatav0_2.dat.damaged-")) continue;
            std::string kept;
            files::ReadAll(e.path().string(), kept);
            keptAside = kept == bytes;
        }
        EXPECT_TRUE(keptAside);
    }
}

TEST_F(SaveFileTest, ADamagedFileFallsBackToTheLastGoodSave) {
    StartFreeGame();
    PlayerData::highestLevel = 5;
    PlayerData::instance->SaveData();
    PlayerData::highestLevel = 6;
    PlayerData::instance->SaveData();  // the level-5 save is now the backup
    // Replaces the main file alone; the .bak beside it still holds level 5.
    files::WriteAtomically(SavePath(), "garbage");
    PlayerData::instance->LoadData();
    // Level 6 is lost with the damaged file: the backup is one save behind.
    EXPECT_EQ(PlayerData::highestLevel, 5);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Save restored from the backup " + SavePath() + ".bak"));
}

TEST_F(SaveFileTest, ASaveCutOffBeforeItReplacesTheFileLeavesTheOldOneAndTheNextStartTidiesUp) {
    StartFreeGame();
    PlayerData::highestLevel = 4;
    PlayerData::instance->SaveData();
    // The save that gets cut off would carry this 1. Finding 4 after the restart shows that the
    // old file was read.
    PlayerData::highestLevel = 1;
    PlayerData::FlushSaves();  // no write under way when the test forks
    // The process dies with the new save flushed to its temporary, before it takes the file's place.
    EXPECT_EXIT(
        {
            files::SetBeforeReplaceHook([](const std::string& path) {
                // The hook is also called for other files, such as the backup. The ending picks
                // out the save itself, so the child dies at that replacement and no earlier.
                if (path.ends_with(".dat")) std::raise(SIGKILL);
            });
            PlayerData::instance->SaveData();
            PlayerData::FlushSaves();
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // Makes sure the child died after its temporary was written; without that file the tidying
    // below would prove nothing.
    ASSERT_TRUE(files::IsPlainFile(SavePath() + ".tmp"));
    // Adds the leftover of a backup that was cut off too. The stream is a temporary object, so it
    // is closed by the end of the statement.
    std::ofstream(SavePath() + ".bak.tmp") << "cut off";
    log.Clear();
    Restart();
    EXPECT_EQ(PlayerData::highestLevel, 4);
    EXPECT_FALSE(files::Exists(SavePath() + ".tmp"));
    EXPECT_FALSE(files::Exists(SavePath() + ".bak.tmp"));
    // Finding leftovers at a start is an ordinary event and mustn't be logged as an error.
    for (const LogEntry& entry : log.Entries()) EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
}

// However the main save was lost, the backup's progress comes back and stays over later starts.
struct LostSaveCase {
    const char* name;
    // Gets the path of the main save and makes it unusable, leaving the backup alone. As a plain
    // function pointer it takes only lambdas without captures.
    void (*lose)(const std::string& path);
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LostSaveCase. Without it a parameter is printed as raw bytes, pointers included.
void PrintTo(const LostSaveCase& c, std::ostream* os) {
    *os << c.name;
}

class LostSaveTest : public SaveFileTest, public ::testing::WithParamInterface<LostSaveCase> {};

TEST_P(LostSaveTest, TheBackupsProgressSurvivesThreeStarts) {
    StartFreeGame();
    PlayerData::highestLevel = 5;
    PlayerData::instance->SaveData();
    PlayerData::instance->SaveData();  // the backup holds level 5 as well
    GetParam().lose(SavePath());
    // Only the first start may fall back on the backup. It has to leave a good main save behind,
    // since starts 2 and 3 must find level 5 without the warning.
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        log.Clear();
        Restart();
        EXPECT_EQ(PlayerData::highestLevel, 5);
        EXPECT_EQ(log.Contains(LogLevel::Warning, "Save restored from the backup " + SavePath() + ".bak"),
                  start == 1);
    }
    EXPECT_EQ(ReadSave().highestLevel, 5);
    PlayerData::instance->SaveData();  // a save point copies the main save over the backup
    std::string backup;
    ASSERT_TRUE(files::ReadAll(SavePath() + ".bak", backup));
    // Decoded by hand, as ReadSave gives the main save. Level 5 here shows that the save copied
    // over the backup was the restored one.
    EXPECT_EQ(
        nrbf::Reader()
            .Read<GameData>(std::span(reinterpret_cast<const std::uint8_t*>(backup.data()), backup.size()))
            .Value()
            .highestLevel,
        5);
}

// One case leaves unreadable bytes in place of the save, the other leaves nothing there.
INSTANTIATE_TEST_SUITE_P(
    Saves, LostSaveTest,
    ::testing::Values(LostSaveCase{"Damaged",
                                   [](const std::string& p) { files::WriteAtomically(p, "garbage"); }},
                      LostSaveCase{"Missing", [](const std::string& p) { std::filesystem::remove(p); }}),
    [](const ::testing::TestParamInfo<LostSaveCase>& p) { return p.param.name; });

TEST_F(SaveFileTest, AFailedSaveIsShownOnceAndTriedAgainAtTheNextSavePoint) {
    StartFreeGame();
    int shown = 0;
    Connection watch = PlayerData::SaveFailedOnScreen.Add([&] { ++shown; });
    // A folder with the temporary's name stops the file from being created, whatever rights the
    // tests run with.
    std::filesystem::create_directories(SavePath() + ".tmp");  // the new save can't be written
    PlayerData::highestLevel = 7;
    PlayerData::instance->SaveData();
    PlayerData::instance->SaveData();
    EXPECT_TRUE(PlayerData::SaveFailing());
    // Two saves have failed by now, but the player is told once.
    EXPECT_EQ(shown, 1);
    // Clears the obstacle, so the next save point has to succeed without any further step and
    // bring level 7 to the file.
    std::filesystem::remove_all(SavePath() + ".tmp");
    PlayerData::instance->SaveData();
    EXPECT_FALSE(PlayerData::SaveFailing());
    EXPECT_EQ(ReadSave().highestLevel, 7);
}

TEST_F(SaveFileTest, ABackupThatCannotBeWrittenIsLogged) {
    StartFreeGame();
    // Blocks the backup's temporary only; the save's own temporary has another name and can still
    // be written.
    std::filesystem::create_directories(SavePath() + ".bak.tmp");
    PlayerData::instance->SaveData();
    PlayerData::FlushSaves();
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "Save backup not written: can't create " + SavePath() + ".bak.tmp: Is a directory"));
    EXPECT_FALSE(PlayerData::SaveFailing());  // the save itself went through
}

TEST_F(SaveFileTest, AMissionsGameRestoresTheRecordsButLeavesTheWorldAlone) {
    StartFreeGame();
    PlayerData* pd = PlayerData::instance;
    SceneObject* bale = SceneObject::Create("bale");
    pd->hay = {Ref<SceneObject>(bale)};
    SceneObject* hayTemplate = engine.templates().Add("bale", SceneObject::CreateDetached("bale"));
    SceneObject* view = SceneObject::Create("tractor");
    view->transform()->SetPosition({9, 0, 1});
    ControllerWith(view->transform(), hayTemplate);
    // Counts restores in place of a real dairy. Capture adds nothing, so the saved file is the
    // same as it would be without this part.
    struct CountingDairy final : SavePart {
        int restores = 0;
        void Capture(GameData&) const override {}
        void Restore(const GameData&) override { ++restores; }
    } dairy;
    // Declared after dairy and so destroyed before it, which keeps the plug from outliving the
    // part it refers to.
    const SavePlug dairyPlug = SaveParts::Plug(SaveSlot::Dairy, dairy, RestoredIn::FreeGameScene);
    PlayerData::highestLevel = 8;
    // Saved while the regime is still Free, because a missions scene wouldn't write the file. It
    // now holds the bale, the tractor's place and level 8.
    pd->SaveData();

    PlayerData::SetGameRegime(GameRegime::Missions);
    PlayerData::highestLevel = 1;
    view->transform()->SetPosition({0, 0, 0});
    pd->hay.clear();
    pd->LoadData();
    EXPECT_EQ(PlayerData::highestLevel, 8);  // records come back in every regime
    EXPECT_TRUE(pd->hay.empty());
    // Clearing hay didn't destroy the first bale, and the detached template isn't among the roots.
    // A count of 2 would mean that the load had made a copy.
    const auto& roots = engine.activeScene().roots();
    EXPECT_EQ(std::count_if(roots.begin(), roots.end(), [](const auto& o) { return o->name() == "bale"; }),
              1);  // the one made above, no copy
    EXPECT_TRUE(math::NearlyEqual(view->transform()->position(), {0, 0, 0}));
    // Plugged for the Free game scene, the part isn't asked to restore in Missions, though its
    // slot is filled.
    EXPECT_EQ(dairy.restores, 0);
}

TEST_F(SaveFileTest, ASaveThatCannotBeOpenedIsLeftAloneAndNeverWrittenOver) {
    std::filesystem::create_directories(SavePath());  // a folder where the file should be: unreadable
    int shown = 0;
    Connection watch = PlayerData::SaveFailedOnScreen.Add([&] { ++shown; });
    StartFreeGame();
    EXPECT_TRUE(std::filesystem::is_directory(SavePath()));
    EXPECT_EQ(PlayerData::instance->playerCars.size(), 4u);
    // Saving twice checks that the refusal holds and, further down, that the player is told once
    // and not at each attempt.
    PlayerData::instance->SaveData();
    PlayerData::instance->SaveData();
    EXPECT_TRUE(std::filesystem::is_directory(SavePath()));
    // A save that can't be opened isn't taken for a damaged one, so nothing may have been moved
    // aside under that name.
    for (auto& e : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "Save file not written: the one on disk could not be opened when the game loaded"));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(PlayerData::SaveFailing());

    // Once it opens again it is kept aside, as it was, and saving goes on.
    std::filesystem::remove(SavePath());
    // A sound save with a level of its own, 9, so that it can be told from the 3 held in memory.
    GameData theirs;
    theirs.highestLevel = 9;
    theirs.cars = nrbf::Array<PlayerCar>(4);
    theirs.trailers = nrbf::Array<PlayerTrailer>(2);
    files::WriteAtomically(SavePath(), StreamOf(theirs));
    PlayerData::highestLevel = 3;
    // No load comes between, so the game never takes over the 9. The save point moves that file
    // aside and writes its own level 3.
    PlayerData::instance->SaveData();
    EXPECT_FALSE(PlayerData::SaveFailing());
    EXPECT_EQ(ReadSave().highestLevel, 3);
    bool keptAside = false;
    for (auto& e : std::filesystem::directory_iterator(dir)) {
        // The prefix differs from the one for damaged files, since this file is good and merely
        // wasn't loaded.
        if (!e.path().filename().string().starts_with("playerDatav0_2.dat.unloaded-")) continue;
        std::string kept;
        files::ReadAll(e.path().string(), kept);
        keptAside = kept == StreamOf(theirs);
    }
    EXPECT_TRUE(keptAside);
}

// A FIFO opened for reading waits for a writer that never comes: in place of the save or the
// preferences it is refused at once, and the game starts with what it has.
TEST_F(SaveFileTest, AFifoInPlaceOfTheSaveOrThePreferencesIsRefusedAtOnce) {
    ASSERT_EQ(::mkfifo(SavePath().c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(Preferences::FilePath().c_str(), 0600), 0);
    // The first of the two refusals. StartFreeGame then sets the gold in memory and enters the
    // scene, where the save is refused as well.
    Preferences::Reload();
    StartFreeGame();
    EXPECT_EQ(PlayerData::instance->playerCars.size(), 4u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Preferences can't be read (can't read " +
                                                  Preferences::FilePath() +
                                                  ": not a plain file); starting without them"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Save file " + SavePath() + " can't be opened (can't read " +
                                                  SavePath() +
                                                  ": not a plain file); it is left as it is and "
                                                  "this run will not write over it"));
    // Must return without waiting on the FIFO and without putting a file in its place.
    PlayerData::instance->SaveData();
    std::error_code ec;
    // The overload with an error code returns false if nothing is there, so a replaced or removed
    // FIFO fails the check and doesn't throw.
    EXPECT_TRUE(std::filesystem::is_fifo(SavePath(), ec));
}

// A damaged place costs a vehicle its place, not the save: it starts where the scene put it, the
// others where they were saved, with the rest of the file.
TEST_F(SaveFileTest, AVehicleSavedOutsideTheWorldStartsAtItsStartPoint) {
    GameData saved;
    saved.highestLevel = 6;
    saved.cars = PlayerData::NewGameCars();
    saved.trailers = PlayerData::NewGameTrailers();
    const float inf = std::numeric_limits<float>::infinity();
    // Three of the four places are bad, each in its own way: infinite, finite but far too large at
    // 1e38, and not a number. Only the third vehicle, at (5, 0, 6), can be put back.
    saved.carPositions = nrbf::Array<Vector3Serializer>(
        std::vector{Vector3Serializer({inf, 0, 0}), Vector3Serializer({1e38f, 0, 0}),
                    Vector3Serializer({5, 0, 6}), Vector3Serializer({0, std::nanf(""), 0})});
    saved.carRotations = nrbf::Array<QuaternionSerializer>(4);
    files::WriteAtomically(SavePath(), StreamOf(saved));
    // This first load runs with no placements part plugged, so it moves no vehicle. The views are
    // made afterwards and placed by the LoadData further down.
    StartFreeGame();
    std::vector<SceneObject*> views;
    vehicles.views.clear();
    for (int i = 0; i < 4; ++i) {
        views.push_back(SceneObject::Create("vehicle"));
        // Vehicle i starts at (i, 0, 1), so each has a start point of its own and the checks can
        // tell whether it was left there.
        views.back()->transform()->SetPosition({float(i), 0, 1});
        vehicles.views.emplace_back(views.back()->transform());
    }
    vehiclesPlug = SaveParts::Plug(SaveSlot::VehiclePlacements, vehicles, RestoredIn::FreeGameScene);
    log.Clear();
    PlayerData::instance->LoadData();
    EXPECT_EQ(PlayerData::highestLevel, 6);
    EXPECT_TRUE(math::NearlyEqual(views[0]->transform()->position(), {0, 0, 1}));
    EXPECT_TRUE(math::NearlyEqual(views[1]->transform()->position(), {1, 0, 1}));
    EXPECT_TRUE(math::NearlyEqual(views[2]->transform()->position(), {5, 0, 6}));
    EXPECT_TRUE(math::NearlyEqual(views[3]->transform()->position(), {3, 0, 1}));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "The saved place of the Traktor (inf, 0, 0) is outside the world; it starts at its "
                     "start point"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "The saved place of the Harvester (1e+38, 0, 0) is outside the world; it starts at "
                     "its start point"));
    // Three bad places, three entries: the one for the fourth vehicle is counted here though its
    // text isn't checked, and the rest of the load must log nothing.
    EXPECT_EQ(log.Entries().size(), 3u);
}

TEST_F(SaveFileTest, ASaveWithoutVehicleRecordsStartsThemAsInANewGame) {
    GameData saved;
    saved.highestLevel = 4;
    // An array that is present but holds no records. This isn't the damaged case of a GameData
    // without any arrays: here the file is accepted and the records are filled up.
    saved.cars.emplace();
    saved.trailers = nrbf::Array<PlayerTrailer>(std::vector{PlayerData::NewGameTrailers()[0]});
    files::WriteAtomically(SavePath(), StreamOf(saved));
    log.Clear();
    StartFreeGame();
    // The rest of the file is still used: the level comes from it although the vehicles don't.
    EXPECT_EQ(PlayerData::highestLevel, 4);
    EXPECT_EQ(PlayerData::instance->playerCars.size(), 4u);
    EXPECT_EQ(PlayerData::instance->playerTrailers.size(), 2u);
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning, "The save holds 0 vehicle records of 4; the missing ones start as in a new game"));
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning, "The save holds 1 trailer records of 2; the missing ones start as in a new game"));
}

// Thousands of bales in one spot stall the physics for minutes: the first ones are restored, up to
// the cap, and the ones outside the world are left out.
TEST_F(SaveFileTest, LooseObjectsPastTheCapOrOutsideTheWorldAreLeftOut) {
    const std::size_t cap = LooseObjectsPart::kMostPerKind;
    GameData saved;
    saved.cars = PlayerData::NewGameCars();
    saved.trailers = PlayerData::NewGameTrailers();
    saved.hayPositions.emplace();
    // Each bale's x is its index, which lets the checks below tell which ones came back. Index 1
    // is then moved outside the world.
    for (std::size_t i = 0; i < cap + 500; ++i) saved.hayPositions->emplace_back(Vector3{float(i), 0, 0});
    (*saved.hayPositions)[1] = Vector3Serializer({0, -std::numeric_limits<float>::infinity(), 0});
    saved.hayRotations = std::vector<QuaternionSerializer>(saved.hayPositions->size());
    files::WriteAtomically(SavePath(), StreamOf(saved));
    auto tmpl = SceneObject::CreateDetached("bale");
    PlayerData::SetGameRegime(GameRegime::Free);
    Preferences::SetInt("GoldCurrent", 900);
    EnterScene("game");
    PlayerData* pd = PlayerData::instance;
    // The load on entering the scene ran before this template was set. Clearing hay and loading
    // again gives a result that depends on the template alone.
    pd->looseObjectsPart.hayTemplate = engine.templates().Add("bale", std::move(tmpl));
    pd->hay.clear();
    log.Clear();
    pd->LoadData();
    // The cap applies to the saved list before the bad places are dropped. Of the indices 0 to
    // 999, number 1 falls out, which leaves 999 bales; number 1000 doesn't move up to fill the
    // gap, so the last one has x 999.
    ASSERT_EQ(pd->hay.size(), cap - 1);
    EXPECT_TRUE(math::NearlyEqual(pd->hay[0]->transform()->position(), {0, 0, 0}));
    EXPECT_TRUE(math::NearlyEqual(pd->hay[1]->transform()->position(), {2, 0, 0}));
    EXPECT_TRUE(math::NearlyEqual(pd->hay.back()->transform()->position(), {float(cap - 1), 0, 0}));
    // The two messages spell out 1, 1500 and 1000 in figures, so a change of kMostPerKind needs a
    // change of the second text as well.
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "The save places 1 hay bales outside the world; they are left out"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "The save holds 1500 hay bales, more than 1000; the first 1000 are restored"));
}

}  // namespace
}  // namespace farm::test

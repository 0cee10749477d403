/*
 * Checks the player state from a first start through changes to gold, tutorials, cars and
 * steering. Most tests enter a scene holding a PlayerData and work through PlayerData::instance,
 * which outlives a change of scene. Gold and the steering type pass through the preferences, so a
 * reload shows whether a change was really saved.
 */
#include "StateFixture.h"

namespace farm::test {
namespace {

class PlayerDataTest : public StateTest {};

TEST_F(PlayerDataTest, FirstStartGivesTheNewGameDefaultsAndWritesNoFile) {
    EnterScene("menu");
    PlayerData* pd = PlayerData::instance;
    ASSERT_NE(pd, nullptr);
    EXPECT_EQ(PlayerData::Gold(), 400);
    EXPECT_EQ(PlayerData::playerLevel, 1);
    EXPECT_EQ(PlayerData::highestLevel, 1);
    EXPECT_EQ(PlayerData::menuSteeringChoose, 1);
    ASSERT_EQ(pd->playerCars.size(), 4u);
    for (const PlayerCar& car : pd->playerCars) {
        EXPECT_TRUE(car.bought);
        EXPECT_FALSE(car.current);
        EXPECT_EQ(car.tankVolume, 100);
    }
    EXPECT_EQ(pd->playerCars[1].MaxCapacity(), 1000);
    ASSERT_EQ(pd->playerTrailers.size(), 2u);
    EXPECT_EQ(pd->playerTrailers[0].type, TraktorInstrumentType::PricepContainer);
    EXPECT_EQ(pd->playerTrailers[1].MaxCapacity(), 100);
    // No car is current in a new game, so callers must be ready for null; fuel then reads 100.
    EXPECT_EQ(pd->GetCurrentCar(), nullptr);
    EXPECT_EQ(PlayerData::Fuel(), 100);
    EXPECT_EQ(PlayerData::MaxDurability, 100);
    // SavePath waits for pending writes first, so a save still on its way would be found here.
    EXPECT_FALSE(files::Exists(SavePath()));
}

TEST_F(PlayerDataTest, RecordsFollowTheirRules) {
    PlayerCar car(CarType::Harvester, 10, true, 50, 60, 1000);
    EXPECT_EQ(car.engineUpgrade, 1);
    EXPECT_EQ(car.MAXTANKVOLUME, 100);
    // One over the limit of 1000 leaves the capacity at 0 instead of capping it at 1000. The limit
    // itself is accepted, and there is no lower bound: -5 is kept.
    car.SetCapacity(1001);
    EXPECT_EQ(car.Capacity(), 0);
    car.SetCapacity(1000);
    EXPECT_EQ(car.Capacity(), 1000);
    car.SetCapacity(-5);
    EXPECT_EQ(car.Capacity(), -5);
    EXPECT_EQ(PlayerData::EngineUpgrade.at(8), 5000);
    EXPECT_EQ(PlayerData::SteerUpgrade.at(11), 10000);
    EXPECT_EQ(PlayerData::BreaksUpgrade.size(), 11u);
}

TEST_F(PlayerDataTest, EventsFireAsPromised) {
    EnterScene("menu");
    int gold = 0, tutorial = 0;
    Connections held;
    held += PlayerData::GoldChanged.Add([&] { ++gold; });
    held += PlayerData::TutorialComplitedEvent.Add([&] { ++tutorial; });
    PlayerData::SetGold(PlayerData::Gold());  // the same value still raises
    EXPECT_EQ(gold, 1);
    PlayerData::instance->TutorialCompleted();
    PlayerData::instance->TutorialCompleted();
    // Finishing the tow tutorial does not raise this event, so the count stays at the two from the
    // calls above, the repeated one included.
    PlayerData::instance->TutorialCompletedTow();
    EXPECT_EQ(tutorial, 2);
    EXPECT_EQ(PlayerData::instance->GetCarOfType(CarType::JCB)->type, CarType::JCB);
    // The last car is the milk truck. The lookup goes by what is in the list, so it now gives
    // null.
    PlayerData::instance->playerCars.pop_back();
    EXPECT_EQ(PlayerData::instance->GetCarOfType(CarType::MilkTruck), nullptr);
}

TEST_F(PlayerDataTest, ASecondPlayerDataRemovesItselfWithoutReloading) {
    EnterScene("menu");
    PlayerData* first = PlayerData::instance;
    PlayerData::SetGold(1234);  // in memory only: a reload would bring back 400
    EnterScene("menu");
    EXPECT_EQ(PlayerData::instance, first);
    EXPECT_EQ(PlayerData::Gold(), 1234);
    EXPECT_EQ(FindObjectsOfType<PlayerData>().size(), 1u);
}

TEST_F(PlayerDataTest, SteeringTypeComesFromItsPreference) {
    EnterScene("menu");
    Preferences::SetInt("SteeringType", 2);
    // The stored preference wins over the argument: 0 is passed and 2 comes out.
    PlayerData::instance->SetSteeringType(0);
    EXPECT_EQ(PlayerData::steeringType, 2);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("GoldCurrent"), 400);  // SetSteeringType saves
}

}  // namespace
}  // namespace farm::test

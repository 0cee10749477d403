/*
 * Plays the game scene and checks how the GameManager handles vehicles, input, the clock and the
 * HUD. A test starts a game in the Free or Missions regime, acts through gm, a button or a pressed
 * key, and steps the engine where controllers, physics or routines need time to react.
 * VehicleSwitchTest runs one body over several ways of changing vehicle, and HudTest starts a Free
 * game before its test bodies. Results are read back from scene objects and from state shared
 * across the game, such as PlayerData, Preferences and Time.
 */
#include "CaseNames.h"
#include "GameSceneFixture.h"
#include "economy/ShopCargo.h"
#include "feedback/PopupInfo.h"
#include "game/HeadLights.h"
#include "platform/ads/AdsSdk.h"
#include "platform/input/InputSystem.h"
#include "platform/terrain/Terrain.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tasks/TaskController.h"

namespace farm::test {
namespace {

TEST_F(GameSceneTest, AFreeStartShowsEveryVehicleAndDrivesTheFirst) {
    StartGame(GameRegime::Free);
    // Asserted, not just expected: the lines below index into the list, so a short one must end
    // the test here.
    ASSERT_EQ(gm->cars.size(), 4u);
    for (const Ref<CarView>& car : gm->cars) EXPECT_TRUE(car->sceneObject()->activeInHierarchy());
    EXPECT_EQ(gm->playerCar(), gm->cars[0].Get());
    EXPECT_EQ(gm->playerTransform(), gm->cars[0]->transform());
    // Being driven takes two flags, the component's enabled and its controlEnabled; a parked
    // vehicle has the component switched off.
    EXPECT_TRUE(gm->cars[0]->GetComponent<VehicleController>()->enabled());
    EXPECT_TRUE(gm->cars[0]->GetComponent<VehicleController>()->controlEnabled);
    EXPECT_FALSE(gm->cars[1]->GetComponent<VehicleController>()->enabled());
    // No record is current in a new game: the tractor's is used.
    ASSERT_NE(gm->currentPlayerCarInfo(), nullptr);
    EXPECT_EQ(gm->currentPlayerCarInfo()->type, CarType::Traktor);
    EXPECT_TRUE(log.Contains("LoadDefault car"));
    // A Free start leaves this key at 1, while the Missions start in the next test must leave it
    // at 0.
    EXPECT_EQ(Preferences::GetInt("saveExist"), 1);
}

TEST_F(GameSceneTest, AMissionsStartShowsOnlyTheDrivenVehicle) {
    StartGame(GameRegime::Missions);
    EXPECT_TRUE(gm->cars[0]->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(gm->cars[2]->sceneObject()->activeInHierarchy());
    EXPECT_EQ(Preferences::GetInt("saveExist"), 0);
}

// With four vehicles, three steps from index 0 reach index 3 and the fourth step wraps to index 0.
TEST_F(GameSceneTest, TheNextVehicleWrapsAndTheOldOneStaysPut) {
    StartGame(GameRegime::Free);
    int changes = 0;
    // Added after StartGame, so the choice made while starting isn't counted: the four steps alone
    // must give 4.
    Connection watch = gm->CarChanged().Add([&] { ++changes; });
    engine.StepSeconds(1.5);  // settle
    // Measured after the settling, so that sinking onto the wheels doesn't count against the 0.3
    // allowed below.
    const Vector3 tractorAt = gm->cars[0]->transform()->position();
    for (int i = 0; i < 3; ++i) gm->ChooseNextCar();
    EXPECT_EQ(gm->playerCar(), gm->cars[3].Get());
    EXPECT_EQ(gm->currentPlayerCarInfo()->type, CarType::MilkTruck);
    gm->ChooseNextCar();
    EXPECT_EQ(gm->playerCar(), gm->cars[0].Get());
    EXPECT_EQ(changes, 4);
    // Leaves the tractor again, so the checks below see it parked: standing still and switched
    // off, yet still shown.
    gm->ChooseCar(CarType::JCB);
    engine.StepSeconds(1);
    EXPECT_LT(glm::length(gm->cars[0]->transform()->position() - tractorAt), 0.3f);
    EXPECT_FALSE(gm->cars[0]->GetComponent<VehicleController>()->enabled());
    EXPECT_TRUE(gm->cars[0]->sceneObject()->activeInHierarchy());
}

// The player's keys drive whichever vehicle was switched to, however it was chosen, and only it.
struct SwitchCase {
    // Also becomes the suffix of the test's name, so it must be unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    // A plain function pointer, so the lambdas in the list can't capture anything and must reach
    // the game through the argument or a global accessor.
    void (*choose)(GameManager&);
};
// GoogleTest finds this through the type's namespace; without it a failure would print the
// struct's raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

// GameSceneTest already brings in the GoogleTest base, so only the parameter interface is added;
// TestWithParam would bring that base in twice.
class VehicleSwitchTest : public GameSceneTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(VehicleSwitchTest, TheKeysDriveTheNewVehicleAndNotTheOldOne) {
    StartGame(GameRegime::Free);
    engine.StepSeconds(1.5);  // settle
    CarView* left = gm->playerCar();
    GetParam().choose(*gm);
    CarView* driven = gm->playerCar();
    // If both were the same vehicle, the two distance checks below would contradict each other, so
    // the test stops here.
    ASSERT_NE(driven, left);
    const Vector3 leftAt = left->transform()->position();
    const Vector3 drivenAt = driven->transform()->position();
    // The key stays down for all 3 seconds. In that time the new vehicle must cover more than 4
    // units and the old one less than 0.3.
    ASSERT_TRUE(InputSystem::Current()->PressKey("w"));
    engine.StepSeconds(3);
    InputSystem::Current()->ReleaseKey("w");
    EXPECT_GT(glm::length(driven->transform()->position() - drivenAt), 4.0f);
    EXPECT_LT(glm::length(left->transform()->position() - leftAt), 0.3f);
    EXPECT_FALSE(left->GetComponent<VehicleController>()->controlEnabled);
}

INSTANTIATE_TEST_SUITE_P(Switches, VehicleSwitchTest,
                         ::testing::Values(SwitchCase{"Next", [](GameManager& g) { g.ChooseNextCar(); }},
                                           SwitchCase{"NextTwice",
                                                      [](GameManager& g) {
                                                          // From index 0, two steps end on index 2, so the
                                                          // switch is also tried with another vehicle driven
                                                          // in between.
                                                          g.ChooseNextCar();
                                                          g.ChooseNextCar();
                                                      }},
                                           SwitchCase{"ByType",
                                                      [](GameManager& g) { g.ChooseCar(CarType::JCB); }},
                                           SwitchCase{"ByTheKeyOnTheButton",
                                                      [](GameManager&) {
                                                          InputSystem* in = InputSystem::Current();
                                                          in->PressKey("n");
                                                          // The frame runs while the key is down, so the
                                                          // switch has taken place before the test body asks
                                                          // for the player's car.
                                                          Engine::Current()->Step(1.0 / 60);
                                                          in->ReleaseKey("n");
                                                      }}),
                         [](const ::testing::TestParamInfo<SwitchCase>& p) { return p.param.name; });

TEST_F(GameSceneTest, SteeringTypeZeroLeavesTheControllerAlone) {
    StartGame(GameRegime::Free);
    auto* controller = gm->playerTransform()->sceneObject()->GetComponent<VehicleController>();
    // Set beforehand so that a reset by type 0 would show. Type 1 then swaps tilt for the wheel,
    // and type 3 turns both off and is remembered in PlayerData.
    controller->useTiltSteering = true;
    gm->SetStereringType(0);
    EXPECT_TRUE(controller->useTiltSteering);
    gm->SetStereringType(1);
    EXPECT_TRUE(controller->useSteeringWheel);
    EXPECT_FALSE(controller->useTiltSteering);
    gm->SetStereringType(3);
    EXPECT_FALSE(controller->useSteeringWheel || controller->useTiltSteering);
    EXPECT_EQ(PlayerData::steeringType, 3);
}

TEST_F(GameSceneTest, TheStartRoutineWaitsForGameTime) {
    Time::SetTimeScale(0);
    StartGame(GameRegime::Free);
    engine.StepSeconds(3);
    EXPECT_EQ(Time::timeScale(), 0);  // a scene entered paused stays paused
    Time::SetTimeScale(0.5f);
    // At half speed, 2.1 seconds of stepping give at least 1.05 seconds of game time, by which the
    // scale must have gone to 1. The 3 seconds stepped at scale 0 gave none.
    engine.StepSeconds(2.1);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(GameSceneTest, VehiclesLandOnTheirWheelsAndDrive) {
    StartGame(GameRegime::Free);
    // Dropped from well above (a rescue point, a hard landing): it must end up on its wheels.
    gm->playerTransform()->SetPosition(gm->playerTransform()->position() + Vector3(0, 2.5f, 0));
    engine.StepSeconds(3);
    Transform* tractor = gm->playerTransform();
    const Vector3 rest = tractor->position();
    Terrain* terrain = Terrain::activeTerrain();
    ASSERT_NE(terrain, nullptr);
    // The sampled height is counted from the terrain's own base, so the base's height is added to
    // compare it with a world position.
    const float ground = terrain->GetPosition().y + terrain->SampleHeight(rest);
    EXPECT_NEAR(rest.y, ground, 1.5f);
    // Feeds full throttle straight to the controller, so this part tests the wheels' grip and not
    // the keys.
    gm->playerTransform()->sceneObject()->GetComponent<VehicleController>()->SetInputOverride(1, 0, false);
    engine.StepSeconds(3);
    EXPECT_GT(glm::length(tractor->position() - rest), 4.0f);
}

TEST_F(GameSceneTest, TheMarkFollowsTheVehicleHighAbove) {
    StartGame(GameRegime::Free);
    engine.StepSeconds(1.1);
    const Vector3 mark = gm->playerMark->transform()->position();
    const Vector3 car = gm->playerTransform()->position();
    // With the vehicle at height 10, the mark must lie between 209 and 211.
    EXPECT_NEAR(mark.y - car.y, 200, 1);
}

TEST_F(GameSceneTest, TheHeadlightsCycleNearFarOff) {
    StartGame(GameRegime::Free);
    std::vector<LightStates> seen;
    for (int i = 0; i < 3; ++i) {
        gm->ChangeLight();
        seen.push_back(
            gm->playerTransform()->sceneObject()->GetComponentInChildren<HeadLights>()->lightState);
    }
    // Three calls go once round and end on OFF, which is why the icon checks below expect the off
    // icon and not the far one.
    EXPECT_EQ(seen, (std::vector<LightStates>{LightStates::NEAR, LightStates::FAR, LightStates::OFF}));
    EXPECT_TRUE(gm->lightOff->activeSelf());
    EXPECT_FALSE(gm->lightFar->activeSelf());
}

class HudTest : public GameSceneTest {
protected:
    void SetUp() override { StartGame(GameRegime::Free); }
    // Looked up afresh on each call; the tests' offers all go to this one button.
    Button* Refuel() const { return gm->interactionButtonGO->GetComponent<Button>(); }
};

TEST_F(HudTest, AnUnclickableRefuelButtonShowsItsTextButCannotBePressed) {
    int refills = 0;
    // The fourth argument, false here, blocks pressing, and the last one shows the price text.
    gm->SetFuelInteractionButton(true, "Refill", OwnedAction(*gm, [&] { ++refills; }), false, true);
    EXPECT_TRUE(gm->interactionButtonGO->activeSelf());
    EXPECT_TRUE(gm->interactionSubTextGO->activeSelf());
    // The label is read from the button's first child, so the order of children in the scene
    // matters here.
    EXPECT_EQ(gm->interactionButtonGO->transform()->GetChild(0)->sceneObject()->GetComponent<Text>()->text,
              "Refill");
    Refuel()->Press();
    EXPECT_EQ(refills, 0);
}

TEST_F(HudTest, APressRunsTheActionAndHidesTheButtonWithItsPrice) {
    int refills = 0, older = 0;
    // Offered first only to be replaced. Were actions added up instead, one press would raise both
    // counters.
    gm->SetFuelInteractionButton(true, "Refill", OwnedAction(*gm, [&] { ++older; }), true, true);
    gm->SetFuelInteractionButton(true, "Refill", OwnedAction(*gm, [&] { ++refills; }), true,
                                 true);  // replaces the first
    EXPECT_TRUE(gm->interactionSubTextGO->activeSelf());
    Refuel()->Press();
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(older, 0);
    EXPECT_FALSE(gm->interactionButtonGO->activeSelf());
    EXPECT_FALSE(gm->interactionSubTextGO->activeSelf()) << "no price left standing without its button";
}

TEST_F(HudTest, AnOfferedActionGoesWithTheObjectThatOfferedIt) {
    struct Zone : Component {
        int refills = 0;
        void Refill() { ++refills; }
    };
    auto* zone = SceneObject::Create("refill zone")->AddComponent<Zone>();
    // Points into the zone itself, so it may be read only while the zone lives; after the
    // destruction the test looks at the button instead.
    int* refills = &zone->refills;
    gm->SetFuelInteractionButton(true, "Refill", OwnedAction(zone, &Zone::Refill), true, false);
    Refuel()->Press();
    EXPECT_EQ(*refills, 1);
    // Offered again because the press used up the first offer; the button must hold an action when
    // its owner goes.
    gm->SetFuelInteractionButton(true, "Refill", OwnedAction(zone, &Zone::Refill), true, false);
    Destroy(zone->sceneObject());
    // Gives the engine a frame to carry out the destruction before the button is pressed.
    engine.Step(0.01);
    Refuel()->Press();  // would run on a freed zone if the button kept the action
    EXPECT_FALSE(gm->interactionButtonGO->activeSelf());
}

TEST_F(HudTest, TheSellButtonWithoutAContainerKeepsItsHandler) {
    int sold = 0;
    Button* sell = gm->sellButton.Get();
    sell->onClick.AddListener([&] { ++sold; });
    // With no container given, showing the button must leave its listeners alone, so the one added
    // above still runs once.
    gm->SetSellButton(true, nullptr);
    EXPECT_TRUE(sell->sceneObject()->activeSelf());
    sell->Press();
    EXPECT_EQ(sold, 1);
    gm->SetSellButton(false, nullptr);
    EXPECT_FALSE(sell->sceneObject()->activeSelf());
}

TEST_F(HudTest, TheShopButtonOpensTheShopAndPauses) {
    gm->SetShop(true);
    gm->shopButton->Press();
    EXPECT_TRUE(gm->shopMenu->activeSelf());
    EXPECT_FALSE(gm->dashboardCanvas->activeSelf());
    // The time scale is shared by the whole game: opening the shop stops it, and SetShop(false)
    // has to set it going again.
    EXPECT_EQ(Time::timeScale(), 0);
    gm->SetShop(false);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(HudTest, TheEarnButtonFollowsTheAdvertsAvailabilityAndPays) {
    engine.Step(1.0 / 60);
    EXPECT_FALSE(gm->Earn->interactable());  // nothing loaded yet
    engine.StepSeconds(3);
    EXPECT_TRUE(gm->Earn->interactable());
    const int gold = PlayerData::Gold();
    ads::AdsSdk& sdk = engine.Service<ads::AdsSdk>();
    // Left open, this advert would satisfy the check after the press, though the Earn button had
    // shown nothing.
    if (sdk.showing()) sdk.CloseAd();  // the start's interstitial
    gm->Earn->Press();
    ASSERT_NE(sdk.showing(), nullptr);
    engine.StepSeconds(6);  // watched to the end
    sdk.CloseAd();
    // Watching pays 50, so 100 gold becomes 150, and the HUD's text must show the same sum.
    EXPECT_EQ(PlayerData::Gold(), gold + 50);
    EXPECT_EQ(gm->moneyText->text, std::to_string(gold + 50));
}

TEST_F(HudTest, OnlyTheDrivenVehiclesPanelShows) {
    // Written during the start in SetUp, when the tractor became the driven vehicle.
    EXPECT_TRUE(log.Contains("Here you can set individual GUI for Traktor"));
    gm->ChooseCar(CarType::Harvester);
    EXPECT_TRUE(gm->individualHarvesterGUI->sceneObject()->activeSelf());
    gm->ChooseCar(CarType::MilkTruck);
    EXPECT_FALSE(gm->individualHarvesterGUI->sceneObject()->activeSelf());
    EXPECT_TRUE(gm->individualMilkTruckGUI->sceneObject()->activeSelf());
    EXPECT_NE(gm->containerMilkTruckText.Get(), nullptr);
}

TEST_F(HudTest, TheHomeStoreCountsOnlyCargoThatWasBought) {
    SceneObject* trailer = SceneObject::Create("trailer");
    auto* cargo = trailer->AddComponent<ShopCargo>();
    auto* missions = gm->taskController.Get();
    ASSERT_NE(missions, nullptr);
    std::vector<ItemType> notified;
    Connection watch = missions->ItemIncremented.Add([&](ItemType t) { notified.push_back(t); });
    // Delivered before anything was bought: neither the counter nor the popup may react.
    gm->SetHomeStore(*cargo);
    EXPECT_EQ(missions->DeliveredToHomeStore(), 0);
    EXPECT_FALSE(gm->popupInfo->sceneObject()->activeSelf());
    engine.Step(1.0 / 60);  // the cargo's first frame: it listens to the counters
    missions->SetFeedBought(1);
    EXPECT_TRUE(cargo->SeedsBought());
    // Drops whatever the purchase itself reported, so the list compared below holds deliveries
    // alone.
    notified.clear();
    gm->SetHomeStore(*cargo);
    gm->SetHomeStore(*cargo);  // the flags stay: every delivery counts
    // Two deliveries after the purchase make 2; the one before it added nothing. The list must
    // match exactly, so each delivery reports once.
    EXPECT_EQ(missions->DeliveredToHomeStore(), 2);
    EXPECT_EQ(notified,
              (std::vector<ItemType>{ItemType::DeliveredToHomeStore, ItemType::DeliveredToHomeStore}));
    EXPECT_EQ(gm->popupInfo->label->text, "You successfully delivered your purchases.");
}

}  // namespace
}  // namespace farm::test

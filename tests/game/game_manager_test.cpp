#include "GameSceneFixture.h"
#include "game/HeadLights.h"
#include "platform/physics/Terrain.h"

namespace farm::test {
namespace {

TEST_F(GameSceneTest, AFreeStartShowsEveryVehicleAndDrivesTheFirst) {
    StartGame(GameRegime::Free);
    ASSERT_EQ(gm->cars.size(), 4u);
    for (const Ref<CarView>& car : gm->cars) EXPECT_TRUE(car->sceneObject()->activeInHierarchy());
    EXPECT_EQ(gm->playerCar.Get(), gm->cars[0].Get());
    EXPECT_EQ(gm->playerTransform.Get(), gm->cars[0]->transform());
    EXPECT_TRUE(gm->cars[0]->GetComponent<VehicleController>()->enabled());
    EXPECT_TRUE(gm->cars[0]->GetComponent<VehicleController>()->controlEnabled);
    EXPECT_FALSE(gm->cars[1]->GetComponent<VehicleController>()->enabled());
    // No record is current in a new game: the tractor's is used.
    ASSERT_NE(gm->currentPlayerCarInfo(), nullptr);
    EXPECT_EQ(gm->currentPlayerCarInfo()->type, CarType::Traktor);
    EXPECT_TRUE(log.Contains("LoadDefault car"));
    EXPECT_EQ(Preferences::GetInt("saveExist"), 1);
}

TEST_F(GameSceneTest, AMissionsStartShowsOnlyTheDrivenVehicle) {
    StartGame(GameRegime::Missions);
    EXPECT_TRUE(gm->cars[0]->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(gm->cars[2]->sceneObject()->activeInHierarchy());
    EXPECT_EQ(Preferences::GetInt("saveExist"), 0);
}

TEST_F(GameSceneTest, TheNextVehicleWrapsAndTheOldOneStaysPut) {
    StartGame(GameRegime::Free);
    int changes = 0;
    gm->CarChanged.Add([&] { ++changes; });
    engine.StepSeconds(1.5);  // settle
    const Vector3 tractorAt = gm->cars[0]->transform()->position();
    for (int i = 0; i < 3; ++i) gm->ChooseNextCar();
    EXPECT_EQ(gm->playerCar.Get(), gm->cars[3].Get());
    EXPECT_EQ(gm->currentPlayerCarInfo()->type, CarType::MilkTruck);
    gm->ChooseNextCar();
    EXPECT_EQ(gm->playerCar.Get(), gm->cars[0].Get());
    EXPECT_EQ(changes, 4);
    gm->ChooseCar(CarType::JCB);
    engine.StepSeconds(1);
    EXPECT_LT(glm::length(gm->cars[0]->transform()->position() - tractorAt), 0.3f);
    EXPECT_FALSE(gm->cars[0]->GetComponent<VehicleController>()->enabled());
    EXPECT_TRUE(gm->cars[0]->sceneObject()->activeInHierarchy());
}

TEST_F(GameSceneTest, SteeringTypeZeroLeavesTheControllerAlone) {
    StartGame(GameRegime::Free);
    auto* controller = gm->playerTransform->sceneObject()->GetComponent<VehicleController>();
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
    engine.StepSeconds(2.1);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(GameSceneTest, VehiclesRestOnTheTerrainAndDrive) {
    StartGame(GameRegime::Free);
    engine.StepSeconds(2);
    Transform* tractor = gm->playerTransform.Get();
    const Vector3 rest = tractor->position();
    Terrain* terrain = Terrain::activeTerrain();
    ASSERT_NE(terrain, nullptr);
    const float ground = terrain->GetPosition().y + terrain->SampleHeight(rest);
    EXPECT_NEAR(rest.y, ground, 1.5f);
    gm->playerTransform->sceneObject()->GetComponent<VehicleController>()->SetInputOverride(1, 0, false);
    engine.StepSeconds(3);
    EXPECT_GT(glm::length(tractor->position() - rest), 4.0f);
}

TEST_F(GameSceneTest, TheMarkFollowsTheVehicleHighAbove) {
    StartGame(GameRegime::Free);
    engine.StepSeconds(1.1);
    const Vector3 mark = gm->playerMark->transform()->position();
    const Vector3 car = gm->playerTransform->position();
    EXPECT_NEAR(mark.y - car.y, 200, 1);
}

TEST_F(GameSceneTest, TheHeadlightsCycleNearFarOff) {
    StartGame(GameRegime::Free);
    std::vector<LightStates> seen;
    for (int i = 0; i < 3; ++i) {
        gm->ChangeLight();
        seen.push_back(gm->playerTransform->sceneObject()->GetComponentInChildren<HeadLights>()->lightState);
    }
    EXPECT_EQ(seen, (std::vector<LightStates>{LightStates::NEAR, LightStates::FAR, LightStates::OFF}));
    EXPECT_TRUE(gm->lightOff->activeSelf());
    EXPECT_FALSE(gm->lightFar->activeSelf());
}

}  // namespace
}  // namespace farm::test

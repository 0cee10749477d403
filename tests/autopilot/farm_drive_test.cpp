// The autopilot on the real farm: the game scene's vehicles driven to its places.

#include "../game/GameSceneFixture.h"
#include "CaseNames.h"
#include "autopilot/Autopilot.h"
#include "platform/input/InputSystem.h"

namespace farm::test {
namespace {

struct Trip {
    const char* label;
    Vector3 goal;
};

class FarmDriveTest : public GameSceneTest, public ::testing::WithParamInterface<Trip> {};

TEST_P(FarmDriveTest, TheTractorGetsThere) {
    StartGame(GameRegime::Free);
    // Gives the scene two seconds of game time before the vehicle is looked up and handed to the
    // autopilot.
    engine.StepSeconds(2);
    autopilot::Autopilot pilot(engine.Service<InputSystem>());
    VehicleController* car = gm->playerTransform()->sceneObject()->GetComponent<VehicleController>();
    ASSERT_NE(car, nullptr);
    pilot.SetVehicle(car);
    pilot.DriveTo(GetParam().goal, 2.0f);
    int frames = 0;
    // The limit is 7200 frames, two minutes of game time; arriving or failing ends the loop
    // sooner.
    for (; frames < 60 * 120 && pilot.state() != autopilot::AutopilotState::Arrived &&
           pilot.state() != autopilot::AutopilotState::Failed;
         ++frames) {
        // Input is fed before the step so that the frame about to run acts on it. Both calls must
        // use the same frame length.
        pilot.BeforeFrame(1.0f / 60);
        engine.Step(1.0 / 60);
    }
    const Vector3 p = car->transform()->position();
    EXPECT_EQ(pilot.state(), autopilot::AutopilotState::Arrived)
        << "at " << p.x << ", " << p.z << " after " << frames << " frames, " << pilot.recoveries()
        << " recoveries";
    // Arriving is not enough: a trip that bumped into something and backed off to get round it
    // fails here.
    EXPECT_EQ(pilot.recoveries(), 0) << "it saw the buildings coming";
}

INSTANTIATE_TEST_SUITE_P(Places, FarmDriveTest,
                         ::testing::Values(Trip{"Field", {-40, 0, -60}}, Trip{"Station", {10, 0, -125}},
                                           Trip{"BehindTheBarn", {40, 0, 52}}),
                         [](const auto& param) { return std::string(param.param.label); });

}  // namespace
}  // namespace farm::test

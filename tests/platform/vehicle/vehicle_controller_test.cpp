/*
 * Loads small scenes from JSON, gives a vehicle its input through SetInputOverride, steps the
 * engine and judges the outcome by position and speed. The fixtures let the car settle for a
 * second before a test begins, so that the drop onto the suspension is not taken for driving. The
 * slope fixture and the placeholder test alter the same scene text before loading it. Coasting
 * limits are computed from the vehicle's own deceleration settings, so they follow when those are
 * tuned.
 */
#include "CaseNames.h"
#include "platform/vehicle/VehicleController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelObjects.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/RegisterVehicle.h"

namespace farm {
namespace {

// A flat ground and a 1.2 t four-wheeled vehicle resting on it, facing +Z.
const char* kScene = R"({"objects": [
  {"name": "Ground", "position": [-100, 0, -100],
   "components": [{"type": "Terrain", "terrainData": {"size": [200, 10, 200], "source": "Flat"}},
                  {"type": "TerrainCollider"}]},
  {"name": "Car", "position": [0, 1.0, 0], "components": [
     {"type": "Rigidbody", "mass": 1200, "centerOfMass": [0, -0.3, 0]},
     {"type": "BoxCollider", "center": [0, 0.3, 0], "size": [1.8, 0.6, 4]},
     {"type": "VehicleController", "controlEnabled": true, "wheels": [
        {"collider": "./FL", "steer": true}, {"collider": "./FR", "steer": true},
        {"collider": "./RL"}, {"collider": "./RR"}]}],
   "children": [
     {"name": "FL", "position": [-0.9, 0, 1.4], "components": [{"type": "WheelCollider", "radius": 0.4}]},
     {"name": "FR", "position": [0.9, 0, 1.4], "components": [{"type": "WheelCollider", "radius": 0.4}]},
     {"name": "RL", "position": [-0.9, 0, -1.4], "components": [{"type": "WheelCollider", "radius": 0.4}]},
     {"name": "RR", "position": [0.9, 0, -1.4], "components": [{"type": "WheelCollider", "radius": 0.4}]}]},
  {"name": "Camera", "components": [{"type": "ChaseCamera", "target": {"ref": "/Car", "component": "Transform"}, "followSpeed": 0}]}
]})";

class VehicleTest : public ::testing::Test {
protected:
    // The scene names its components by type, so the types are registered before it is loaded. The
    // vehicle is looked up only after the loaded roots have been moved into the active scene.
    VehicleTest() {
        Log::SetConsoleEnabled(false);
        RegisterPhysicsComponents();
        RegisterVehicleComponents();
        auto loaded = LoadSceneJson(Json::parse(kScene), "vehicle.json", engine.templates());
        EXPECT_TRUE(loaded.ok) << loaded.error;
        for (auto& root : loaded.roots) engine.activeScene().AddRoot(std::move(root));
        car = FindObjectOfType<VehicleController>();
        engine.StepSeconds(1.0);  // settle on the suspension
    }
    // The console switch is static and outlives the fixture, so it is turned back on for the tests
    // that follow.
    ~VehicleTest() override { Log::SetConsoleEnabled(true); }

    Vector3 CarPosition() const { return car->transform()->position(); }

    Engine engine;
    // Points to a component of the scene held by the engine; the fixture does not own it.
    VehicleController* car = nullptr;
};

TEST_F(VehicleTest, ThrottleDrivesForwardAndSteeringTurns) {
    ASSERT_NE(car, nullptr);
    const Vector3 start = CarPosition();
    // The first argument drives, with negative values for reverse, and the second steers, positive
    // to the right. One call stays in force over all the steps that follow.
    car->SetInputOverride(1, 0, false);
    engine.StepSeconds(3);
    EXPECT_GT(CarPosition().z - start.z, 5.0f);
    // The car faces +Z, so without steering its x should hardly change. That also lets the check
    // after the turn measure from the same start.
    EXPECT_NEAR(CarPosition().x, start.x, 0.5f);
    EXPECT_GT(car->speed(), 5.0f);

    car->SetInputOverride(1, 1, false);
    engine.StepSeconds(2);
    EXPECT_GT(CarPosition().x - start.x, 1.0f);  // turned right
}

TEST_F(VehicleTest, AStoppedEngineGivesNoDrive) {
    // The engine is already running once the scene is loaded, so a single call turns it off.
    car->StartStopEngine();
    EXPECT_FALSE(car->IsEngineRunning());
    const Vector3 start = CarPosition();
    car->SetInputOverride(1, 0, false);
    engine.StepSeconds(2);
    EXPECT_LT(glm::length(CarPosition() - start), 0.3f);
}

TEST_F(VehicleTest, TheEngineStartsAfterItsStartTimeAndOnlyOnce) {
    car->StartStopEngine();  // off
    car->StartStopEngine();  // starting
    EXPECT_TRUE(car->isEngineStarting());
    // If this call were to toggle as the others do, the engine would not be running after the wait
    // below.
    car->StartStopEngine();  // ignored while starting
    EXPECT_FALSE(car->IsEngineRunning());
    // The extra tenth of a second keeps the check clear of the exact moment at which the start
    // completes.
    engine.StepSeconds(car->engineStartSeconds + 0.1);
    EXPECT_TRUE(car->IsEngineRunning());
    EXPECT_FALSE(car->isEngineStarting());
}

TEST_F(VehicleTest, ReverseSelectsTheReverseGear) {
    const Vector3 start = CarPosition();
    car->SetInputOverride(-1, 0, false);
    engine.StepSeconds(2);
    EXPECT_TRUE(car->reverse);
    EXPECT_LT(CarPosition().z, start.z - 1.0f);
}

// Off the throttle, rolling resistance and the engine in gear bring it to a stop: no further than
// those decelerations allow from the speed it had, with a margin for the wheels' slip.
TEST_F(VehicleTest, OffTheThrottleItCoastsToAStop) {
    car->SetInputOverride(1, 0, false);
    while (car->speed() < 30) engine.Step(1.0 / 60);
    // speed() is in km/h; dividing by 3.6 gives m/s, so 30 becomes about 8.33.
    const float speed = car->speed() / 3.6f;
    const Vector3 from = CarPosition();
    car->SetInputOverride(0, 0, false);
    // Stopping from 8.33 m/s within 30 seconds takes a mean deceleration of about 0.28 m/s² or
    // more.
    engine.StepSeconds(30);
    EXPECT_LT(std::abs(car->speed()), 0.5f);
    // Rolling resistance is a share of the car's weight, so multiplying it by gravity gives a
    // deceleration that can be added to the engine's.
    const float slowing = car->engineBrakeDecel + car->rollingResistance * 9.81f;
    const float rolled = glm::length(CarPosition() - from);
    // Under a constant deceleration a the stopping distance is v² / 2a. With 8.33 m/s and, say, 1
    // m/s² that is 34.7 m, and the two checks would allow from 27.8 to 41.7 m.
    EXPECT_LT(rolled, 1.2f * speed * speed / (2 * slowing));
    EXPECT_GT(rolled, 0.8f * speed * speed / (2 * slowing)) << "it stopped as if braked";
}

// The same vehicle on a ramp falling along +Z.
class SlopeTest : public ::testing::TestWithParam<float> {
protected:
    SlopeTest() {
        Log::SetConsoleEnabled(false);
        RegisterPhysicsComponents();
        RegisterVehicleComponents();
        const float slope = GetParam();
        // The height lost over the ramp's whole length: at 5 degrees, 400 * tan(5°) is about 35 m.
        const float length = 400, drop = length * std::tan(glm::radians(slope));
        Json scene = Json::parse(kScene);
        Json heights = Json::array();
        // Heights run from 1 in the first row to 0 in the last and are the same across a row,
        // which makes an even ramp falling along +Z. They are fractions of the terrain's vertical
        // size, which is set to drop below.
        for (int row = 0; row < 33; ++row)
            for (int column = 0; column < 33; ++column) heights.push_back(1.0f - float(row) / 32);
        // The numeric indices rely on the order in kScene: object 0 is the ground, with Terrain as
        // its first component, and object 1 is the car.
        scene["objects"][0]["components"][0]["terrainData"] = {{"heightmapResolution", 33},
                                                               {"size", {200, drop, length}},
                                                               {"source", "Heights"},
                                                               {"heights", heights}};
        scene["objects"][0]["position"] = {-100, 0, -50};
        // The ramp begins at z = -50, so the car at z = 0 stands 50 m along it, where 7/8 of the
        // drop is left. At 5 degrees that is about 30.6 m, plus 1 m to set it down from.
        scene["objects"][1]["position"] = {0, drop * (1 - 50 / length) + 1, 0};
        // Pitches the nose down by the slope's angle so that all four wheels meet the ramp
        // together.
        scene["objects"][1]["rotation"] = {slope, 0, 0};
        auto loaded = LoadSceneJson(scene, "slope.json", engine.templates());
        EXPECT_TRUE(loaded.ok) << loaded.error;
        for (auto& root : loaded.roots) engine.activeScene().AddRoot(std::move(root));
        car = FindObjectOfType<VehicleController>();
        // The third argument is set only here, to hold the car on the slope while it settles.
        car->SetInputOverride(0, 0, true);
        engine.StepSeconds(1.0);
    }
    ~SlopeTest() override { Log::SetConsoleEnabled(true); }

    Engine engine;
    VehicleController* car = nullptr;
};

// Rolling downhill with no input it gains at most what the slope gives beyond the engine's
// braking and the rolling resistance: on a gentle slope it slows down, on a steep one it gathers
// speed slowly and never runs past its top speed.
TEST_P(SlopeTest, DownhillWithoutThrottleItGainsNoMoreThanTheSlopeGivesABrakedEngine) {
    const float slope = glm::radians(GetParam());
    car->SetInputOverride(1, 0, false);
    while (car->speed() < 20) engine.Step(1.0 / 60);
    const float start = car->speed() / 3.6f;
    car->SetInputOverride(0, 0, false);
    const float seconds = 8;
    float fastest = 0;
    // Steps 480 single frames instead of one long stretch, so that a peak in speed between start
    // and end is caught.
    for (int frame = 0; frame < int(seconds * 60); ++frame) {
        engine.Step(1.0 / 60);
        fastest = std::max(fastest, car->speed());
    }
    // Acceleration along the slope in m/s². Gravity's share goes with the sine: about 0.86 at 5
    // degrees and 4.15 at 25. Rolling resistance goes with the cosine, as the ramp carries less of
    // the weight the steeper it is.
    const float net =
        9.81f * std::sin(slope) - car->engineBrakeDecel - car->rollingResistance * 9.81f * std::cos(slope);
    // A negative net is taken as zero, so the limit does not demand a particular rate of slowing.
    // The 0.5 m/s is leeway.
    const float allowed = start + std::max(0.0f, net) * seconds + 0.5f;
    EXPECT_LT(car->speed() / 3.6f, allowed);
    if (net < 0) {
        EXPECT_LT(car->speed() / 3.6f, start) << "a gentle slope does not speed it up";
    }
    // Both sides are in km/h, unlike the limit above, which is in m/s.
    EXPECT_LT(fastest, car->maxSpeed + 5);
}

// GoogleTest allows only letters, digits and underscores in these names, so the angle is cut to a
// whole number, giving for example 5Degrees.
INSTANTIATE_TEST_SUITE_P(Slopes, SlopeTest, ::testing::Values(5.0f, 12.0f, 25.0f),
                         [](const auto& p) { return std::to_string(int(p.param)) + "Degrees"; });

TEST_F(VehicleTest, WithoutControlTheVehicleHoldsStill) {
    car->SetControl(false);
    // Full throttle is asked for on purpose: standing still shows that control being off outweighs
    // the override.
    car->SetInputOverride(1, 0, false);
    const Vector3 start = CarPosition();
    engine.StepSeconds(2);
    EXPECT_LT(glm::length(CarPosition() - start), 0.3f);
}

TEST_F(VehicleTest, TheChaseCameraSitsBehindAndAbove) {
    auto* cam = FindObjectOfType<ChaseCamera>();
    engine.Step(1.0 / 60);
    const Vector3 offset = cam->transform()->position() - CarPosition();
    // Behind a car facing +Z means a smaller z, hence the minus sign. The scene sets followSpeed
    // to 0, and the camera is expected in place after a single step.
    EXPECT_NEAR(offset.z, -cam->distance, 0.5f);
    EXPECT_NEAR(offset.y, cam->height, 0.5f);
}

// Backing up keeps the view behind the nose: it does not swing round to look where the car goes.
TEST_F(VehicleTest, TheChaseCameraStaysBehindTheNoseWhileReversing) {
    auto* cam = FindObjectOfType<ChaseCamera>();
    car->SetInputOverride(-1, 0, false);
    engine.StepSeconds(2.5);
    // Without real backward motion the check on the camera would prove nothing, so the test stops
    // here.
    ASSERT_LT(car->speed(), -3.0f);
    Vector3 offset = cam->transform()->position() - CarPosition();
    // The camera's height is dropped so that only its direction around the car counts.
    offset.y = 0;
    // For unit vectors a dot product above 0.99 means they are within about 8 degrees of each
    // other.
    EXPECT_GT(glm::dot(glm::normalize(offset), -car->transform()->forward()), 0.99f);
}

// A wall between the car and the camera's place keeps the camera on the car's side of it; a
// loose crate there does not move it.
TEST_F(VehicleTest, TheChaseCameraStopsShortOfAWallButNotOfALooseCrate) {
    auto* cam = FindObjectOfType<ChaseCamera>();
    ASSERT_NE(cam, nullptr);
    // A failed ASSERT returns from the lambda only, which must therefore return void; the test
    // itself goes on.
    auto put = [&](const char* json) {
        auto loaded = LoadSceneJson(Json::parse(json), "wall.json", engine.templates());
        ASSERT_TRUE(loaded.ok) << loaded.error;
        for (auto& root : loaded.roots) engine.activeScene().AddRoot(std::move(root));
    };
    const float z = CarPosition().z;
    // The crate has a Rigidbody, which is what marks it as loose. Being kinematic and free of
    // gravity, it stays hanging where it is put, filling z from -6.5 to -5.5.
    put(R"({"objects": [{"name": "Crate", "position": [0, 4.5, -6],
        "components": [{"type": "Rigidbody", "useGravity": false, "isKinematic": true},
                       {"type": "BoxCollider", "size": [3, 3, 1]}]}]})");
    engine.Step(1.0 / 60);
    EXPECT_NEAR(cam->transform()->position().z - z, -cam->distance, 0.5f);

    // Same place and thickness as the crate, but with a collider and no Rigidbody. Its near face
    // is at z = -5.5, the bound checked below.
    put(R"({"objects": [{"name": "Wall", "position": [0, 3, -6], "components": [{"type": "BoxCollider", "size": [20, 8, 1]}]}]})");
    engine.Step(1.0 / 60);
    const Vector3 at = cam->transform()->position();
    EXPECT_GT(at.z, -5.5f) << "the camera is in or behind the wall";
    EXPECT_LT(at.z, z);  // still behind the car
}

TEST_F(VehicleTest, TowModeOffRaisesDecouple) {
    int decoupled = 0;
    Connection watch = car->TowDecouple.Add([&] { ++decoupled; });
    car->ToggleTowMode();
    EXPECT_TRUE(car->towMode);
    car->ToggleTowMode();
    // Two toggles but one event: turning tow mode on does not raise it.
    EXPECT_EQ(decoupled, 1);
}

// A vehicle whose model file is missing or damaged: a placeholder body stands in, stand-ins take
// the places of the wheel nodes its controller names, with a warning naming the file, and it
// drives, carrying the stand-ins as its wheels.
TEST(PlaceholderVehicleTest, AVehicleWithoutItsModelStillLoadsAndDrivesWithStandInWheels) {
    Engine engine;
    LogCapture log;
    Log::SetConsoleEnabled(false);
    RegisterPhysicsComponents();
    RegisterVehicleComponents();
    RegisterSceneModels();
    std::string scene = kScene;
    // The search resumes behind the inserted text. The children replacement contains the very text
    // it looks for, so starting again at the same place would never end.
    const auto replace = [&](const std::string& from, const std::string& to) {
        for (size_t at = scene.find(from); at != std::string::npos; at = scene.find(from, at + to.size()))
            scene.replace(at, from.size(), to);
    };
    // Gives each wheel entry a model path next to its collider: "./FL" is joined by
    // "./Model/Car/WheelFL".
    for (const char* wheel : {"FL", "FR", "RL", "RR"})
        replace(
            std::string(R"({"collider": "./)") + wheel + "\"",
            std::string(R"({"collider": "./)") + wheel + R"(", "model": "./Model/Car/Wheel)" + wheel + "\"");
    // Adds the Model node as the car's first child, so the wheel paths above lead into a model
    // whose file can't be read.
    replace(R"("children": [)", R"("children": [{"name": "Model", "model": "models/no-such-car.glb"},)");
    auto loaded = LoadSceneJson(Json::parse(scene), "vehicle.json", engine.templates());
    ASSERT_TRUE(loaded.ok) << loaded.error;
    for (auto& root : loaded.roots) engine.activeScene().AddRoot(std::move(root));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "vehicle.json: /Car: VehicleController.wheels[0].model: \"./Model/Car/WheelFL\" is in "
                     "models/no-such-car.glb, which could not be read; a stand-in takes its place"));
    auto* car = FindObjectOfType<VehicleController>();
    ASSERT_NE(car, nullptr);
    Transform* body = car->transform();
    ASSERT_TRUE(body->Find("Model/Placeholder")) << "the placeholder body";
    Transform* wheel = body->Find("Model/Car/WheelFL");
    ASSERT_TRUE(wheel);
    EXPECT_TRUE(wheel->sceneObject()->GetComponent<MeshRenderer>()) << "a stand-in shows something";

    engine.StepSeconds(1.0);
    const Vector3 start = body->position();
    car->SetInputOverride(1, 0, false);
    engine.StepSeconds(3);
    EXPECT_GT(body->position().z - start.z, 5.0f);
    const Vector3 collider = body->Find("FL")->position();
    EXPECT_NEAR(wheel->position().x, collider.x, 0.05f) << "the stand-in follows its wheel";
    EXPECT_NEAR(wheel->position().z, collider.z, 0.05f);
    Log::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace farm

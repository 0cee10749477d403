/*
 * Checks that a wheel's model is turned by the speed of its wheel collider, and that scene data
 * pairing wheels and colliders unevenly is refused. Both tests load the same small trailer from
 * JSON. The first moves it into the active scene and steps the engine, while the second spoils the
 * lists and looks at the load error alone.
 */
#include "controls/CarWheelRotator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RegisterComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/WheelCollider.h"

namespace farm {
namespace {

// A trailer held in the air, its wheel spun by a torque: the wheel model turns with the collider.
const char* kTrailer = R"({"objects": [{"name": "Trailer", "position": [0, 5, 0], "components": [
    {"type": "Rigidbody", "mass": 500, "isKinematic": true},
    {"type": "CarWheelRotator", "WheelsWithoutSteer": [{"ref": "./Model/WheelL", "component": "Transform"}],
     "wheelColliders": [{"ref": "./WheelL", "component": "WheelCollider"}]}],
  "children": [{"name": "WheelL", "components": [{"type": "WheelCollider", "radius": 0.5, "motorTorque": 40}]},
               {"name": "Model", "children": [{"name": "WheelL"}]}]}]})";

TEST(CarWheelRotator, AWheelModelTurnsWithItsColliderSixDegreesASecondForEachRpm) {
    RegisterComponents();
    Engine engine;
    auto loaded = LoadSceneJson(nlohmann::json::parse(kTrailer), "trailer.json", engine.templates());
    ASSERT_TRUE(loaded.ok) << loaded.error;
    for (auto& root : loaded.roots) engine.activeScene().AddRoot(std::move(root));
    // Half a second of torque gets the wheel spinning. The check on rpm below makes sure of it,
    // since a wheel at rest would make both the expected turn and its tolerance zero.
    engine.StepSeconds(0.5);
    const WheelCollider* collider = FindObjectOfType<WheelCollider>();
    Transform* model = FindObject("/Trailer/Model/WheelL")->transform();
    ASSERT_GT(collider->rpm(), 1.0f);
    const Quaternion before = model->localRotation();
    engine.Step(1.0 / 60);
    // At 60 rpm that is 360 degrees a second: here six degrees per rpm, over one frame.
    const float expected = collider->rpm() * 6.0f / 60.0f;
    // The rotation from the old pose to the new one, as a single angle, whichever axis the model
    // turns about.
    const float turned = glm::degrees(glm::angle(glm::inverse(before) * model->localRotation()));
    EXPECT_NEAR(turned, expected, expected * 0.02f);
}

TEST(CarWheelRotator, MismatchedListsAreRefusedAsSceneData) {
    RegisterComponents();
    Engine engine;
    nlohmann::json scene = nlohmann::json::parse(kTrailer);
    // Component 0 is the rigidbody and 1 the rotator. Emptying its collider list leaves one wheel
    // with none to follow.
    scene["objects"][0]["components"][1]["wheelColliders"] = nlohmann::json::array();
    const auto loaded = LoadSceneJson(scene, "trailer.json", engine.templates());
    EXPECT_FALSE(loaded.ok);
    EXPECT_NE(loaded.error.find("wants one wheel collider for each of the 1 wheels, got 0"),
              std::string::npos)
        << loaded.error;
}

}  // namespace
}  // namespace farm

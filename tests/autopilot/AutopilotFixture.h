#pragma once
// A small world for the autopilot: flat ground, a tractor-sized vehicle with the game's
// VehicleController facing +z at the origin, and whatever walls a test puts up. Frames are
// stepped at a fixed 1/60 s with the autopilot's input fed between them.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "autopilot/Autopilot.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/input/InputSystem.h"
#include "platform/nav/RegisterNav.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/render/RegisterRender.h"
#include "platform/vehicle/RegisterVehicle.h"
#include "platform/vehicle/VehicleController.h"

namespace farm::test {

inline constexpr double kFrame = 1.0 / 60.0;

/// A wall: a box collider with its mesh, so that navigation meshes see it too.
inline std::string Wall(const char* name, Vector3 at, Vector3 size) {
    auto v = [](Vector3 p) {
        return "[" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + "]";
    };
    return std::string(R"({"name": ")") + name + R"(", "position": )" + v(at) +
           R"(, "components": [{"type": "MeshFilter", "mesh": {"primitive": "box", "size": )" + v(size) +
           R"(}}, {"type": "BoxCollider", "size": )" + v(size) + "}]}";
}

inline std::string FixtureScene(const std::string& extraObjects, bool withNavMesh) {
    std::string scene = R"({"objects": [
  {"name": "Ground", "position": [-150, 0, -150],
   "components": [{"type": "Terrain", "terrainData": {"size": [300, 10, 300], "source": "Flat"}},
                  {"type": "TerrainCollider"}]},
  {"name": "Tractor", "layer": 8, "position": [0, 1.0, 0], "components": [
     {"type": "Rigidbody", "mass": 1800, "centerOfMass": [0, -0.2, 0], "angularDrag": 0.5},
     {"type": "BoxCollider", "center": [0, 0.9, 0], "size": [2.0, 1.0, 3.6]},
     {"type": "VehicleController", "controlEnabled": true, "maxMotorTorque": 2200, "maxBrakeTorque": 4400,
      "wheels": [{"collider": "./FL", "steer": true}, {"collider": "./FR", "steer": true},
                 {"collider": "./RL"}, {"collider": "./RR"}]}],
   "children": [
     {"name": "FL", "position": [-1, 0, 1.2], "components": [{"type": "WheelCollider", "radius": 0.6, "suspensionDistance": 0.3}]},
     {"name": "FR", "position": [1, 0, 1.2], "components": [{"type": "WheelCollider", "radius": 0.6, "suspensionDistance": 0.3}]},
     {"name": "RL", "position": [-1, 0, -1.2], "components": [{"type": "WheelCollider", "radius": 0.6, "suspensionDistance": 0.3}]},
     {"name": "RR", "position": [1, 0, -1.2], "components": [{"type": "WheelCollider", "radius": 0.6, "suspensionDistance": 0.3}]}]})";
    if (withNavMesh)
        scene += R"(,
  {"name": "Nav", "components": [{"type": "NavMeshSurface", "layerMask": 1,
     "settings": {"agentRadius": 1.6, "cellSize": 0.5, "cellHeight": 0.2, "tileSize": 64}}]})";
    if (!extraObjects.empty()) scene += ",\n" + extraObjects;
    return scene + "]}";
}

/// The fixture's world; tests use it through AutopilotTest, or as it is to play twice.
class AutopilotWorld {
public:
    AutopilotWorld() {
        Log::SetConsoleEnabled(false);
        RegisterRenderComponents();
        RegisterPhysicsComponents();
        RegisterNavComponents();
        RegisterVehicleComponents();
    }
    ~AutopilotWorld() { Log::SetConsoleEnabled(true); }

    void Load(const std::string& extraObjects = "", bool withNavMesh = false) {
        auto loaded = LoadSceneJson(Json::parse(FixtureScene(extraObjects, withNavMesh)), "fixture.json",
                                    engine.templates());
        ASSERT_TRUE(loaded.ok) << loaded.error;
        for (auto& root : loaded.roots) engine.activeScene().AddRoot(std::move(root));
        vehicle = FindObjectOfType<VehicleController>();
        ASSERT_NE(vehicle, nullptr);
        engine.StepSeconds(1.0, kFrame);  // settle on the suspension
        pilot.SetVehicle(vehicle);
    }

    /// Puts up objects (JSON of scene objects, comma-separated) in the running scene.
    void PutUp(const std::string& objects) {
        auto loaded =
            LoadSceneJson(Json::parse("{\"objects\": [" + objects + "]}"), "extra.json", engine.templates());
        ASSERT_TRUE(loaded.ok) << loaded.error;
        for (auto& root : loaded.roots) engine.activeScene().AddRoot(std::move(root));
    }

    /// Plays frames until the autopilot is done (arrived or failed) or `seconds` of game time pass;
    /// `eachFrame` sees every frame.
    int Play(double seconds, const std::function<void()>& eachFrame = {}) {
        const int limit = int(seconds / kFrame);
        int frames = 0;
        for (; frames < limit; ++frames) {
            pilot.BeforeFrame(float(kFrame));
            if (pilot.state() == autopilot::AutopilotState::Arrived ||
                pilot.state() == autopilot::AutopilotState::Failed)
                break;
            engine.Step(kFrame);
            if (eachFrame) eachFrame();
        }
        return frames;
    }

    /// Plays the frames until the route comes: a trip off the mesh the autopilot has waits for a
    /// new one. False when no route came in time.
    bool AwaitRoute() {
        for (int i = 0; i < autopilot::Autopilot::kMeshFrames && pilot.path().empty(); ++i) {
            pilot.BeforeFrame(float(kFrame));
            engine.Step(kFrame);
        }
        return !pilot.path().empty();
    }

    Vector3 Position() const { return vehicle->transform()->position(); }
    Vector2 RearAxle() const { return pilot.seen().rearAxle; }

    Engine engine;
    LogCapture log;
    autopilot::Autopilot pilot{engine.Service<InputSystem>()};
    VehicleController* vehicle = nullptr;
};

class AutopilotTest : public ::testing::Test, public AutopilotWorld {};

}  // namespace farm::test

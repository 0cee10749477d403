#include "CaseNames.h"
#include "GameSceneFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/terrain/Terrain.h"

namespace farm::test {
namespace {

// One run: where it starts on the map, which way it faces (yaw in degrees), the steering it takes
// 1.5 s in and its throttle (full, unless it coasts).
struct SlopeRun {
    const char* name;
    Vector3 start;
    float yaw;
    float steer = 0;
    float throttle = 1;
};

// The river's east bank (about 40 degrees, the steepest open land of the map, rising towards +x)
// and the bank of the west road below the hill (where the road was once cut as a cliff).
const SlopeRun kRuns[] = {
    {"down the east bank", {230, 0, -214}, -90},
    {"coasting down the east bank", {230, 0, -214}, -90, 0, 0},
    {"across the east bank", {220, 0, -232}, 0},
    {"across the east bank, back", {220, 0, -196}, 180},
    {"across the east bank, turning downhill", {220, 0, -232}, 0, -0.6f},
    {"down the east bank, turning hard", {230, 0, -214}, -90, 1},
    {"up the east bank", {196, 0, -214}, 90},
    {"down the west road's bank", {-216, 0, 8}, 0},
    {"down the west road's bank, turning hard", {-216, 0, 8}, 0, -1},
    {"along the west road's bank", {-238, 0, 25}, 90},
};

class SlopeDriveTest : public GameSceneTest, public ::testing::WithParamInterface<const char*> {
protected:
    float Ground(float x, float z) const {
        Terrain* terrain = Terrain::activeTerrain();
        return terrain->SampleHeight({x, 0, z}) + terrain->transform()->position().y;
    }

    /// Stands the vehicle on its wheels on the slope at the run's start, at rest.
    void Place(SceneObject& vehicle, const SlopeRun& run) const {
        const float x = run.start.x, z = run.start.z;
        const Vector3 normal = glm::normalize(
            Vector3(Ground(x - 1, z) - Ground(x + 1, z), 2, Ground(x, z - 1) - Ground(x, z + 1)));
        Vector3 forward = math::FromEuler({0, run.yaw, 0}) * math::kForward;
        forward = glm::normalize(forward - normal * glm::dot(forward, normal));
        vehicle.transform()->SetPositionAndRotation(Vector3(x, Ground(x, z) + 1, z) + normal * 0.3f,
                                                    math::LookRotation(forward, normal));
        auto* body = vehicle.GetComponent<Rigidbody>();
        body->isKinematic = false;
        body->SetVelocity({0, 0, 0});
        body->SetAngularVelocity({0, 0, 0});
    }
};

TEST_P(SlopeDriveTest, OnTheSteepestSlopesItStaysOnItsWheelsAndUnderItsTopSpeed) {
    StartGame(GameRegime::Free);
    SceneObject* vehicle = nullptr;
    for (VehicleController* c : FindObjectsOfType<VehicleController>(true))
        if (c->sceneObject()->name() == GetParam()) vehicle = c->sceneObject();
    ASSERT_NE(vehicle, nullptr) << GetParam();
    vehicle->SetActive(true);
    // Loose logs on the bed would stay behind where the vehicle stood.
    if (Transform* bed = vehicle->transform()->Find("LoadBed")) bed->sceneObject()->SetActive(false);
    auto* controller = vehicle->GetComponent<VehicleController>();
    controller->SetEnabled(true);
    controller->SetControl(true);
    for (const SlopeRun& run : kRuns) {
        SCOPED_TRACE(run.name);
        Place(*vehicle, run);
        controller->SetInputOverride(run.throttle, 0, false);
        float lowestUp = 1, fastest = 0;
        for (int frame = 0; frame < 5 * 60; ++frame) {
            if (frame == 90) controller->SetInputOverride(run.throttle, run.steer, false);
            engine.Step(1.0 / 60);
            lowestUp = std::min(lowestUp, vehicle->transform()->up().y);
            fastest = std::max(fastest, std::abs(controller->speed()));
        }
        // On a 40 degree slope a vehicle on its wheels has up.y of about 0.77; one rolling or
        // rearing over goes far below.
        EXPECT_GT(lowestUp, 0.55f);
        EXPECT_GT(vehicle->transform()->up().y, 0.6f);
        EXPECT_LT(fastest, controller->maxSpeed + 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Vehicles, SlopeDriveTest,
                         ::testing::Values("PlayerTracktor", "PlayerHarvester", "PlayerJCB",
                                           "PlayerMilkTruck", "PlayerTowTruck", "PlayerLoggingVehicle"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
}  // namespace farm::test

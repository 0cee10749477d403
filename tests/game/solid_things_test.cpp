#include "GameSceneFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/terrain/Terrain.h"

namespace farm::test {
namespace {

// A vehicle driven full throttle at something solid of the farm stops at it, on its own side.
struct Obstacle {
    const char* name;
    Vector2 at;     // x, z of the thing
    Vector2 start;  // where the tractor starts, facing it
};

const Obstacle kObstacles[] = {
    {"a fence", {12.66f, 70}, {12.66f, 60}},
    {"a parked trailer", {-20, -6}, {-20, 6}},
};

class SolidThingsTest : public GameSceneTest, public ::testing::WithParamInterface<Obstacle> {};

TEST_P(SolidThingsTest, AVehicleDrivenAtItStopsThere) {
    StartGame(GameRegime::Free);
    engine.StepSeconds(1);
    const Obstacle o = GetParam();
    Transform* car = gm->playerTransform();
    const Terrain* terrain = Terrain::activeTerrain();
    const Vector3 start(o.start.x, 0, o.start.y);
    const Vector3 toward = glm::normalize(Vector3(o.at.x, 0, o.at.y) - start);
    car->SetPositionAndRotation(
        start + Vector3(0, terrain->GetPosition().y + terrain->SampleHeight(start) + 0.7f, 0),
        math::LookRotation(toward));
    car->sceneObject()->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    auto* controller = car->sceneObject()->GetComponent<VehicleController>();
    controller->SetInputOverride(1, 0, false);
    engine.StepSeconds(5);
    const Vector3 past = car->position() - Vector3(o.at.x, 0, o.at.y);
    EXPECT_LT(glm::dot(Vector3(past.x, 0, past.z), toward), -1.0f) << "it went through " << o.name;
}

INSTANTIATE_TEST_SUITE_P(Farm, SolidThingsTest, ::testing::ValuesIn(kObstacles), [](const auto& p) {
    std::string name = p.param.name;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
});

}  // namespace
}  // namespace farm::test

#include <limits>

#include "CaseNames.h"
#include "GameSceneFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/terrain/Terrain.h"

namespace farm::test {
namespace {

// A vehicle driven full throttle at something solid of the farm meets it and stops or shoves it
// aside: the thing never ends up inside the vehicle's own box.
struct Obstacle {
    const char* name;
    const char* under;  // the thing, or the object it is a child of
    Vector2 near;       // x, z where it stands (a child: the one nearest this point)
    Vector2 from;       // the direction the tractor comes from; zero: from behind the thing
    float distance;     // how far from it the tractor starts
    float depth;        // from its face to its middle, along the way the tractor comes
};

const Obstacle kObstacles[] = {
    {"a fence", "/World/Decoration", {12.66f, 70}, {0, -1}, 10, 0.15f},
    {"a parked trailer", "PricepContainer", {-20, -6}, {0, 1}, 12, 2.3f},
    {"the feed mixer", "Mixer", {14, 15}, {1, 0}, 10, 1.0f},
    {"a tree", "/World/Nature", {45.2f, 95.9f}, {0, -1}, 10, 0.3f},
    {"a walking cow", "/World/DairyFarm/Cows", {53, 40}, {0, 0}, 6, 0.6f},
    {"a cow by the milking station", "/World/Decoration", {74, 26}, {0, -1}, 10, 1.2f},
    {"a road sign", "/World/Decoration", {8, -8}, {1, 1}, 10, 0.1f},
    {"a broken car", "/World/Decoration", {-56, 40}, {1, 0}, 12, 1.5f},
};

// The object itself if it stands at `near`, else its child standing nearest `near`.
Transform* Nearest(Transform* parent, Vector2 near) {
    Transform* best = parent;
    float bestDistance = glm::length(Vector2(parent->position().x, parent->position().z) - near);
    if (bestDistance < 1) return parent;
    for (int i = 0; i < parent->childCount(); ++i) {
        Transform* child = parent->GetChild(i);
        const float d = glm::length(Vector2(child->position().x, child->position().z) - near);
        if (d < bestDistance) best = child, bestDistance = d;
    }
    return best;
}

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

class SolidWorldTest : public GameSceneTest {
protected:
    /// The free ride's tractor set on the ground at `start`, facing `toward`, full throttle.
    Transform* DriveTractorFrom(Vector3 start, Vector3 toward) {
        Transform* car = gm->playerTransform();
        const Terrain* terrain = Terrain::activeTerrain();
        car->SetPositionAndRotation(
            start + Vector3(0, terrain->GetPosition().y + terrain->SampleHeight(start) + 0.7f, 0),
            math::LookRotation(toward));
        car->sceneObject()->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
        car->sceneObject()->GetComponent<VehicleController>()->SetInputOverride(1, 0, false);
        return car;
    }
};

class SolidThingsTest : public SolidWorldTest, public ::testing::WithParamInterface<Obstacle> {};

TEST_P(SolidThingsTest, AVehicleDrivenAtItNeverHasItInside) {
    StartGame(GameRegime::Free);
    engine.StepSeconds(1);
    const Obstacle o = GetParam();
    SceneObject* under = FindObject(o.under);
    ASSERT_NE(under, nullptr) << o.under;
    Transform* thing = Nearest(under->transform(), o.near);
    const Vector3 toward = glm::length(o.from) > 0 ? -glm::normalize(Vector3(o.from.x, 0, o.from.y))
                                                   : glm::normalize(Flat(thing->forward()));
    Transform* car = DriveTractorFrom(Flat(thing->position()) - toward * o.distance, toward);
    const Vector3 half = car->sceneObject()->GetComponent<BoxCollider>()->size * 0.5f;
    float closest = std::numeric_limits<float>::max();
    bool inside = false;
    Frames(300, [&] {
        const Vector3 local = glm::inverse(car->rotation()) * Flat(thing->position() - car->position());
        const float outX = std::abs(local.x) - half.x, outZ = std::abs(local.z) - half.z;
        closest = std::min(closest, std::max(outX, outZ));
        inside = inside || (outX < 0 && outZ < 0);
    });
    EXPECT_LT(closest, o.depth + 0.5f) << "the tractor never reached " << o.name;
    EXPECT_FALSE(inside) << "the tractor went through " << o.name;
}

// The west road runs off to the map's edge: driven on full throttle, the tractor climbs the ridge
// there and stops at the edge, still on the map, with no jump to a rescue point.
TEST_F(SolidWorldTest, DrivenOffTheEndOfTheRoadTheTractorStopsAtTheMapsEdge) {
    StartGame(GameRegime::Free);
    engine.StepSeconds(1);
    const Vector3 roadEnd(-240, 0, 40), before(-205, 0, 35);
    Transform* car = DriveTractorFrom(before, glm::normalize(roadEnd - before));
    Vector3 last = car->position();
    float longestStep = 0, farthestOut = 0;
    Frames(60 * 14, [&] {
        longestStep = std::max(longestStep, glm::length(car->position() - last));
        last = car->position();
        farthestOut = std::max(farthestOut, -last.x);
    });
    EXPECT_GT(farthestOut, 238.0f) << "it got to the edge";
    EXPECT_LT(farthestOut, 250.0f) << "it stayed on the map";
    EXPECT_LT(longestStep, 0.5f) << "no jump";
    const Terrain* terrain = Terrain::activeTerrain();
    EXPECT_NEAR(last.y, terrain->GetPosition().y + terrain->SampleHeight(last), 1.5f) << "on the ground";
}

// Driven at something knee-high (a feeder, a bale) on full throttle and at an angle, the tractor
// stays on its wheels: a tyre meeting it does not climb it and throw that side up.
TEST_F(SolidWorldTest, DrivenAtSomethingLowTheTractorStaysOnItsWheels) {
    struct Approach {
        const char* what;
        Vector3 at;
        float angle;  // degrees from the north, the tractor's heading
    };
    const Approach approaches[] = {
        {"a feeder at an angle", {36.4f, 0, 34.9f}, 30},
        {"a feeder from the left", {36.4f, 0, 34.9f}, -45},
        // Low enough to pass under the body, once met by a tyre alone.
        {"the east feeder nearly head on", {39.07f, 0, 33.09f}, -10},
        {"the east feeder along its length", {39.07f, 0, 33.09f}, 95},
        {"the middle feeder from the left", {36.44f, 0, 34.92f}, -25},
        {"the west feeder nearly head on", {33.82f, 0, 36.76f}, -10},
        {"the west feeder across its end", {33.82f, 0, 36.76f}, 80},
        {"a bale at an angle", {20, 0, 9}, -60},
        {"a bale from the right", {20, 0, 9}, 30},
        {"a bale nearly head on", {23, 0, 12}, -15},
        {"a bale from the far right", {23, 0, 12}, 60},
    };
    for (const Approach& a : approaches) {
        StartGame(GameRegime::Free);
        engine.StepSeconds(1);
        const Vector3 toward = math::AngleAxis(a.angle, math::kUp) * Vector3(0, 0, 1);
        Transform* car = DriveTractorFrom(a.at - toward * 14.0f, toward);
        float lowestUp = 1;
        Frames(60 * 5, [&] { lowestUp = std::min(lowestUp, car->up().y); });
        EXPECT_GT(lowestUp, 0.7f) << "the tractor rolled over on " << a.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Farm, SolidThingsTest, ::testing::ValuesIn(kObstacles), [](const auto& p) {
    std::string name = p.param.name;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
});

}  // namespace
}  // namespace farm::test

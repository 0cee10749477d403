#include <gtest/gtest.h>

#include "fog/FogOfWar.h"
#include "fog/FogSight.h"
#include "platform/physics/PhysicsFixture.h"

namespace farm::test {
namespace {

constexpr uint32_t kWalls = 1u << 9;

/// A unit at the origin with a radius of 20 cells, a wall east of it whose near face is 6.5
/// units away (x 6.5..8.5, z -3..3), on the default grid (the unit's cell is (64, 64)).
class LineOfSight : public PhysicsTest {
protected:
    LineOfSight() {
        fog = SceneObject::Create("Fog")->AddComponent<FogOfWar>();
        fog->Init();
        Box("Wall", {7.5f, 1, 0}, {2, 4, 6})->SetLayer(9);
        Box("Zone", {-7.5f, 1, 0}, {2, 4, 6}, true)->SetLayer(9);  // a trigger: sight passes
    }
    uint8_t At(int dx, int dy) const { return fog->GetFogValues()[size_t(64 + dy) * 128 + size_t(64 + dx)]; }

    FogOfWar* fog = nullptr;
};

struct SightCase {
    int dx, dy;
    uint8_t withPenetration, withoutPenetration;
};

TEST_F(LineOfSight, TheWallHidesWhatLiesBeyondItsNearFaceAndTheReach) {
    const SightCase cases[] = {
        {6, 0, 0, 0},                      // short of the wall
        {7, 0, 0, 255},                    // inside the wall, within 1 unit of its face
        {8, 0, 255, 255},                  // beyond the reach
        {12, 0, 255, 255},                 // in the wall's shadow
        {12, 2, 255, 255}, {12, 8, 0, 0},  // inside the stretched rectangle but seen past the wall's end
        {0, 12, 0, 0},                     // beside the unit
        {-12, 0, 0, 0},                    // behind a trigger
        {-3, -3, 0, 0},
    };
    for (float penetration : {1.0f, 0.0f}) {
        fog->SetAll(255);
        fog->fieldOfViewPenetration = penetration;
        fog->Unfog(Vector3(0, 1, 0), 20, kWalls);
        for (const SightCase& c : cases)
            EXPECT_EQ(At(c.dx, c.dy), penetration > 0 ? c.withPenetration : c.withoutPenetration)
                << "cell offset (" << c.dx << ", " << c.dy << ") with penetration " << penetration;
    }
}

TEST_F(LineOfSight, WithoutAMaskOrObstaclesBigEnoughTheWholeDiscClears) {
    fog->Unfog(Vector3(0, 1, 0), 20, 0);
    EXPECT_EQ(At(12, 0), 0) << "no mask: the wall does not count";
    fog->SetAll(255);
    fog->Unfog(Vector3(0, 1, -40), 20, kWalls);
    EXPECT_EQ(At(0, -40), 0) << "no wall within reach";
    EXPECT_EQ(At(0, -40 + 15), 0);
    fog->SetAll(255);
    fog->minObstacleSize = 7;  // the wall is 6 across
    fog->Unfog(Vector3(0, 1, 0), 20, kWalls);
    EXPECT_EQ(At(12, 0), 0) << "too small to hide what lies behind it";
    fog->minObstacleSize = 6;
    fog->SetAll(255);
    fog->Unfog(Vector3(0, 1, 0), 20, kWalls);
    EXPECT_EQ(At(12, 0), 255);
}

TEST_F(LineOfSight, AUnitInTheSameCellRepeatsWhatItSawUntilItLooksAgain) {
    fog->Unfog(Vector3(0, 1, 0), 20, kWalls);
    const std::vector<uint8_t> fresh(fog->GetFogValues().begin(), fog->GetFogValues().end());
    FogSight sight;
    for (int pass = 0; pass < 2; ++pass) {
        fog->SetAll(255);
        fog->Unfog(Vector3(0, 1, 0), 20, kWalls, sight);
        EXPECT_TRUE(std::equal(fresh.begin(), fresh.end(), fog->GetFogValues().begin())) << "pass " << pass;
    }
    LogOf("Wall").transform()->SetPosition(Vector3(7.5f, 1, 60));  // the wall is moved away
    Step();
    fog->SetAll(255);
    fog->Unfog(Vector3(0, 1, 0), 20, kWalls, sight);
    EXPECT_EQ(At(12, 0), 255) << "still what it saw a moment ago";
    Step(int(FogSight::kMaxAge / kStep) + 1);
    fog->Unfog(Vector3(0, 1, 0), 20, kWalls, sight);
    EXPECT_EQ(At(12, 0), 0) << "it has looked again";
    fog->SetAll(255);
    fog->Unfog(Vector3(3, 1, 0), 20, 0, sight);
    EXPECT_EQ(At(-10, 0), 0) << "a unit that moved looks afresh";
}

}  // namespace
}  // namespace farm::test

/*
 * Tests how rough the ground is at a point and how strongly a vehicle feels it at a given speed.
 * The fixture sets up one road, one yard, an open-country roughness of 0.45 and a full-effect
 * speed of 25. One test looks up points on and around the smooth places; the other feeds roughness
 * and speed straight into the strength calculation, so neither needs a vehicle or a stepped frame.
 */
#include "ground/RoughRide.h"

#include <gtest/gtest.h>

#include "AddComponent.h"
#include "ground/RegisterGround.h"
#include "platform/render/RenderFixture.h"

namespace farm::test {
namespace {

// One road along x from (0, 0) to (100, 0), and a yard about (0, 50) 20 across and 10 deep.
class RoughRideTest : public RenderTest {
protected:
    // The yard's last two numbers are half its width and half its depth, so 10 and 5 give the 20
    // by 10 yard. The expected values in both tests are worked out from the numbers set here.
    RoughRideTest() {
        RegisterGroundComponents();
        ride = &Add<RoughRide>(SceneObject::Create("SoftGround"));
        ride->roads = {{0, 0, 100, 0}};
        ride->roadHalfWidth = 4.5f;
        ride->smoothAreas = {{0, 50, 10, 5}};
        ride->offRoadRoughness = 0.45f;
        ride->fullAtSpeed = 25;
    }
    RoughRide* ride = nullptr;
};

// A road is smooth within 4.5 of its line, its ends included: (103, 2) is about 3.6 from the end
// at (100, 0), but (108, 0) is 8 away. The yard is an ellipse and not a box: (8, 54) is within 10
// and 5 on each axis, yet 0.8² + 0.8² = 1.28 is over 1, so it is rough.
TEST_F(RoughRideTest, TheRoadsAndTheYardAreSmoothTheOpenCountryRough) {
    struct Case {
        float x, z, roughness;
        const char* where;
    };
    for (const Case& c :
         {Case{50, 0, 0, "on the road"}, Case{50, -4.4f, 0, "on its verge"}, Case{103, 2, 0, "round its end"},
          Case{50, 6, 0.45f, "beside the road"}, Case{108, 0, 0.45f, "past its end"},
          Case{9, 50, 0, "in the yard"}, Case{0, 54.9f, 0, "at the yard's edge"},
          Case{8, 54, 0.45f, "off the yard's corner"}}) {
        EXPECT_FLOAT_EQ(ride->OffRoadRoughnessAt(c.x, c.z), c.roughness) << c.where;
    }
}

// Strength is the roughness times the share of the full speed reached, with the share held at 1:
// 12.5 of 25 gives 0.5, and 60 gives no more than 25 does. Reversing counts like driving forward,
// so -12.5 also gives 0.5.
TEST_F(RoughRideTest, AStandingVehicleFeelsNothingAFastOneAllOfIt) {
    struct Case {
        float roughness, speed, strength;
    };
    for (const Case& c : {Case{1, 0, 0}, Case{1, 12.5f, 0.5f}, Case{1, -12.5f, 0.5f}, Case{0.45f, 25, 0.45f},
                          Case{0.45f, 60, 0.45f}, Case{0, 60, 0}}) {
        EXPECT_FLOAT_EQ(ride->StrengthAt(c.roughness, c.speed), c.strength)
            << c.roughness << " rough at " << c.speed << " km/h";
    }
}

}  // namespace
}  // namespace farm::test

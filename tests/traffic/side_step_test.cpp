#include "CaseNames.h"
#include "TrafficFixture.h"

namespace farm::test {
namespace {

struct Path {
    const char* label;
    bool wallRight, wallLeft;  // beside the path where the vehicle meets the walker
    bool ground;               // ground beside the path (not a raised platform's edge)
    int steps;                 // +1 to its right, -1 to its left, 0 waits on the path
};

class SideStepTest : public CarAITest, public ::testing::WithParamInterface<Path> {
protected:
    /// A solid box without a body, from `low` to `high`.
    static void Solid(const Vector3& low, const Vector3& high) {
        SceneObject* o = SceneObject::Create("Solid");
        o->transform()->SetPosition((low + high) * 0.5f);
        Add<BoxCollider>(o).size = high - low;
    }
    /// A walker on a footpath along +z from the origin, as the walkers are made: a slim body not
    /// tagged as a car, its trigger a little ahead.
    CarAI* Walker() {
        Road(10, 5, 0, "footpath");
        CarAI* walker = CarAt(0);
        SceneObject* o = walker->sceneObject();
        o->transform()->GetChild(0)->sceneObject()->SetTag("Pedestrian");
        for (BoxCollider* box : o->GetComponentsInChildren<BoxCollider>()) {
            box->center = box->isTrigger ? Vector3(0, 1, 1.5f) : Vector3(0, 0.9f, 0);
            box->size = box->isTrigger ? Vector3(3, 2, 5) : Vector3(0.5f, 1.8f, 0.4f);
        }
        walker->graph = "footpath";
        walker->citySpeed = 1.3f;
        walker->lookAhead = 3;
        walker->Init();
        return walker;
    }
};

TEST_P(SideStepTest, AWalkerStepsOffItsPathForTheVehicleAndBackOrWaitsWithoutRoom) {
    const Path& c = GetParam();
    CarAI* walker = Walker();
    const float right = walker->transform()->right().x;  // +1 or -1: which way x is its right
    const float half = c.ground ? 50 : 0.3f;             // else a raised walk, its edges 0.3 m off the path
    Solid({-half, -1, -50}, {half, 0, 50});
    if (c.wallRight) Solid({1.2f * right, 0, 0}, {3 * right, 2.5f, 30});
    if (c.wallLeft) Solid({-1.2f * right, 0, 0}, {-3 * right, 2.5f, 30});
    // The vehicle drives down the path at the walker at 5 m/s, floating just clear of the ground.
    SceneObject* vehicle = Block(30, "Player", false);
    vehicle->transform()->SetPosition({0, 0.1f, 30});
    auto* body = vehicle->GetComponent<Rigidbody>();
    body->isKinematic = false;
    body->useGravity = false;
    body->SetVelocity({0, 0, -5});
    bots->player = vehicle->transform();
    float widest = 0;
    float closest = 1e9f;
    for (int frame = 0;
         frame < 60 * 8 && vehicle->transform()->position().z > walker->transform()->position().z + 3;
         ++frame) {
        engine.StepFrames(1);
        const float off = walker->transform()->position().x * right;
        if (std::abs(off) > std::abs(widest)) widest = off;
    }
    closest = vehicle->transform()->position().z - walker->transform()->position().z;
    if (c.steps == 0) {
        EXPECT_NEAR(widest, 0, 0.05f) << c.label << ": it stays on its path";
        EXPECT_EQ(walker->speed, 0) << c.label << ": and waits there";
        return;
    }
    Seconds(3);  // the vehicle passes by
    EXPECT_NEAR(vehicle->transform()->position().x, 0, 0.01f) << c.label << ": it never touched the walker";
    EXPECT_GT(widest * float(c.steps), SideStep::kWidth - 0.1f) << c.label << ", closest " << closest;
    Seconds(4);  // gone: back onto the path and on along it
    EXPECT_NEAR(walker->transform()->position().x, 0, 0.05f) << c.label;
    EXPECT_FALSE(walker->sideStep().active()) << c.label;
    const float backAt = walker->transform()->position().z;
    Seconds(2);
    EXPECT_GT(walker->transform()->position().z, backAt + 2) << c.label << ": walking on";
}

INSTANTIATE_TEST_SUITE_P(Traffic, SideStepTest,
                         ::testing::Values(Path{"RoomBothSides", false, false, true, +1},
                                           Path{"WallOnItsRight", true, false, true, -1},
                                           Path{"WallsBothSides", true, true, true, 0},
                                           Path{"NoGroundBeside", false, false, false, 0}),
                         [](const auto& p) { return std::string(p.param.label); });

}  // namespace
}  // namespace farm::test

// Cows over a small yard: a 30 m ground with a barn-like block in the middle, four waypoints
// around it. The cow must keep to the walkable ground, go round its loop, and its markers settle.

#include <gtest/gtest.h>

#include <cstdlib>

#include "AddComponent.h"
#include "RegisterComponents.h"
#include "TestSandbox.h"
#include "dairy/Cow.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"

namespace farm::test {
namespace {

// A small yard is built by hand and stepped frame by frame, and the cow's position, state and
// waypoint index are read back. Ground and block hang under the object with the NavMeshSurface,
// while the waypoints and the cow stand outside it. Each test takes a first step before it reads
// anything, as the markers settle and the cow draws its think time in it. The fixed seed keeps the
// cow's draws the same from run to run.
constexpr float kBlockHalf = 4.0f;  // the block spans -4..4 on x and z

class CowYardTest : public ::testing::Test {
protected:
    CowYardTest() {
        RegisterComponents();
        SceneObject* nav = SceneObject::Create("Yard");
        // Only this object's children go into the mesh, so the cow and the markers, which are not
        // under it, leave no mark on the walkable ground.
        Add<NavMeshSurface>(nav).collectObjects = CollectObjects::Children;
        // The ground's collider is 1 thick and centred half a unit down, which puts its top at y =
        // 0, level with the visible plane. The block is 4 high and centred at y = 2, so it stands
        // on that plane.
        Solid(nav, "Ground", primitives::Plane(30, 30, 6, 6), {0, 0, 0}, {30, 1, 30}, {0, -0.5f, 0});
        Solid(nav, "Block", primitives::Box({8, 4, 8}), {0, 2, 0}, {8, 4, 8}, {0, 0, 0});
        SceneObject* loop = SceneObject::Create("Loop");
        // The markers start 3 above the ground so that they have something to settle. Taken in
        // this order, each leg runs along one side of the block, 5 clear of it; a diagonal order
        // would send the cow through the middle.
        const Vector3 corners[] = {{9, 3, 9}, {-9, 3, 9}, {-9, 3, -9}, {9, 3, -9}};
        for (const Vector3& c : corners) {
            SceneObject* w = SceneObject::Create("Waypoint");
            w->transform()->SetParent(loop->transform());
            w->transform()->SetPosition(c);
            Add<CowWaypoint>(w);
            waypoints.push_back(w->transform());
        }
        cowObject = SceneObject::Create("Cow");
        cowObject->transform()->SetPosition({9, 0.05f, 0});
        CharacterController& cc = Add<CharacterController>(cowObject);
        cc.radius = 0.5f;
        cc.height = 1.4f;
        cc.center = {0, 0.75f, 0};
        cow = &Add<Cow>(cowObject);
        cow->wayPoints = waypoints;
        cow->Seed(12345);
    }

    void Solid(SceneObject* parent, const char* name, std::shared_ptr<Mesh> mesh, const Vector3& at,
               const Vector3& size, const Vector3& colliderCentre) {
        SceneObject* o = SceneObject::Create(name);
        o->transform()->SetParent(parent->transform());
        o->transform()->SetPosition(at);
        Add<MeshFilter>(o).mesh = std::move(mesh);
        BoxCollider& box = Add<BoxCollider>(o);
        box.size = size;
        box.center = colliderCentre;
    }

    // Members are built in this order and destroyed in reverse, so the sandbox is there before the
    // engine and outlives it.
    TestSandbox sandbox;
    Engine engine;
    std::vector<Ref<Transform>> waypoints;
    SceneObject* cowObject = nullptr;
    Cow* cow = nullptr;
};

TEST_F(CowYardTest, WaypointMarkersSettleOntoTheGround) {
    SceneObject* floating = SceneObject::Create("Lost");
    floating->transform()->SetPosition({100, 5, 100});  // nothing below
    Add<CowWaypoint>(floating);
    engine.StepFrames(1);
    for (const auto& w : waypoints) EXPECT_NEAR(w->position().y, 0.0f, 0.01f);
    // A marker with no ground under it has to keep its height rather than drop or snap to 0.
    EXPECT_FLOAT_EQ(floating->transform()->position().y, 5.0f);
}

TEST_F(CowYardTest, FirstFrameDrawsAStateOfAHundredToFourHundredNinetyNineFrames) {
    engine.StepFrames(1);
    EXPECT_GE(cow->timethink, Cow::kMinThinkFrames);
    EXPECT_LT(cow->timethink, Cow::kMaxThinkFrames);
}

// 10,000 frames (almost three minutes of play): never inside the block, never off the ground,
// never sunk into it, and round the loop more than once.
TEST_F(CowYardTest, StaysOnTheWalkableGroundAndGoesRoundItsLoop) {
    engine.StepFrames(1);
    ASSERT_TRUE(NavMesh::data());
    int lastWaypoint = cow->nextWayPoint, advances = 0, walkingFrames = 0;
    for (int frame = 0; frame < 10000; ++frame) {
        engine.StepFrames(1);
        const Vector3 p = cowObject->transform()->position();
        // Being inside takes both axes at once: at (9, 0), where the cow starts, z is within the
        // block's span but x is not.
        ASSERT_FALSE(std::abs(p.x) < kBlockHalf && std::abs(p.z) < kBlockHalf) << "frame " << frame;
        ASSERT_LT(std::abs(p.y), 0.3f) << "frame " << frame << ": floating or sinking";
        ASSERT_LT(std::max(std::abs(p.x), std::abs(p.z)), 15.0f) << "frame " << frame << ": off the yard";
        NavMeshHit hit;
        ASSERT_TRUE(NavMesh::SamplePosition(p, hit, 1.0f)) << "frame " << frame << ": off the mesh";
        if (cow->state == Cow::State::Walk) ++walkingFrames;
        if (cow->nextWayPoint != lastWaypoint) {
            // The index may move on by one only, wrapping from 3 to (3 + 1) % 4 = 0. It is
            // compared after each frame, so a skipped waypoint shows here.
            EXPECT_EQ(cow->nextWayPoint, (lastWaypoint + 1) % 4) << "frame " << frame;
            lastWaypoint = cow->nextWayPoint;
            ++advances;
        }
    }
    // A cow that never moved would pass the position checks above; these two counts rule that out.
    // Five single advances over four waypoints must cross from 3 to 0, whichever index came first.
    EXPECT_GT(walkingFrames, 2000);
    EXPECT_GT(advances, 4) << "it should have passed waypoint 3 and gone on to 0";
}

}  // namespace
}  // namespace farm::test

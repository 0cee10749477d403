/*
 * Tests a road barrier that swings its arm open while a vehicle with the right tag is inside its
 * trigger and closes it again after the last one has left. The open share runs from 0 to 1 over
 * the swing time, and the boom's collider moves with the arm. The tests drive bodies in and out of
 * the trigger, run physics steps for part or all of a swing, and then read the share or cast a ray
 * across the road.
 */
#include "world/OpenCloseBarrier.h"

#include "platform/physics/PhysicsFixture.h"

namespace farm::test {
namespace {

// A boom across the road at x = 0 (hinged at z = -4, 8 m long along +z), lifting 80 degrees about
// its hinge, inside a trigger 30 m along the road; vehicles drive along x.
class Barrier : public PhysicsTest {
protected:
    Barrier() {
        // The trigger reaches from x = -15 to 15, so vehicles at 12 or nearer are inside and those
        // waiting at 40 are well out.
        SceneObject* root = Box("Barrier", {0, 0, 0}, Vector3(30, 4, 10), true);
        SceneObject* hinge = SceneObject::Create("Hinge", root->transform());
        hinge->transform()->SetLocalPosition({0, 1, -4});
        SceneObject* boom = SceneObject::Create("Boom", hinge->transform());
        // Centred 4 m from the hinge, the boom of 8 m starts right at it and turns about its end,
        // not its middle.
        boom->transform()->SetLocalPosition({0, 0, 4});
        Add<BoxCollider>(boom).size = Vector3(0.2f, 0.2f, 8);
        MakeBody(hinge, true);
        barrier = &Add<OpenCloseBarrier>(root);
        barrier->arm = hinge->transform();
        barrier->openAngles = Vector3(-80, 0, 0);
        barrier->swingSeconds = 1;
    }

    /// A vehicle tagged `tag` standing at `x` on the road.
    Rigidbody* Vehicle(const char* name, float x, const char* tag = "Player") {
        SceneObject* o = Box(name, {x, 1, 0}, Vector3(2, 1.5f, 4));
        o->SetTag(tag);
        return MakeBody(o, true);
    }
    void DriveTo(Rigidbody* car, float x) {
        car->MovePosition({x, 1, 0});
        Step();
    }
    /// Whether the boom stands across the road (the ray stops short of the hinge).
    bool RoadBlocked() {
        RaycastHit hit;
        return Physics::Raycast({0, 1, 6}, {0, 0, -1}, hit, 9, Physics::kDefaultRaycastLayers,
                                QueryTriggerInteraction::Ignore) &&
               hit.collider->name() == "Boom";
    }

    OpenCloseBarrier* barrier = nullptr;
};

TEST_F(Barrier, OpensForThePlayerDrivingUpAndClosesBehindOnceItHasGone) {
    Rigidbody* car = Vehicle("Tractor", -40);
    Step(5);
    EXPECT_TRUE(RoadBlocked()) << "closed, the boom's collider lies across the road";

    DriveTo(car, -12);  // into the trigger, still 12 m short of the boom
    EXPECT_TRUE(barrier->opening());
    // A tenth of a second more than the swing of 1 s, so that rounding to whole steps can't leave
    // the arm short of its end.
    Step(int(1.1 / kStep));
    EXPECT_FLOAT_EQ(barrier->openShare(), 1);
    EXPECT_FALSE(RoadBlocked()) << "open, the collider went up with the boom";

    DriveTo(car, 0);
    DriveTo(car, 12);
    EXPECT_FLOAT_EQ(barrier->openShare(), 1) << "stays open while the vehicle is inside";
    DriveTo(car, 40);
    // Half the swing time leaves the boom midway; the further 0.6 s below makes 1.1 s in all,
    // enough to shut it.
    Step(int(0.5 / kStep));
    EXPECT_GT(barrier->openShare(), 0);
    EXPECT_LT(barrier->openShare(), 1) << "closing behind it, at its pace";
    Step(int(0.6 / kStep));
    EXPECT_FLOAT_EQ(barrier->openShare(), 0);
    EXPECT_TRUE(RoadBlocked());
}

TEST_F(Barrier, OpensOnlyForWhatItIsToldToAndStaysOpenUntilTheLastHasLeft) {
    Rigidbody* cow = Vehicle("Cow", -40, "Untagged");
    Rigidbody* tractor = Vehicle("Tractor", -40);
    Rigidbody* truck = Vehicle("MilkTruck", 40);
    Step();
    DriveTo(cow, -5);
    Step(int(1.1 / kStep));
    EXPECT_FLOAT_EQ(barrier->openShare(), 0) << "nothing tagged Player came";

    DriveTo(tractor, -10);
    DriveTo(truck, 10);
    Step(int(1.1 / kStep));
    // Two vehicles are inside when this one leaves, so the barrier has to keep track of each and
    // not close at the first exit.
    DriveTo(tractor, -40);
    Step(int(1.1 / kStep));
    EXPECT_FLOAT_EQ(barrier->openShare(), 1) << "the milk truck is still inside";
    DriveTo(truck, 40);
    Step(int(1.1 / kStep));
    EXPECT_FLOAT_EQ(barrier->openShare(), 0);
}

TEST_F(Barrier, TurnsBackAtOnceWhenAVehicleComesWhileItCloses) {
    Rigidbody* car = Vehicle("Tractor", -10);
    Step(int(1.1 / kStep));
    DriveTo(car, -40);
    Step(int(0.4 / kStep));
    const float half = barrier->openShare();
    // After 0.4 s of closing the share is around 0.6. These are asserts because the comparison
    // below proves nothing unless the arm was caught on its way.
    ASSERT_GT(half, 0.3f);
    ASSERT_LT(half, 0.9f);
    DriveTo(car, -10);
    Step(2);
    EXPECT_GT(barrier->openShare(), half) << "rising again, not first shut";
    Step(int(1 / kStep));
    EXPECT_FLOAT_EQ(barrier->openShare(), 1);
}

TEST_F(Barrier, WithoutAnArmItSaysSoAndStillKnowsWhatIsInside) {
    // Taken away before the first step, so the barrier never runs with an arm in this test.
    barrier->arm = nullptr;
    Rigidbody* car = Vehicle("Tractor", -10);
    Step(int(1.1 / kStep));
    EXPECT_TRUE(log.Contains("OpenCloseBarrier on 'Barrier' has no arm to swing"));
    EXPECT_TRUE(barrier->opening());
    DriveTo(car, -40);
    EXPECT_FALSE(barrier->opening());
}

}  // namespace
}  // namespace farm::test

// Static colliders moved or edited by game code after standing still: the world follows moves at
// the next step and edits within the sweep's two seconds.
#include "CaseNames.h"
#include "PhysicsFixture.h"
#include "platform/physics/MeshCollider.h"

namespace farm::test {
namespace {

class StaticMoveTest : public PhysicsTest {
protected:
    static constexpr int kStill = 250;  // five seconds of steps: long past any watch window

    /// Whether a ray straight down at (x, z) hits `name`.
    static bool RayHits(float x, float z, const std::string& name) {
        // False both when nothing is hit and when another collider is nearer. The ray starts at y
        // = 10, so the target has to be below that.
        RaycastHit hit;
        return Physics::Raycast({x, 10, z}, {0, -1, 0}, hit) && hit.collider->name() == name;
    }
};

// The values double as the number of parents Nest puts above the object, 0, 1 and 2, so their
// order matters.
enum class Mover { Itself, Parent, Grandparent };

struct MoveCase {
    const char* name;
    Mover mover;
    friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }
};

class StaticMoveByCase : public StaticMoveTest, public ::testing::WithParamInterface<MoveCase> {
protected:
    /// The collider's object under `depth` plain parents; returns the transform the case moves.
    Transform* Nest(SceneObject* o) {
        Transform* moved = o->transform();
        // Builds upwards: each new parent takes the last moved transform as its child and becomes
        // the one to move. For Grandparent that is Holder2 above the object, then Holder1 above
        // Holder2, and Holder1 is returned. For Itself the loop doesn't run and the object's own
        // transform is returned.
        for (int depth = static_cast<int>(GetParam().mover); depth > 0; --depth) {
            SceneObject* parent = SceneObject::Create(std::string("Holder") + std::to_string(depth));
            // The parent is put where its child stands before the two are joined, so nesting
            // leaves the collider in place and a later shift of the parent shifts it by the same
            // amount.
            parent->transform()->SetPosition(moved->position());
            moved->SetParent(parent->transform());
            moved = parent->transform();
        }
        return moved;
    }
};

TEST_P(StaticMoveByCase, AStillTriggerZoneMovedOntoABodyReportsEnterAtTheNextStep) {
    SceneObject* zone = Box("Zone", {0, 0, 0}, Vector3(2), true);
    Transform* moved = Nest(zone);
    MakeBody(Box("Player", {20, 0, 0}), true);
    Step(kStill);
    // Nothing may be reported while the zone, reaching 1 m from the origin, is far from the player
    // at 20; otherwise the Enter count below would prove little.
    ASSERT_TRUE(Moments().empty());
    // Lands the zone's centre on the player. With a parent or grandparent case the collider's own
    // local position stays as it was, so the change has to be noticed through the hierarchy.
    moved->SetPosition(moved->position() + Vector3(20, 0, 0));
    Step();
    EXPECT_EQ(CountOf("Zone.Enter(Player)"), 1) << GetParam().name;
    EXPECT_EQ(CountOf("Player.Enter(Zone)"), 1) << GetParam().name;
    moved->SetPosition(moved->position() - Vector3(20, 0, 0));
    Step();
    EXPECT_EQ(CountOf("Zone.Exit(Player)"), 1) << GetParam().name;
}

TEST_P(StaticMoveByCase, AStillSolidColliderMovedByCodeIsHitWhereItNowStands) {
    Transform* moved = Nest(Box("Gate", {0, 0, 0}));
    Step(kStill);
    // Shows that the gate can be hit at its old place, which gives the miss there after the move
    // its meaning.
    ASSERT_TRUE(RayHits(0, 0, "Gate"));
    moved->SetPosition(moved->position() + Vector3(0, 0, 15));
    Step();
    EXPECT_TRUE(RayHits(0, 15, "Gate")) << GetParam().name;
    // Checked along with the new place, to catch a collider that is found in both.
    EXPECT_FALSE(RayHits(0, 0, "Gate")) << GetParam().name;
}

// The case names contain spaces, which GoogleTest doesn't allow in test names, so the index is
// used; the readable name still appears through PrintTo and the failure messages.
INSTANTIATE_TEST_SUITE_P(Moves, StaticMoveByCase,
                         ::testing::Values(MoveCase{"the zone itself", Mover::Itself},
                                           MoveCase{"its parent", Mover::Parent},
                                           MoveCase{"two levels up", Mover::Grandparent}),
                         [](const auto& p) { return std::to_string(p.index); });

TEST_F(StaticMoveTest, QueriesSeeAStaticWhereCodeJustPutIt) {
    SceneObject* gate = Box("Gate", {0, 0, 0});
    Step(kStill);
    // No step follows before the rays, unlike in the test by case above: the queries themselves
    // have to take the move in.
    gate->transform()->SetPosition({0, 0, 15});
    EXPECT_TRUE(RayHits(0, 15, "Gate"));
    EXPECT_FALSE(RayHits(0, 0, "Gate"));
}

TEST_F(StaticMoveTest, CollidersLeftStaticByADisabledBodyFollowTheirObject) {
    SceneObject* crate = Box("Crate", {0, 0, 0});
    Rigidbody* rb = MakeBody(crate, true);
    Step(kStill);
    rb->SetEnabled(false);
    // The second wait lets the collider, static since the body was disabled, stand still past the
    // watch window again, so the move below isn't caught just because of the recent change.
    Step(kStill);
    crate->transform()->SetPosition({0, 0, 15});
    Step();
    EXPECT_TRUE(RayHits(0, 15, "Crate"));
}

TEST_F(StaticMoveTest, AStillStaticPutUnderABodyInPlaceMovesWithIt) {
    // Keeping its world place, the collider's placement does not change: only its parent does.
    SceneObject* hook = Box("Hook", {0, 0, 0});
    // The truck has no collider of its own, so a hit at its destination can only come from the
    // hook.
    SceneObject* truck = SceneObject::Create("Truck");
    Rigidbody* rb = MakeBody(truck, true);
    Step(kStill);
    hook->transform()->SetParent(truck->transform());
    // The new parent is taken in by a step of its own, before the body moves; the collider must by
    // then belong to the body and no longer count as a still static.
    Step();
    rb->MovePosition({0, 0, 15});
    Step(2);
    EXPECT_TRUE(RayHits(0, 15, "Hook"));
    EXPECT_FALSE(RayHits(0, 0, "Hook"));
}

TEST_F(StaticMoveTest, AStillZoneWhoseRadiusGrowsFindsTheBodyInsideWithinTwoSeconds) {
    // A free-ride task keeps the zone where it stands and only gives it the task's radius.
    SceneObject* zone = SceneObject::Create("Zone");
    auto& sphere = Add<SphereCollider>(zone);
    sphere.isTrigger = true;
    Add<MomentLog>(zone);
    // The player's box spans z = 3.5 to 4.5. A radius of 4 reaches past its near face, so growing
    // the sphere is enough for an overlap without moving anything.
    MakeBody(Box("Player", {0, 0, 4}), true);
    Step(kStill);
    sphere.radius = 4;
    // The loop stops at the first Enter, or at 200 steps so that a missing event fails the test
    // instead of hanging it.
    int steps = 0;
    while (CountOf("Zone.Enter(Player)") == 0 && steps < 200) Step(), ++steps;
    EXPECT_EQ(CountOf("Zone.Enter(Player)"), 1);
    // Two seconds are 100 steps of 0.02 s, with one more allowed for the step that reports the
    // event.
    EXPECT_LE(steps, 101);
}

TEST_F(StaticMoveTest, ANewMeshOnAStillMeshColliderIsHitAtTheNextStep) {
    SceneObject* ground = SceneObject::Create("Ground");
    auto& mesh = Add<MeshCollider>(ground);
    const std::vector<Vector3> low{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // Two triangles, wound so that the cross product of their edges points up, towards the rays
    // that come from above.
    const std::vector<int> quad{0, 2, 1, 0, 3, 2};
    mesh.SetMesh(low, quad);
    Step(kStill);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 0, 1e-3);
    std::vector<Vector3> pressed = low;
    // Only the heights change. The object doesn't move and the indices are reused, so SetMesh is
    // the one sign of the edit, and the new surface has to be hit after a single step, not after
    // the sweep's two seconds.
    for (Vector3& v : pressed) v.y = -1;
    mesh.SetMesh(pressed, quad);
    Step();
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, -1, 1e-3);
}

}  // namespace
}  // namespace farm::test

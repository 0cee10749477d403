/*
 * Checks how transforms combine along a parent chain, and how changes to them are reported. Most
 * tests take the fixture's parent and child, set local or world values, and read the other side to
 * see that it followed. The order of reads matters as well as that of writes, since a read cleans
 * a transform and a move of one that is still dirty marks nothing below it. Changes also collect
 * in a list that DrainMoved hands over and empties, so the test of that list drains it before it
 * starts to measure.
 */
#include "platform/core/Transform.h"

#include "CoreFixture.h"

namespace farm::test {
namespace {

class TransformTest : public CoreTest {
protected:
    // Members are built after the CoreTest base and in the order written, so parent exists when
    // child asks for its transform.
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent->transform());
};

TEST_F(TransformTest, WorldPlacementFollowsTheParent) {
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and then shifted by (10, 0,
    // 0), which gives (12, 0, 0).
    child->transform()->SetLocalPosition({0, 0, 1});
    // Yaw 90 turns +Z (forward) into +X (right).
    EXPECT_TRUE(math::NearlyEqual(child->transform()->position(), {12, 0, 0}));
    EXPECT_TRUE(math::NearlyEqual(child->transform()->lossyScale(), {2, 2, 2}));
    EXPECT_TRUE(math::NearlyEqual(parent->transform()->forward(), {1, 0, 0}));
}

// Two moves with a read of any level (or none) between them: a move of a transform that is dirty
// already marks nothing below it, and the deepest transform still ends where its chain puts it.
TEST_F(TransformTest, AGrandchildFollowsTwoMovesWhateverWasReadBetween) {
    SceneObject* grandchild = SceneObject::Create("grandchild", child->transform());
    Transform* chain[] = {parent->transform(), child->transform(), grandchild->transform()};
    // The expected local x of each level. Each move adds a larger positive amount than the one
    // before, so a position left stale from an earlier move cannot equal the expected sum.
    float x[3] = {0, 0, 0};
    float step = 1;
    for (int first = 0; first < 3; ++first)
        for (int read = 0; read < 4; ++read)  // 3: nothing read
            for (int second = 0; second < 3; ++second) {
                (void)chain[2]->position();  // all clean
                // When first and second are the same, one transform moves twice and the read
                // follows both moves.
                for (int moved : {first, second}) {
                    x[moved] += step++;
                    chain[moved]->SetLocalPosition({x[moved], 0, 0});
                    if (moved == first && read < 3) (void)chain[read]->position();
                }
                EXPECT_TRUE(math::NearlyEqual(chain[2]->position(), {x[0] + x[1] + x[2], 0, 0}))
                    << first << read << second;
            }
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementOrTheLocalValues) {
    SceneObject* other = SceneObject::Create("other");
    other->transform()->SetPosition({0, 5, 0});
    child->transform()->SetPosition({1, 2, 3});

    // Keeping the world placement rewrites the local one: (1, 2, 3) minus the new parent's (0, 5,
    // 0) is (1, -3, 3).
    child->transform()->SetParent(other->transform(), true);
    EXPECT_TRUE(math::NearlyEqual(child->transform()->position(), {1, 2, 3}));
    EXPECT_TRUE(math::NearlyEqual(child->transform()->localPosition(), {1, -3, 3}));

    // Passing false keeps the local numbers instead, so the child may jump in the world.
    child->transform()->SetParent(parent->transform(), false);
    EXPECT_TRUE(math::NearlyEqual(child->transform()->localPosition(), {1, -3, 3}));
    EXPECT_EQ(parent->transform()->childCount(), 1);
    EXPECT_EQ(other->transform()->childCount(), 0);
}

TEST_F(TransformTest, BecomingARootKeepsTheObjectInItsScene) {
    parent->transform()->SetPosition({3, 0, 0});
    // Without a second argument the world placement is kept: the child sat at local zero under (3,
    // 0, 0), so (3, 0, 0) becomes its own position.
    child->transform()->SetParent(nullptr);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->scene(), &engine.activeScene());
    EXPECT_TRUE(math::NearlyEqual(child->transform()->position(), {3, 0, 0}));
}

TEST_F(TransformTest, AnObjectCannotBecomeItsOwnDescendant) {
    // The request is refused with an error and the hierarchy stays as it was; accepting it would
    // close a loop of parents.
    parent->transform()->SetParent(child->transform());
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't make 'parent' a child of its own descendant"));
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    // Different angle triples can describe one rotation, as 350 and -10 degrees do, so the
    // rotations are compared and not the numbers.
    for (Vector3 e : {Vector3{10, 20, 30}, Vector3{0, 270, 0}, Vector3{350, 45, 5}, Vector3{80, 0, 0}}) {
        Quaternion q = math::FromEuler(e);
        EXPECT_TRUE(math::SameRotation(math::FromEuler(math::ToEuler(q)), q))
            << e.x << " " << e.y << " " << e.z;
    }
    EXPECT_TRUE(math::NearlyEqual(math::ToEuler(math::FromEuler({10, 20, 30})), {10, 20, 30}, 1e-3f));
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    parent->transform()->SetPosition({0, 0, 0});
    // The target is level with the transform, so up must stay on +Y while forward turns halfway
    // between +X and +Z.
    parent->transform()->LookAt({5, 0, 5});
    EXPECT_TRUE(math::NearlyEqual(parent->transform()->forward(), glm::normalize(Vector3{1, 0, 1})));
    EXPECT_TRUE(math::NearlyEqual(parent->transform()->up(), {0, 1, 0}));
}

TEST_F(TransformTest, FindWalksAPathAndSiblingIndexMoves) {
    SceneObject* grandchild = SceneObject::Create("leaf", child->transform());
    SceneObject* second = SceneObject::Create("second", parent->transform());
    // The path starts below the transform it is called on, so it does not contain "parent".
    EXPECT_EQ(parent->transform()->Find("child/leaf"), grandchild->transform());
    EXPECT_EQ(parent->transform()->Find("child/none"), nullptr);
    EXPECT_EQ(second->transform()->GetSiblingIndex(), 1);
    // The new index pushes "child" from 0 to 1.
    second->transform()->SetSiblingIndex(0);
    EXPECT_EQ(parent->transform()->GetChild(0), second->transform());
    EXPECT_EQ(grandchild->transform()->root(), parent->transform());
}

TEST_F(TransformTest, PointsConvertBothWays) {
    parent->transform()->SetPosition({1, 2, 3});
    parent->transform()->SetEulerAngles({0, 45, 0});
    // Yaw 45 turns (0, 0, 2) into about (1.41, 0, 1.41), so the world point is about (2.41, 2,
    // 4.41).
    const Vector3 world = parent->transform()->TransformPoint({0, 0, 2});
    EXPECT_TRUE(math::NearlyEqual(parent->transform()->InverseTransformPoint(world), {0, 0, 2}));
}

}  // namespace
}  // namespace farm::test

namespace farm::test {
namespace {

TEST_F(TransformTest, MovedTransformsAreHandedOverOnceEach) {
    std::vector<Transform*> moved;
    Transform::DrainMoved(moved);  // whatever setting up the fixture did
    child->transform()->SetLocalPosition({1, 0, 0});
    // A second change to the same transform, which must not list it twice.
    child->transform()->SetLocalRotation(math::FromEuler({0, 30, 0}));
    SceneObject* doomed = SceneObject::Create("doomed");
    doomed->transform()->SetLocalScale({2, 2, 2});
    // Changed and then destroyed before the drain: the list must not hand over a pointer to it.
    Destroy(doomed);
    engine.Step(0.01);
    Transform::DrainMoved(moved);
    EXPECT_EQ(moved, (std::vector<Transform*>{child->transform()}));
    Transform::DrainMoved(moved);
    EXPECT_TRUE(moved.empty());
    // The parent is at the origin, so the world placement stays equal, yet the new parent still
    // counts as a move.
    child->transform()->SetParent(nullptr);
    Transform::DrainMoved(moved);
    EXPECT_EQ(moved, (std::vector<Transform*>{child->transform()}));
}

}  // namespace
}  // namespace farm::test

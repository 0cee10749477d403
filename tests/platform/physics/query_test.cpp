/*
 * Checks what rays and overlap tests return for one fixed row of boxes, in 3D and in the 2D plane
 * at zero depth. SetUp lays the row out before each test, so expected names and distances follow
 * from its coordinates. Layer masks, trigger handling and reach are varied in a table of ray
 * cases, and the remaining tests cover lists of hits, colliders under a body and plane queries. No
 * test here steps the engine: the queries have to find what was just created.
 */
#include "CaseNames.h"
#include "PhysicsFixture.h"
#include "platform/core/Layers.h"
#include "platform/physics/Physics2D.h"

namespace farm::test {
namespace {

class QueryTest : public PhysicsTest {
protected:
    // Boxes are 1 m wide, so the near faces lie at x = 1.5, 3.5 and 5.5, the distances used in the
    // ray table. Layer numbers are bit positions in a mask: 1u << 8 selects the car and 1u << 9
    // the wall. The zone keeps the layer it was created with.
    void SetUp() override {
        Layers::Define(8, "Player");
        Layers::Define(9, "Ground");
        // Along +x from the origin: a trigger at 2, a player box at 4, ground at 6.
        Box("Zone", {2, 0, 0}, Vector3(1), true);
        Box("Car", {4, 0, 0})->SetLayer(8);
        Box("Wall", {6, 0, 0})->SetLayer(9);
    }
};

struct RayCase {
    const char* name;
    uint32_t mask;
    QueryTriggerInteraction triggers;
    float maxDistance;
    const char* expected;  // "" for no hit
    float distance;
};

class RayMaskTest : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayMaskTest, FirstHitHonoursMaskTriggersAndDistance) {
    const RayCase& c = GetParam();
    RaycastHit hit;
    const bool found = Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, c.maxDistance, c.mask, c.triggers);
    // Stops the test when the result is wrong, so the hit is read only after a ray that found
    // something.
    ASSERT_EQ(found, std::string(c.expected) != "") << c.name;
    if (!found) return;
    EXPECT_EQ(hit.collider->name(), c.expected) << c.name;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3) << c.name;
    // The ray starts at the origin and runs along +x, so the hit's x equals its distance and one
    // expected number serves both checks.
    EXPECT_NEAR(hit.point.x, c.distance, 1e-3) << c.name;
    EXPECT_NEAR(hit.normal.x, -1, 1e-3) << c.name;
    EXPECT_EQ(hit.transform, hit.collider->transform()) << c.name;
}

constexpr uint32_t kAll = Physics::kAllLayers;
// The short ray reaches 3 m and the car begins at 3.5, so it finds nothing. In the last case the
// mask clears bit 0, the zone's layer; the ray passes the zone though triggers count, and meets
// the car.
INSTANTIATE_TEST_SUITE_P(
    Cases, RayMaskTest,
    ::testing::Values(RayCase{"everything", kAll, QueryTriggerInteraction::Collide, 100, "Zone", 1.5f},
                      RayCase{"triggers ignored", kAll, QueryTriggerInteraction::Ignore, 100, "Car", 3.5f},
                      RayCase{"global setting hits triggers", kAll, QueryTriggerInteraction::UseGlobal, 100,
                              "Zone", 1.5f},
                      RayCase{"ground only", 1u << 9, QueryTriggerInteraction::Collide, 100, "Wall", 5.5f},
                      RayCase{"player only", 1u << 8, QueryTriggerInteraction::Collide, 100, "Car", 3.5f},
                      RayCase{"too short for the car", 1u << 8, QueryTriggerInteraction::Collide, 3, "", 0},
                      RayCase{"no layers", 0, QueryTriggerInteraction::Collide, 100, "", 0},
                      RayCase{"default mask skips Ignore Raycast", Physics::kDefaultRaycastLayers & ~1u,
                              QueryTriggerInteraction::Collide, 100, "Car", 3.5f}),
    [](const ::testing::TestParamInfo<RayCase>& param) {
        // GoogleTest accepts only letters, digits and underscores in test names, so the spaces of
        // the readable names are replaced.
        std::string n = param.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST_F(QueryTest, RaycastAllListsEachColliderOnceNearestFirst) {
    // The direction is 2 long, not a unit vector, so the call also has to cope with a direction
    // that isn't normalised.
    auto hits = Physics::RaycastAll({0, 0, 0}, {2, 0, 0}, 100);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->name(), "Zone");
    EXPECT_EQ(hits[1].collider->name(), "Car");
    EXPECT_EQ(hits[2].collider->name(), "Wall");
}

TEST_F(QueryTest, RaysSeeCollidersAddedThisFrameAndAChildOfABodyNamesTheBody) {
    SceneObject* truck = SceneObject::Create("Truck");
    truck->transform()->SetPosition({0, 0, 5});
    MakeBody(truck, true);
    // The body sits on the parent, which has no collider. The hit therefore names the child as
    // collider but the truck as body and transform; without a body, as in the ray table, the
    // transform is the collider's own.
    SceneObject* bed = SceneObject::Create("Bed", truck->transform());
    Add<BoxCollider>(bed);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->name(), "Bed");
    EXPECT_EQ(hit.rigidbody, truck->GetComponent<Rigidbody>());
    EXPECT_EQ(hit.transform, truck->transform());
}

TEST_F(QueryTest, OverlapSphereFindsWhatItTouchesByMask) {
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->name());
        // Sorted because the test makes no claim about the order in which overlaps are listed.
        std::sort(out.begin(), out.end());
        return out;
    };
    // The sphere spans x = 2 to 4, which cuts the zone (1.5 to 2.5) and the car (3.5 to 4.5) but
    // stays clear of the wall at 5.5.
    EXPECT_EQ(names(Physics::OverlapSphere({3, 0, 0}, 1.0f)), (std::vector<std::string>{"Car", "Zone"}));
    EXPECT_EQ(names(Physics::OverlapSphere({3, 0, 0}, 1.0f, 1u << 8)), (std::vector<std::string>{"Car"}));
    EXPECT_EQ(
        names(Physics::OverlapSphere({3, 0, 0}, 1.0f, Physics::kAllLayers, QueryTriggerInteraction::Ignore)),
        (std::vector<std::string>{"Car"}));
    EXPECT_TRUE(Physics::OverlapSphere({4, 5, 0}, 1.0f).empty());
}

TEST_F(QueryTest, PlaneQueriesCutTheCollidersAtZeroDepth) {
    EXPECT_EQ(Physics2D::OverlapPoint({4, 0.4f})->name(), "Car");
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);
    // The gap between the boxes runs from 4.5 to 5.5. The circle spans 4.4 to 5.6 and so cuts 0.1
    // into each, while the bare point above falls between them.
    EXPECT_EQ(Physics2D::OverlapCircleAll({5, 0}, 0.6f).size(), 2u);  // Car and Wall
    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 100, 1u << 9);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "Wall");
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3);
}

}  // namespace
}  // namespace farm::test

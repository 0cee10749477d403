/*
 * Runs small rigid-body scenes and checks what they come to: collision reports, impulses, bodies
 * destroyed or switched between kinematic and dynamic, repeatable results, and components built
 * from scene JSON. A test sets objects up with the fixture's Box and MakeBody, advances time with
 * Step, then reads transforms, velocities or logged events. Where the Step calls stand among the
 * edits matters, as some tests depend on two changes falling in the same frame or in separate
 * ones. The parameterised suites vary one thing each: the steps between placing a body and freeing
 * it, or the bad value in a scene.
 */
#include "CaseNames.h"
#include "PhysicsFixture.h"

#include <nlohmann/json.hpp>
#include "platform/core/SceneLoader.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/RegisterPhysics.h"

namespace farm::test {
namespace {

class BodyTest : public PhysicsTest {};

TEST_F(BodyTest, CollisionEnterCarriesTheOtherSideContactsAndRelativeSpeed) {
    Box("Wall", {0, 0, 0}, {1, 4, 4});
    SceneObject* car = Box("Car", {-3, 0, 0});
    Rigidbody* rb = MakeBody(car, false, 1000);
    rb->useGravity = false;
    rb->SetVelocity({8, 0, 0});
    // The car's front face starts at x = -2.5 and the wall's near face is at -0.5, so 2 m at 8 m/s
    // take 0.25 s, about 13 steps of 0.02 s. Thirty steps leave room for the hit and for a wrong
    // second report to show up in the counts.
    Step(30);
    ASSERT_EQ(CountOf("Car.Collision(Wall)"), 1);
    ASSERT_EQ(CountOf("Wall.Collision(Car)"), 1);
    const Collision& c = LogOf("Car").collisions.at(0);
    EXPECT_EQ(c.collider->name(), "Wall");
    // The wall has a collider but no Rigidbody, so the car's report names a collider and a null
    // body; the wall's own report below names the car's body.
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_GE(c.contactCount, 1);
    EXPECT_EQ(c.contactCount, static_cast<int>(c.contacts.size()));
    EXPECT_NEAR(glm::length(c.relativeVelocity), 8, 0.2);  // the knock's speed, not the speed after it
    EXPECT_LT(c.contacts[0].normal.x, -0.9f);              // from the wall towards the car
    const Collision& w = LogOf("Wall").collisions.at(0);
    EXPECT_EQ(w.rigidbody, rb);
    EXPECT_EQ(w.transform, car->transform());
}

TEST_F(BodyTest, AnImpulseGivenRightAfterAddingABodyUsesTheMassSetAfterIt) {
    // A breakable prop: AddComponent, then mass, then the impulse, all in one frame.
    SceneObject* prop = Box("Prop", {0, 5, 0});
    auto* rb = &Add<Rigidbody>(prop);
    rb->mass = 100;
    rb->useGravity = false;
    // 200 of impulse over 100 kg gives the 2 m/s expected below. The mass was set after
    // AddComponent with no step in between, so the result depends on the impulse using the mass as
    // it stands now.
    rb->AddForce({200, 0, 0}, ForceMode::Impulse);
    Step();
    EXPECT_NEAR(rb->velocity().x, 2, 1e-3);
}

TEST_F(BodyTest, DestroyingABodyLeavesItsCollidersStaticAndAddingOneMakesThemFall) {
    SceneObject* tree = Box("Tree", {0, 5, 0});
    Step();
    // Until now the tree was a bare collider and stood still. Ten steps are 0.2 s, in which a free
    // fall covers about 0.2 m, enough to get below 4.9.
    auto* rb = MakeBody(tree, false, 2000);
    Step(10);
    EXPECT_LT(tree->transform()->position().y, 4.9f);
    engine.Destroy(rb);
    Step();  // the body goes at the end of this frame
    // Read after the step that removes the body, because the tree may still move during it; a
    // height taken earlier could differ from the resting one.
    const float fallen = tree->transform()->position().y;
    Step(10);
    EXPECT_FLOAT_EQ(tree->transform()->position().y, fallen);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, fallen + 0.5f, 1e-3);  // the collider stayed where the tree stopped
}

TEST_F(BodyTest, AKinematicBodyPushesADynamicOneAndSwitchingBackLetsItFall) {
    SceneObject* pusher = Box("Pusher", {-2, 0, 0});
    Rigidbody* kinematic = MakeBody(pusher, true);
    SceneObject* crate = Box("Crate", {0, 0, 0});
    Rigidbody* dynamic = MakeBody(crate, false, 10);
    dynamic->useGravity = false;
    for (int i = 0; i < 40; ++i) {
        // Each target is 0.05 m past the present position, so 40 steps carry the pusher 2 m. Its
        // front face goes from -1.5 to 0.5, and the crate, whose near face was at -0.5, has to end
        // with its centre near x = 1 or beyond.
        kinematic->MovePosition(kinematic->position() + Vector3(0.05f, 0, 0));
        Step();
    }
    EXPECT_GT(crate->transform()->position().x, 0.5f);
    // The push lasts many steps but counts as one collision: the report belongs to the start of
    // the contact.
    EXPECT_EQ(CountOf("Crate.Collision(Pusher)"), 1);
    const float y = pusher->transform()->position().y;
    // The pusher's gravity was left on, so it starts to fall once it is dynamic. Its height is
    // saved first, to measure the fall from there.
    kinematic->isKinematic = false;
    Step(10);
    EXPECT_LT(pusher->transform()->position().y, y - 0.1f);
}

// A parked trailer is kinematic; code puts it somewhere else (a task's start, a restored save)
// and later it is coupled or knocked loose and becomes dynamic. The jump is a placement, not a
// motion: it must come to rest where it was put, whether it turns dynamic on the next step or
// the same one.
class PlacedKinematicTest : public BodyTest, public ::testing::WithParamInterface<int> {};

TEST_P(PlacedKinematicTest, ABodyPlacedFarOffAndMadeDynamicStaysWhereItWasPut) {
    // 0 means the body is placed and made dynamic with no step between, 1 that a single step sees
    // it kinematic at the new place.
    const int stepsBetween = GetParam();
    Box("Ground", {0, -0.5f, 0}, {200, 1, 200});
    SceneObject* trailer = Box("Trailer", {0, 0.6f, 0}, {2, 1.2f, 4});
    Rigidbody* body = MakeBody(trailer, true, 1500);
    Step(5);
    // The jump from the origin is 50 m along the ground (40 and 30 on the two axes). Read as
    // motion over one 0.02 s step it would be 2500 m/s, which the body would carry off once
    // dynamic. The ground reaches 100 m each way, so the trailer lands on it, with its underside
    // at y = 0.
    const Vector3 placed{40, 0.6f, 30};
    trailer->transform()->SetPositionAndRotation(placed, Quaternion(1, 0, 0, 0));
    Step(stepsBetween);
    body->isKinematic = false;
    // Two seconds, long enough for any leftover speed to show as distance; the velocity check then
    // catches a body that is still drifting.
    Step(100);
    EXPECT_LT(glm::distance(trailer->transform()->position(), placed), 0.2f);
    EXPECT_LT(glm::length(body->velocity()), 0.1f);
}

TEST_F(BodyTest, ABodyPlacedOverlappingACratePushesItOutWithoutThrowingIt) {
    Box("Ground", {0, -0.5f, 0}, {200, 1, 200});
    SceneObject* trailer = Box("Trailer", {0, 0.6f, 0}, {2, 1.2f, 4});
    MakeBody(trailer, true, 1500);
    // Placed at x = 40, the 2 m wide trailer spans 39 to 41, while this crate spans 40.8 to 41.8.
    // They overlap by 0.2 m, which the solver has to undo by moving the crate, as the trailer
    // stays kinematic.
    SceneObject* crate = Box("Crate", {41.3f, 0.5f, 30}, Vector3(1));
    Rigidbody* crateBody = MakeBody(crate, false, 20);
    Step(20);
    // Taken after the crate has settled on the ground, so the distance below measures only what
    // the trailer's arrival did to it.
    const Vector3 crateAt = crate->transform()->position();
    trailer->transform()->SetPositionAndRotation({40, 0.6f, 30}, Quaternion(1, 0, 0, 0));
    Step(50);
    EXPECT_LT(glm::distance(crate->transform()->position(), crateAt), 1.0f);
    EXPECT_LT(glm::length(crateBody->velocity()), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(StepsBeforeTurningDynamic, PlacedKinematicTest, ::testing::Values(0, 1, 3));

TEST_F(BodyTest, TheSameSceneSteppedTwiceEndsInTheSamePlaces) {
    auto run = [] {
        // Each run has an Engine of its own, which ends with the lambda; that is why the results
        // are copied out as plain floats instead of being read through the transforms later.
        Engine e;
        e.clock().fixedDeltaTime = kStep;
        SceneObject* ground = SceneObject::Create("Ground");
        Add<BoxCollider>(ground).size = {40, 1, 40};
        std::vector<Transform*> pile;
        // Crates are 1.1 m apart in height, shifted sideways and tilted differently, so they
        // tumble into one another. Crate 4, for example, starts at x = 0.3, y = 5.4, z = 0, turned
        // 28 and 52 degrees. Such a pile magnifies small differences in contact order or rounding.
        for (int i = 0; i < 12; ++i) {
            SceneObject* o = SceneObject::Create("crate");
            o->transform()->SetPosition({0.3f * float(i % 3), 1.0f + 1.1f * float(i), 0.2f * float(i % 2)});
            o->transform()->SetEulerAngles({float(i) * 7, float(i) * 13, 0});
            Add<BoxCollider>(o);
            Add<Rigidbody>(o).mass = 10;
            pile.push_back(o->transform());
        }
        e.StepFrames(150, kStep);
        std::vector<float> out;
        for (Transform* t : pile)
            for (float v :
                 {t->position().x, t->position().y, t->position().z, t->rotation().x, t->rotation().w})
                out.push_back(v);
        return out;
    };
    const std::vector<float> first = run();
    // Compared exactly, without a tolerance: the promise is the same numbers, not merely similar
    // places.
    EXPECT_EQ(first, run());
}

TEST_F(BodyTest, SceneDataAuthorsBodiesCollidersAndJoints) {
    // Comes before the load, which looks components up by the type names in the JSON.
    RegisterPhysicsComponents();
    const Json scene = Json::parse(R"({"objects": [
        {"name": "Tractor", "position": [0, 1, 0], "components": [
            {"type": "Rigidbody", "mass": 1200, "isKinematic": true, "collisionDetectionMode": "ContinuousDynamic"},
            {"type": "BoxCollider", "size": [2, 1, 4], "center": [0, 0.5, 0]}]},
        {"name": "Trailer", "position": [0, 1, -5], "components": [
            {"type": "Rigidbody", "mass": 300},
            {"type": "CapsuleCollider", "radius": 0.4, "height": 3, "direction": "Z"},
            {"type": "ConfigurableJoint", "connectedBody": "/Tractor", "xMotion": "Locked", "yMotion": "Limited",
             "linearLimit": {"limit": 0.2}, "yDrive": {"positionSpring": 50, "positionDamper": 5, "maximumForce": 0}}]}]})");
    SceneLoadResult loaded = LoadSceneJson(scene, "test", engine.templates());
    ASSERT_TRUE(loaded.ok) << loaded.error;
    for (auto& root : loaded.roots) engine.activeScene().AddRoot(std::move(root));
    // Relies on the active scene having no roots before this and on the load keeping the order of
    // the list: index 0 is the tractor, 1 the trailer.
    SceneObject* trailer = engine.activeScene().roots()[1].get();
    auto* joint = trailer->GetComponent<ConfigurableJoint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->connectedBody->name(), "Tractor");
    EXPECT_EQ(joint->yMotion, ConfigurableJointMotion::Limited);
    EXPECT_FLOAT_EQ(joint->linearLimit.limit, 0.2f);
    // The fields above come straight from the data; whether the joint is connected is asked only
    // after a step has given the physics the new scene.
    Step();
    EXPECT_TRUE(joint->connected());

    // A box size needs three numbers and this one has two. The check asks only that the error
    // names the field, not for its full wording.
    const Json bad = Json::parse(R"({"objects": [{"name": "Box", "components": [
        {"type": "BoxCollider", "size": [1, 1]}]}]})");
    SceneLoadResult refused = LoadSceneJson(bad, "bad.json", engine.templates());
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("size"), std::string::npos) << refused.error;
}

// Numbers the physics can't work with, in scene data: refused with the file, the object and the
// field, or, where only the physics can tell (a collider flattened or placed past the world's
// edge), logged with the collider and kept out of the simulation while the scene plays on.
struct HostileValue {
    // Becomes the test's name, so it may hold only letters, digits and underscores, and must be
    // unique in the suite.
    const char* name;
    const char* objects;  // the scene's "objects" list
    const char* refused;  // the load's error, or null when the scene loads
    const char* logged;   // an error the first step logs, when the scene loads
};

class HostileSceneValueTest : public BodyTest, public ::testing::WithParamInterface<HostileValue> {};

TEST_P(HostileSceneValueTest, IsRefusedOrKeptOutOfThePhysicsWithItsPlace) {
    RegisterPhysicsComponents();
    const HostileValue& c = GetParam();
    // A null list stands for a scene without the "objects" key. It is tested first because
    // appending a null char pointer to a std::string is undefined.
    const std::string text =
        c.objects ? std::string(R"({"objects": )") + c.objects + "}" : R"({"name": "x"})";
    SceneLoadResult loaded = LoadSceneJson(Json::parse(text), "bad.json", engine.templates());
    if (c.refused) {
        EXPECT_FALSE(loaded.ok);
        // The whole text is compared, so a reworded message or a number printed in another format
        // needs the cases below changed too.
        EXPECT_EQ(loaded.error, c.refused);
        return;
    }
    ASSERT_TRUE(loaded.ok) << loaded.error;
    // Drops whatever the load wrote, so the error has to come from the objects entering the scene
    // or from stepping.
    log.Clear();
    for (auto& root : loaded.roots) engine.activeScene().AddRoot(std::move(root));
    Step(3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged))
        << (log.Entries().empty() ? "" : log.Entries()[0].message);
}

// The cases fail at different limits. 1e308 fits a double but not a float, whose largest value is
// about 3.4e38; -1e38 fits a float but lies outside the 100000 m world. In the last case each
// position of 90000 is allowed by itself, and only the child's world position, 180000, is too far,
// so the scene loads and the physics finds it.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileSceneValueTest,
    ::testing::Values(
        HostileValue{"PositionPastTheFloats", R"([{"name": "Crate", "position": [1e308, 0, 0]}])",
                     "bad.json: /Crate: Transform.position: 1e+308 is out of range for a float", nullptr},
        HostileValue{
            "PositionPastTheWorld", R"([{"name": "Crate", "position": [0, 0, -1e38]}])",
            "bad.json: /Crate: Transform.position: [0,0,-1e+38] is farther than 100000 m from the origin",
            nullptr},
        HostileValue{"ZeroMass", R"([{"name": "Crate", "components": [{"type": "Rigidbody", "mass": 0}]}])",
                     "bad.json: /Crate: Rigidbody.mass: must be above 0 and at most 1000000 kg, got 0",
                     nullptr},
        HostileValue{
            "NegativeMass", R"([{"name": "Crate", "components": [{"type": "Rigidbody", "mass": -1}]}])",
            "bad.json: /Crate: Rigidbody.mass: must be above 0 and at most 1000000 kg, got -1", nullptr},
        HostileValue{
            "HugeMass", R"([{"name": "Crate", "components": [{"type": "Rigidbody", "mass": 1e30}]}])",
            "bad.json: /Crate: Rigidbody.mass: must be above 0 and at most 1000000 kg, got 1e+30", nullptr},
        HostileValue{"MassPastTheFloats",
                     R"([{"name": "Crate", "components": [{"type": "Rigidbody", "mass": 1e308}]}])",
                     "bad.json: /Crate: Rigidbody.mass: 1e+308 is out of range for this field", nullptr},
        HostileValue{"NoObjects", nullptr, "bad.json: /: no \"objects\" list", nullptr},
        HostileValue{
            "FlatCollider",
            R"([{"name": "Flat", "scale": [1, 0, 1], "components": [{"type": "BoxCollider"}]}])", nullptr,
            "BoxCollider on 'Flat': its scale has a 0 in it, which flattens the shape to nothing; it "
            "takes no part in physics until that is fixed"},
        HostileValue{"ColliderPastTheWorld",
                     R"([{"name": "Far", "position": [90000, 0, 0], "children": [
                         {"name": "Farther", "position": [90000, 0, 0], "components": [{"type": "BoxCollider"}]}]}])",
                     nullptr,
                     "BoxCollider on 'Farther': it stands farther than 100000 m from the origin, or not at a "
                     "number; it takes no part in physics until that is fixed"}),
    [](const ::testing::TestParamInfo<HostileValue>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace farm::test

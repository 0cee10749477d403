/*
 * Drives the tractor through a running free game to check that mud slows it, lowers its grip,
 * takes ruts and throws up spray, and that these effects on the tractor end on grass. The same
 * timed drive is made on grass and then in mud, so the distances can be compared directly. The
 * tractor's own resistance and grip and the track's resting shape are recorded before the first
 * drive, because the later checks are made against them.
 */
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "ground/Deformable.h"
#include "ground/SoftGroundGrip.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "session/Session.h"

namespace farm::test {
namespace {

// Adds a repeatable timed drive to the game scene, so that runs on different ground start under
// the same conditions.
class SoftGround : public GameSceneTest {
protected:
    /// The driven tractor, at rest at (x, z) facing north, then full throttle for `seconds`;
    /// returns the metres it made.
    float DriveFrom(float x, float z, float seconds) {
        // The move keeps the current height plus 0.3, which sets the tractor down from slightly
        // above. Both velocities are cleared because the body would otherwise carry over its
        // motion from the drive before.
        CarView* tractor = Car(CarType::Traktor);
        auto* controller = tractor->GetComponent<VehicleController>();
        auto* body = tractor->GetComponent<Rigidbody>();
        const Vector3 start(x, tractor->transform()->position().y + 0.3f, z);
        tractor->transform()->SetPositionAndRotation(start, Quaternion(1, 0, 0, 0));
        body->SetVelocity({0, 0, 0});
        body->SetAngularVelocity({0, 0, 0});
        // Thirty frames without throttle let the tractor settle. The starting point is read only
        // after them, so any movement while settling is left out of the distance.
        Frames(30, [&] { controller->SetInputOverride(0, 0, true); });
        const Vector3 from = tractor->transform()->position();
        // The time is turned into frames at 60 a second, so 4 s is 240 frames.
        Frames(int(seconds * 60), [&] { controller->SetInputOverride(1, 0, false); });
        // The override is cleared so that full throttle does not stay on after the measured drive.
        controller->ClearInputOverride();
        const Vector3 to = tractor->transform()->position();
        // Only x and z count, so bouncing or sinking does not add to the metres made.
        return glm::length(Vector2(to.x - from.x, to.z - from.z));
    }
};

TEST_F(SoftGround, TheTractorMakesLessWayInTheMudThanOnGrassAndGetsItsGripBack) {
    StartGame(GameRegime::Free);
    Session* session = Session::Current();
    CarView* tractor = Car(CarType::Traktor);
    // The checks on inDirt read the session and not the tractor, so the session's car has to be
    // this tractor for them to mean anything.
    ASSERT_TRUE(session && tractor && session->car() == tractor);
    auto* controller = tractor->GetComponent<VehicleController>();
    // Resistance and grip are read before any driving, as the values the tractor must return to at
    // the end.
    const float ownResistance = controller->rollingResistance;
    WheelCollider* wheel = controller->wheels.front().collider.Get();
    ASSERT_NE(wheel, nullptr);
    const float ownGrip = wheel->sidewaysFriction.stiffness;

    // This is a copy and not a reference: the rut check needs the heights as they were before the
    // wheels passed.
    const std::vector<Vector3> rest =
        FindObject("/SoftGround/MudTrack")->GetComponent<MeshFilter>()->mesh->vertices();
    const float onGrass = DriveFrom(-25, 45, 4);
    EXPECT_FALSE(session->inDirt);
    const float inMud = DriveFrom(-42, 45, 4);  // the muddy track, north of the repair shop
    EXPECT_TRUE(session->inDirt);
    EXPECT_GT(controller->rollingResistance, ownResistance);
    EXPECT_LT(wheel->sidewaysFriction.stiffness, ownGrip);
    EXPECT_LT(inMud, onGrass * 0.8f) << "mud " << inMud << " m, grass " << onGrass << " m";
    EXPECT_GT(inMud, 2.0f) << "slower, not stuck";
    const Mesh* track = FindObject("/SoftGround/MudTrack")->GetComponent<Deformable>()->mesh();
    ASSERT_NE(track, nullptr);
    // Finds the largest drop of a vertex below its resting height. Starting at 0 ignores vertices
    // that rose or stayed put, and a drop must be more than 0.05 to count as a rut.
    float deepest = 0;
    for (size_t i = 0; i < track->vertices().size(); ++i)
        deepest = std::min(deepest, track->vertices()[i].y - rest[i].y);
    EXPECT_LT(deepest, -0.05f) << "the tyres leave ruts";
    const auto* spray = FindObject("/SoftGround/Spray")->GetComponent<ParticleSystem>();
    EXPECT_TRUE(spray->isPlaying()) << "earth flies from the wheels";

    // A short drive is enough here, since only the state on grass matters and not the distance.
    DriveFrom(-25, 45, 1);  // out again, back on grass
    EXPECT_FALSE(session->inDirt);
    // The comparison is exact: the tractor must get its own numbers back, not values that drift a
    // little with each crossing.
    EXPECT_EQ(controller->rollingResistance, ownResistance);
    EXPECT_EQ(wheel->sidewaysFriction.stiffness, ownGrip);
    EXPECT_FALSE(spray->isPlaying());
}

}  // namespace
}  // namespace farm::test

/*
 * Tests a target marker whose renderer is switched off while the player is within its trigger
 * sphere and on again afterwards. Bodies are moved by physics steps, and the renderer's state is
 * read after each move. The tests also cover other traffic passing through and a marker that is
 * moved while hidden.
 */
#include "world/PlayerCloseToTarget.h"

#include "platform/physics/PhysicsFixture.h"
#include "platform/render/MeshRenderer.h"

namespace farm::test {
namespace {

class TargetMarker : public PhysicsTest {
protected:
    TargetMarker() {
        SceneObject* ring = SceneObject::Create("Ring");
        auto& zone = Add<SphereCollider>(ring);
        zone.isTrigger = true;
        zone.radius = 6;
        renderer = &Add<MeshRenderer>(ring);
        Add<PlayerCloseToTarget>(ring);
        marker = ring;
    }
    Rigidbody* Mover(const char* name, const char* tag, float x) {
        SceneObject* o = Box(name, {x, 0, 0}, Vector3(2));
        o->SetTag(tag);
        return MakeBody(o, true);
    }
    void MoveTo(Rigidbody* body, float x) {
        body->MovePosition({x, 0, 0});
        Step();
    }
    SceneObject* marker = nullptr;
    MeshRenderer* renderer = nullptr;
};

TEST_F(TargetMarker, HidesWhileThePlayerStandsInItAndShowsOnceItLeft) {
    Rigidbody* player = Mover("Tractor", "Player", -30);
    Rigidbody* car = Mover("TrafficCar", "TrafficCar", 30);
    Step();
    EXPECT_TRUE(renderer->enabled());
    MoveTo(car, 0);
    EXPECT_TRUE(renderer->enabled()) << "only the player hides it";
    MoveTo(player, 2);
    EXPECT_FALSE(renderer->enabled());
    // The car's exit must not bring the marker back, since the player is still 2 m from the centre
    // of a sphere of radius 6.
    MoveTo(car, 30);
    EXPECT_FALSE(renderer->enabled());
    MoveTo(player, -30);
    EXPECT_TRUE(renderer->enabled());
}

TEST_F(TargetMarker, AMarkerMovedOnWhileThePlayerStoodInItShowsAtItsNextTarget) {
    Rigidbody* player = Mover("Tractor", "Player", 0);
    Step();
    EXPECT_FALSE(renderer->enabled());
    // The player hasn't driven out at this point, so the marker must not go on counting it as
    // inside after being shown again 200 m away.
    marker->SetActive(false);  // the target reached: the level hides the marker
    marker->transform()->SetPosition({200, 0, 0});
    Step();
    marker->SetActive(true);
    Step();
    EXPECT_TRUE(renderer->enabled());
    // Arriving at the new place hides the marker once more, so the move has not stopped it from
    // noticing the player.
    MoveTo(player, 200);
    EXPECT_FALSE(renderer->enabled());
}

}  // namespace
}  // namespace farm::test

// A character walking in small steps, as the herd does, keeps what stands near it between moves:
// whatever code adds, moves or removes there, and wherever the character is put, it meets the
// world as it is now.
#include "CaseNames.h"
#include "PhysicsFixture.h"
#include "platform/physics/CharacterController.h"

namespace farm::test {
namespace {

constexpr float kStride = 0.05f;   // a cow's step in one frame
constexpr float kWallFace = 2.0f;  // the near face of every wall below

enum class Change { NewStatic, StaticMovedIn, NewBody, OtherCharacter, PutNextToAWall };

struct WalkCase {
    const char* name;
    Change change;
    float startX;  // where the walker is after the change
    friend void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }
};

class CharacterWalkTest : public PhysicsTest {
protected:
    static constexpr int kStill = 250;  // long past any watch window of the statics

    CharacterWalkTest() {
        walker = SceneObject::Create("Walker");
        walker->transform()->SetPosition({0, 1, 0});
        cc = &Add<CharacterController>(walker);
        Step();
    }

    /// `steps` moves of one stride along x; where the walker got to.
    float Walk(int steps) {
        for (int i = 0; i < steps; ++i) cc->Move({kStride, 0, 0});
        return walker->transform()->position().x;
    }

    /// A wall across the walk whose near face is `kWallFace` ahead of x = `atX`.
    SceneObject* Wall(const char* name, float atX, float z = 0) {
        return Box(name, {atX + kWallFace + 0.5f, 1, z}, {1, 4, 4});
    }

    /// Whether the walker at `x` stands against a wall face at `face`: its radius short of it, within
    /// the last stride and its skin.
    bool AgainstAt(float x, float face) const {
        const float touching = face - cc->radius;
        return x <= touching + 0.01f && x > touching - kStride - cc->skinWidth;
    }

    SceneObject* walker = nullptr;
    CharacterController* cc = nullptr;
};

class CharacterWalkByCase : public CharacterWalkTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(CharacterWalkByCase, StopsAtWhatCameIntoItsWay) {
    const WalkCase& c = GetParam();
    SceneObject* aside = Wall("Aside", 0, 30);
    SceneObject* far = Wall("Far", 100);
    Step(kStill);
    Walk(10);  // it has looked round where it walks
    const float startX = c.startX;
    ASSERT_FLOAT_EQ(walker->transform()->position().x, 0.5f);
    switch (c.change) {
        case Change::NewStatic:
            Wall("New", startX);
            break;
        case Change::StaticMovedIn:
            aside->transform()->SetPosition(far->transform()->position() - Vector3(100 - startX, 0, 0));
            break;
        case Change::NewBody:
            MakeBody(Wall("Crate", startX), true);
            break;
        case Change::OtherCharacter: {
            SceneObject* other = SceneObject::Create("Other");
            other->transform()->SetPosition({startX + kWallFace + 0.5f, 1, 0});
            Add<CharacterController>(other);
            break;
        }
        case Change::PutNextToAWall:
            walker->transform()->SetPosition({startX, 1, 0});
            break;
    }
    const float x = Walk(100);
    const float face = startX + kWallFace;  // each wall stands that far ahead of the walker
    EXPECT_TRUE(AgainstAt(x, face)) << "stopped at " << x << ", the face is at " << face;
    EXPECT_TRUE(cc->collisionFlags() & kCollidedSides);
}

INSTANTIATE_TEST_SUITE_P(Changes, CharacterWalkByCase,
                         ::testing::Values(WalkCase{"NewStatic", Change::NewStatic, 0.5f},
                                           WalkCase{"StaticMovedIn", Change::StaticMovedIn, 0.5f},
                                           WalkCase{"NewBody", Change::NewBody, 0.5f},
                                           WalkCase{"OtherCharacter", Change::OtherCharacter, 0.5f},
                                           WalkCase{"PutNextToAWall", Change::PutNextToAWall, 100}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CharacterWalkTest, WalksOnWhereAWallWasTakenAway) {
    SceneObject* wall = Wall("Wall", 0);
    Step(kStill);
    ASSERT_TRUE(AgainstAt(Walk(100), kWallFace));
    wall->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_GT(Walk(100), kWallFace + 2) << "the wall's place is free";
}

}  // namespace
}  // namespace farm::test

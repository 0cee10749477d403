/*
 * Drives overlaps between trigger colliders and moving bodies one physics step at a time and
 * checks the enter, stay and exit events both sides receive. Events land in the shared Moments()
 * list as text such as "Cell.Enter(Header)", so the object names given at creation are part of
 * what is checked. The usual course is to place a trigger, give another object a body, call Step()
 * and then count or search the list. TriggerEndTest runs one scenario against a table of ways in
 * which an overlap can end.
 */
#include <functional>

#include "CaseNames.h"
#include "PhysicsFixture.h"
#include "platform/core/Layers.h"

namespace farm::test {
namespace {

class TriggerTest : public PhysicsTest {};

TEST_F(TriggerTest, KinematicMoverEntersStaysEveryStepAndExitsOnce) {
    Box("Cell", {0, 0, 0}, Vector3(1), true);
    SceneObject* mover = Box("Header", {-3, 0, 0});
    Rigidbody* rb = MakeBody(mover, true);
    Step();
    // The boxes start 3 m apart, so an event here would come from the setup and would spoil the
    // counts of one below.
    EXPECT_TRUE(Moments().empty());

    // 0.1 per step: overlapping from x = -1 to x = 1 (boxes of 1 touching at |dx| = 1).
    for (int i = 0; i < 60; ++i) {
        // Sixty moves of 0.1 take the mover from x = -3 to about x = 3, right through the cell and
        // out again. The 2 m of overlap last about 20 steps; the check for 15 stays leaves room
        // for the steps at the edges.
        rb->MovePosition(rb->position() + Vector3(0.1f, 0, 0));
        Step();
    }
    for (const char* side : {"Cell", "Header"}) {
        const std::string self = side, other = self == "Cell" ? "Header" : "Cell";
        EXPECT_EQ(CountOf(self + ".Enter(" + other + ")"), 1) << self;
        EXPECT_EQ(CountOf(self + ".Exit(" + other + ")"), 1) << self;
        EXPECT_GE(CountOf(self + ".Stay(" + other + ")"), 15) << self;
    }
    // Stay only between enter and exit.
    const auto first = std::find(Moments().begin(), Moments().end(), "Cell.Enter(Header)");
    // Both searches give end() when the event is missing, so the order check relies on the counts
    // above to report a lost enter or exit.
    const auto last = std::find(Moments().begin(), Moments().end(), "Cell.Exit(Header)");
    for (auto it = Moments().begin(); it != Moments().end(); ++it) {
        if (*it == "Cell.Stay(Header)") {
            EXPECT_TRUE(it > first && it < last);
        }
    }
}

TEST_F(TriggerTest, ColliderOnAChildOfABodyReportsToTheChildAndTheBodyObject) {
    // The body sits on the tractor and the collider on its child. The zone names the child, while
    // both the child and the tractor hear of the zone, so a handler may sit on either object. Both
    // carry a MomentLog to show this.
    Box("Zone", {0, 0, 0}, Vector3(2), true);
    SceneObject* tractor = SceneObject::Create("Tractor");
    Add<MomentLog>(tractor);
    tractor->transform()->SetPosition({0, 0, 0});
    MakeBody(tractor, true);
    SceneObject* head = SceneObject::Create("HeadTracktor", tractor->transform());
    Add<BoxCollider>(head);
    Add<MomentLog>(head);
    Step();
    EXPECT_EQ(CountOf("Zone.Enter(HeadTracktor)"), 1);
    EXPECT_EQ(CountOf("HeadTracktor.Enter(Zone)"), 1);
    EXPECT_EQ(CountOf("Tractor.Enter(Zone)"), 1);
}

struct BoxPoseCase {
    const char* name;
    Vector3 at;
    Vector3 turn;  // degrees about x, y and z
    bool touches;
};

// A moving box beside a static trigger box of 1 m at the origin. Turned 45 degrees about the
// vertical, the mover reaches 0.71 m along x; turned about x and z as well, its corner leads.
TEST_F(TriggerTest, BoxesMeetOnlyWhereTheyOverlapWhateverTheirTurn) {
    // Unturned boxes meet below a distance of 1 m. Turned 45 degrees about y, the limit on x is
    // 0.5 + 0.71 = 1.21, so 1.15 touches and 1.25 does not. "diagonal, apart" is separated on x
    // alone (1.05 > 1), since its y of 1.2 is still within reach. With the corner first the mover
    // reaches roughly 0.85 m along z, which puts the limit near 1.35, between 1.28 and 1.45.
    const BoxPoseCase cases[] = {
        {"apart", {1.05f, 0, 0}, {0, 0, 0}, false},
        {"overlapping", {0.95f, 0, 0}, {0, 0, 0}, true},
        {"above", {0, 1.1f, 0.3f}, {0, 0, 0}, false},
        {"turned, reaching", {1.15f, 0, 0}, {0, 45, 0}, true},
        {"turned, apart", {1.25f, 0, 0}, {0, 45, 0}, false},
        {"diagonal, reaching", {0.95f, 0.95f, 0}, {45, 0, 0}, true},
        {"diagonal, apart", {1.05f, 1.2f, 0}, {45, 0, 0}, false},
        {"corner first, reaching", {0, 0, 1.28f}, {35, 45, 0}, true},
        {"corner first, apart", {0, 0, 1.45f}, {35, 45, 0}, false},
    };
    for (const BoxPoseCase& c : cases) {
        // The list outlives each case and the names repeat, so old entries would be counted again.
        Moments().clear();
        SceneObject* cell = Box("Cell", {0, 0, 0}, Vector3(1), true);
        SceneObject* mover = Box("Mover", c.at);
        mover->transform()->SetRotation(Quaternion(glm::radians(c.turn)));
        MakeBody(mover, true);
        Step();
        EXPECT_EQ(CountOf("Cell.Enter(Mover)"), c.touches ? 1 : 0) << c.name;
        Destroy(cell);
        Destroy(mover);
        // Destroyed objects last until the end of the frame; without this step the old boxes would
        // still be there when the next case places its own.
        Step();
    }
}

// The two boxes overlap by 0.8 m for three steps, but neither has a Rigidbody, and a pair without
// a body gives no events.
TEST_F(TriggerTest, StaticCollidersNeverReportToEachOther) {
    Box("Cell", {0, 0, 0}, Vector3(1), true);
    Box("Wall", {0.2f, 0, 0});
    Step(3);
    EXPECT_TRUE(Moments().empty());
}

// One way of ending an overlap. The test compares endedSide with "mover" and takes any other text
// as the trigger. The callback is given the engine because destroying goes through it.
struct EndCase {
    const char* name;
    const char* endedSide;  // "mover" or "trigger"
    std::function<void(Engine&, SceneObject*)> end;
};

class TriggerEndTest : public TriggerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TriggerEndTest, TheOtherSideGetsOneExitAndNoMoreStays) {
    SceneObject* trigger = Box("Cell", {0, 0, 0}, Vector3(1), true);
    SceneObject* mover = Box("Header", {0.5f, 0, 0});
    MakeBody(mover, true);
    Step(3);
    // Without an entry there is no overlap to end, so the test stops here instead of reporting a
    // missing exit. The list is cleared next, which leaves only events from the ending onwards.
    ASSERT_EQ(CountOf("Cell.Enter(Header)"), 1);
    const bool moverEnds = std::string(GetParam().endedSide) == "mover";
    Moments().clear();
    GetParam().end(engine, moverEnds ? mover : trigger);
    Step(3);
    const std::string survivor = moverEnds ? "Cell" : "Header", gone = moverEnds ? "Header" : "Cell";
    // Disabling exits at once; a destroyed object lives (and stays) until the end of the frame.
    EXPECT_EQ(CountOf(survivor + ".Exit(" + gone + ")"), 1) << GetParam().name;
    // Stays are counted from the exit onwards, since a destroyed object may still cause some
    // before it. If the exit is missing, the range is empty and only the check above fails.
    const auto exit = std::find(Moments().begin(), Moments().end(), survivor + ".Exit(" + gone + ")");
    EXPECT_EQ(std::count(exit, Moments().end(), survivor + ".Stay(" + gone + ")"), 0) << GetParam().name;
}

void DisableCollider(Engine&, SceneObject* o) {
    o->GetComponent<BoxCollider>()->SetEnabled(false);
}
void Deactivate(Engine&, SceneObject* o) {
    o->SetActive(false);
}
void DestroyObject(Engine& e, SceneObject* o) {
    e.Destroy(o);
}
// Removes the component alone; the object and its body stay, unlike in DestroyObject.
void DestroyCollider(Engine& e, SceneObject* o) {
    e.Destroy(o->GetComponent<BoxCollider>());
}

INSTANTIATE_TEST_SUITE_P(Ends, TriggerEndTest,
                         ::testing::Values(EndCase{"mover collider disabled", "mover", DisableCollider},
                                           EndCase{"trigger collider disabled", "trigger", DisableCollider},
                                           EndCase{"mover deactivated", "mover", Deactivate},
                                           EndCase{"trigger deactivated", "trigger", Deactivate},
                                           EndCase{"mover destroyed", "mover", DestroyObject},
                                           EndCase{"trigger destroyed", "trigger", DestroyObject},
                                           EndCase{"mover collider destroyed", "mover", DestroyCollider}),
                         [](const ::testing::TestParamInfo<EndCase>& param) {
                             // GoogleTest allows only letters, digits and underscores in the names
                             // of parameterised tests, so the spaces have to go.
                             std::string n = param.param.name;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

// The mover never leaves the cell: switching its collider off gives the one exit, and switching it
// on again counts as a fresh entry, hence two enters.
TEST_F(TriggerTest, ReenablingAColliderInsideATriggerEntersAgain) {
    Box("Cell", {0, 0, 0}, Vector3(1), true);
    SceneObject* mover = Box("Header", {0, 0, 0});
    MakeBody(mover, true);
    Step();
    auto* collider = mover->GetComponent<BoxCollider>();
    collider->SetEnabled(false);
    Step();
    collider->SetEnabled(true);
    Step();
    EXPECT_EQ(CountOf("Cell.Enter(Header)"), 2);
    EXPECT_EQ(CountOf("Cell.Exit(Header)"), 1);
}

TEST_F(TriggerTest, AHandlerThatDisablesTheOtherColliderEndsItsStays) {
    // As the harvester's cells do: react to the first entry and switch something off.
    struct Switcher : Component {
        void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
    };
    SceneObject* cell = Box("Cell", {0, 0, 0}, Vector3(1), true);
    Add<Switcher>(cell);
    SceneObject* mover = Box("Header", {0, 0, 0});
    MakeBody(mover, true);
    Step(3);
    // The header still hears of the entry although its collider is switched off during that same
    // contact, and it gets the matching exit. Neither side sees a stay in the three steps.
    EXPECT_EQ(CountOf("Header.Enter(Cell)"), 1);
    EXPECT_EQ(CountOf("Header.Exit(Cell)"), 1);
    EXPECT_EQ(CountOf("Header.Stay(Cell)"), 0);
    EXPECT_EQ(CountOf("Cell.Stay(Header)"), 0);
}

TEST_F(TriggerTest, IgnoredLayersDoNotTrigger) {
    Layers::Define(8, "Player");
    Layers::Define(9, "Cells");
    Physics::IgnoreLayerCollision(8, 9);
    Box("Cell", {0, 0, 0}, Vector3(1), true)->SetLayer(9);
    SceneObject* mover = Box("Header", {0, 0, 0});
    mover->SetLayer(8);
    MakeBody(mover, true);
    Step(2);
    EXPECT_TRUE(Moments().empty());
    // Only the pair of layers 8 and 9 is ignored. On layer 0 the mover, which has been inside the
    // cell all along, enters at the next step.
    mover->SetLayer(0);
    Step();
    EXPECT_EQ(CountOf("Cell.Enter(Header)"), 1);
}

TEST_F(TriggerTest, AStaticTriggerMovedByCodeIsFoundAtItsNewPlace) {
    // The mission target zone moves to the task's position and changes its radius.
    SceneObject* zone = SceneObject::Create("Zone");
    auto* sphere = &Add<SphereCollider>(zone);
    sphere->isTrigger = true;
    Add<MomentLog>(zone);
    MakeBody(Box("Player", {10, 0, 0}), true);
    Step();
    // The zone is now 3 m from the player's centre and 2.5 m from the near face of its box, still
    // out of reach. A radius of 3 then covers that face, so the entry needs both the new position
    // and the new radius to be taken up.
    zone->transform()->SetPosition({10, 0, 3});
    Step();
    EXPECT_TRUE(Moments().empty());
    sphere->radius = 3;
    Step();
    EXPECT_EQ(CountOf("Zone.Enter(Player)"), 1);
}

}  // namespace
}  // namespace farm::test

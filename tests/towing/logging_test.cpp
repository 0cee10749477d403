// The log chain and the winch in the bundled game scene: a log touching the ground loses the
// level; the winch's pick is refused over the HUD and beyond 50 m.

#include "../game/GameSceneFixture.h"
#include "feedback/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "towing/HauledLog.h"
#include "towing/WinchLogic.h"

namespace farm::test {
namespace {

class LoggingTest : public GameSceneTest {
protected:
    // The level number is set before the game starts, so that the start already finds it.
    void SetUp() override {
        PlayerData::missionLevel = 1;
        StartGame(GameRegime::Missions);
    }
    /// A collision from an object of that name.
    static Collision From(SceneObject& other) {
        // Built by hand, so no physics step is needed. The other object must already have its
        // collider, as it is looked up here.
        Collision c;
        c.collider = other.GetComponent<Collider>();
        c.sceneObject = &other;
        c.contactCount = 1;
        return c;
    }
};

// The two objects are built alike except for their names, so the name Terrain is what makes the
// second touch lose the level. The stone goes first because its check needs a level that is still
// running.
TEST_F(LoggingTest, ALogTouchingTheTerrainLosesTheLevelAndShowsTheLostLogMessage) {
    SceneObject* logObject = SceneObject::Create("Log");
    HauledLog* hauled = logObject->AddComponent<HauledLog>();
    ASSERT_NE(hauled, nullptr);
    SceneObject* stone = SceneObject::Create("Stone");
    stone->AddComponent<BoxCollider>();
    hauled->OnCollisionEnter(From(*stone));
    EXPECT_EQ(gm->levelOutcome(), GameManager::LevelOutcome::Running);
    SceneObject* ground = SceneObject::Create("Terrain");
    ground->AddComponent<BoxCollider>();
    hauled->OnCollisionEnter(From(*ground));
    EXPECT_EQ(gm->levelOutcome(), GameManager::LevelOutcome::Lost);
    EXPECT_TRUE(gm->lostLogMessage->activeSelf());
}

class WinchPickTest : public LoggingTest {
protected:
    // The base set-up runs first, so the winch is created in a level that has already started. The
    // frame stepped afterwards lets the new component run once before a test uses it.
    void SetUp() override {
        LoggingTest::SetUp();
        SceneObject* o = SceneObject::Create("Winch");
        winch = o->AddComponent<WinchLogic>();
        ASSERT_NE(winch, nullptr);
        engine.Step(1.0 / 60);
    }
    /// How far the world is behind a screen point along the camera's ray, or infinity.
    static float WorldDistance(Vector2 screen) {
        const ViewRay ray = Camera::main()->ScreenPointToRay(screen);
        RaycastHit hit;
        // A miss counts as infinitely far, so open sky compares as out of reach without a separate
        // case.
        return Physics::Raycast(ray.origin, ray.direction, hit) ? hit.distance : Physics::kInfinity;
    }
    WinchLogic* winch = nullptr;
};

TEST_F(WinchPickTest, ATapOnTheWorldWithinFiftyMetresHooksTheCable) {
    const Vector2 centre(Screen::width() / 2.0f, Screen::height() / 2.0f);
    // Makes sure the middle of the screen has something in range; otherwise a refused pick would
    // say nothing about the winch.
    ASSERT_LT(WorldDistance(centre), WinchLogic::kPickDistance);
    EXPECT_TRUE(winch->TryPick(centre, 1));
    EXPECT_TRUE(winch->Attached());
}

TEST_F(WinchPickTest, ATapOnTheWorldBeyondFiftyMetresIsRefused) {
    // Up the screen towards the horizon, until the world is farther than 50 m.
    Vector2 far(Screen::width() / 2.0f, Screen::height() / 2.0f);
    while (far.y < Screen::height() && WorldDistance(far) <= WinchLogic::kPickDistance) far.y += 4;
    // The search also ends at the top of the screen. This separates a point found beyond the range
    // from a search that ran out of screen.
    ASSERT_LT(far.y, Screen::height());
    EXPECT_FALSE(winch->TryPick(far, 1));
    EXPECT_FALSE(winch->Attached());
}

TEST_F(WinchPickTest, ATapOnTheHudIsRefusedEvenWithTheWorldInReachBehindIt) {
    EventSystem* ui = EventSystem::current();
    ASSERT_NE(ui, nullptr);
    // A negative x means that no point has been found yet, and both loops stop as soon as it turns
    // positive. A point needs a HUD hit and a world hit in range, so that distance cannot be the
    // reason for the refusal.
    Vector2 onHud(-1, -1);
    for (float y = 20; y < Screen::height() / 2.0f && onHud.x < 0; y += 10)
        for (float x = 20; x < Screen::width() && onHud.x < 0; x += 10)
            if (ui->Raycast({x, y}) && WorldDistance({x, y}) < WinchLogic::kPickDistance) onHud = {x, y};
    ASSERT_GE(onHud.x, 0) << "no HUD element with the world in reach behind it";
    // The touch and the pick share the number 4, and a frame passes with the touch down before the
    // pick is tried.
    InputSystem::Current()->BeginTouch(4, onHud);
    engine.Step(1.0 / 60);
    EXPECT_FALSE(winch->TryPick(onHud, 4));
    EXPECT_FALSE(winch->Attached());
    InputSystem::Current()->EndTouch(4, onHud);
}

TEST_F(WinchPickTest, AnIdleWinchLeavesOtherSoundsAloneAndAPullStopsOnlyItsOwn) {
    AudioSource* effects = AudioManager::instance->source.Get();
    ASSERT_NE(effects, nullptr);
    AudioManager::instance->PlaySound("win");
    engine.StepFrames(3);
    EXPECT_TRUE(effects->isPlaying()) << "an idle winch cuts no effect";

    auto* drag = SceneObject::Create("Drag")->AddComponent<EventTrigger>();
    winch->dragButton = drag;
    // The button is assigned after the winch has already had its first frame, so the test calls
    // this itself before sending pointer events.
    winch->DragButtonLogic();
    const Vector2 centre(Screen::width() / 2.0f, Screen::height() / 2.0f);
    ASSERT_TRUE(winch->TryPick(centre, 1));
    // Silences whatever is left of the win sound; otherwise the next check could pass without the
    // pull playing anything.
    effects->Stop();
    drag->OnPointerEnter(PointerEventData{});
    engine.StepFrames(3);
    EXPECT_TRUE(effects->isPlaying()) << "the pull plays its sound";
    // Entering the button stands for pulling and leaving it for letting go, so the sound must end
    // within the next two frames.
    drag->OnPointerExit(PointerEventData{});
    engine.StepFrames(2);
    EXPECT_FALSE(effects->isPlaying()) << "letting go stops it";
}

}  // namespace
}  // namespace farm::test

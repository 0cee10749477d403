/*
 * Plays the free ride in the full game scene and checks what changes when the player leaves the
 * vehicle, walks and gets back in. The fixture starts the game and finds the switch between
 * driving and walking, then the walker on that switch's person object. Tests change sides through
 * the switch or its bound key, then step frames before reading the camera, the HUD and positions.
 * Walking is driven by a virtual axis, which the tests set back to 0 to stop.
 */
#include "cameras/CarCamManager.h"
#include "game/GameSceneFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Text.h"
#include "session/Session.h"
#include "walking/JoystickDraw.h"
#include "walking/PlayerWalker.h"
#include "walking/WalkingSwitch.h"

namespace farm::test {
namespace {

class WalkingTest : public GameSceneTest {
protected:
    // The lookups sit here and not in a constructor because ASSERT macros need a void function; if
    // one fails, the test body is not run.
    void SetUp() override {
        StartGame(GameRegime::Free);
        walking = FindObjectOfType<WalkingSwitch>();
        ASSERT_NE(walking, nullptr);
        walker = walking->person->GetComponent<PlayerWalker>();
        ASSERT_NE(walker, nullptr);
    }
    Vector3 At() const { return walker->transform()->position(); }
    WalkingSwitch* walking = nullptr;
    PlayerWalker* walker = nullptr;
};

TEST_F(WalkingTest, OutBesideTheVehicleWhichStopsAndBackInItDrives) {
    // Fetched while still driving, so the same controller can be checked both after getting out
    // and after getting in.
    VehicleController* controller = Session::Current()->vehicleController();
    const Vector3 vehicle = gm->playerTransform()->position();
    walking->GetOut();
    Frames(30);
    EXPECT_TRUE(walking->onFoot());
    EXPECT_EQ(gm->person(), walker->transform());
    EXPECT_FALSE(controller->controlEnabled);
    // Height is left out: the walker has to stand between 1.5 and 4 m from where the vehicle was,
    // measured along the ground.
    const float apart = glm::length(Vector3(At().x - vehicle.x, 0, At().z - vehicle.z));
    EXPECT_GT(apart, 1.5f);
    EXPECT_LT(apart, 4.0f);
    EXPECT_EQ(FindObjectOfType<CarCamManager>()->mountName(), "Head");
    EXPECT_FALSE(walking->drivingHud[1]->activeSelf());  // the fuel, the pedals, the horn

    walking->GetIn();
    Frames(1);
    EXPECT_FALSE(walking->onFoot());
    EXPECT_TRUE(controller->controlEnabled);
    EXPECT_EQ(FindObjectOfType<CarCamManager>()->mountName(), "");
    EXPECT_TRUE(walking->drivingHud[1]->activeSelf());
}

// Walked up to the vehicle, the walker is told which key gets in (the key as bound) and that key
// does; walked away, the offer and the button go.
TEST_F(WalkingTest, NearTheVehicleTheHintNamesTheKeyAndTheKeyGetsIn) {
    InputSystem& input = engine.Service<InputSystem>();
    // One frame sees the key down and another sees it released, so the next tap counts as a new
    // press.
    const auto tap = [&](const char* key) {
        input.PressKey(key);
        engine.Step(1.0 / 60);
        input.ReleaseKey(key);
        engine.Step(1.0 / 60);
    };
    Transform* vehicle = gm->playerTransform();
    // The action named "get_out" works both ways: this key leaves the vehicle, and after the
    // rebinding below its new key gets back in.
    tap("e");
    Frames(30);
    ASSERT_TRUE(walking->onFoot());
    const std::optional<MessageEnterToCar> offer = walking->EnterOffer();
    ASSERT_TRUE(offer.has_value());
    EXPECT_EQ(offer->carTransform.Get(), vehicle);
    EXPECT_EQ(offer->character.Get(), walking->person.Get());
    EXPECT_TRUE(walking->getInButton->activeSelf());
    EXPECT_EQ(walking->getInHint->text, "Press E to get in the tractor");

    std::string refusal;
    ASSERT_TRUE(input.bindings.Bind("get_out", "q", refusal)) << refusal;
    // One frame is enough for the hint to pick up the new key.
    Frames(1);
    EXPECT_EQ(walking->getInHint->text, "Press Q to get in the tractor");
    tap("e");
    EXPECT_TRUE(walking->onFoot()) << "the old key does nothing more";
    tap("q");
    EXPECT_FALSE(walking->onFoot());
    EXPECT_EQ(Session::Current()->vehicleTransform(), vehicle);
}

TEST_F(WalkingTest, TheViewGoesBehindTheWalkersBackAndItsLegsSwingAsItWalks) {
    walking->GetOut();
    Frames(2);
    CarCamManager* cams = FindObjectOfType<CarCamManager>();
    walking->ChangeView();
    EXPECT_TRUE(walking->viewFromBehind());
    EXPECT_EQ(cams->mountName(), "BehindView");
    const Vector3 eye = cams->transform()->position();
    // Aims at a point 1 m above the walker's position. A dot product over 0.9 puts it within about
    // 26 degrees of the middle of the view.
    const Vector3 toWalker = At() + math::kUp * 1.0f - eye;
    EXPECT_GT(glm::dot(glm::normalize(toWalker), cams->transform()->forward()), 0.9f) << "the walker in view";

    const Animator* steps = walker->GetComponent<Animator>();
    ASSERT_NE(steps, nullptr);
    EXPECT_FALSE(steps->GetBool(walker->walkParameter));
    // The axis is set again on each of the 20 frames, then put to 0 below so that the walking flag
    // can drop.
    Frames(20, [] { Input::SetVirtualAxis("Vertical", 1); });
    EXPECT_TRUE(steps->GetBool(walker->walkParameter));
    Input::SetVirtualAxis("Vertical", 0);
    Frames(2);
    EXPECT_FALSE(steps->GetBool(walker->walkParameter));

    walking->ChangeView();
    EXPECT_EQ(cams->mountName(), "Head");
    walking->ChangeView();  // behind again: getting in and out starts at the eyes
    walking->GetIn();
    walking->GetOut();
    EXPECT_EQ(cams->mountName(), "Head");
}

TEST_F(WalkingTest, TooFarFromAnyVehicleTheWalkerStaysOnFootAndIsTold) {
    walking->GetOut();
    Frames(2);
    // Moves 60 m at right angles to that row, so no vehicle comes nearer, and 2 m up, with frames
    // afterwards to come down.
    walker->PlaceAt(At() + Vector3(0, 2, -60), 0);  // the farm's vehicles stand in a row along x
    Frames(30);
    EXPECT_FALSE(walking->getInButton->activeSelf());
    EXPECT_FALSE(walking->EnterOffer().has_value());
    // Called directly, past the hidden button, to show that the switch itself refuses and logs the
    // reason.
    walking->GetIn();
    EXPECT_TRUE(walking->onFoot());
    EXPECT_TRUE(log.Contains(WalkingSwitch::kTooFar));
}

TEST_F(WalkingTest, AWallStopsTheWalkerAndFallingOutOfTheWorldPutsItBack) {
    walking->GetOut();
    Frames(30);
    const Vector3 start = At();
    const Vector3 ahead = walker->transform()->forward();
    SceneObject* wall = SceneObject::Create("Wall");
    // Centred 3 m ahead and turned with the walker, so its 20 m width lies across the path. It is
    // 0.5 m thick, which puts the near face at 2.75 m.
    wall->transform()->SetPositionAndRotation(
        start + glm::normalize(Vector3(ahead.x, 0, ahead.z)) * 3.0f + math::kUp * 1.0f,
        walker->transform()->rotation());
    wall->AddComponent<BoxCollider>()->size = {20, 6, 0.5f};
    Frames(180, [] { Input::SetVirtualAxis("Vertical", 1); });
    Input::SetVirtualAxis("Vertical", 0);
    // Measures progress along the starting direction, flattened to the ground, so sliding sideways
    // along the wall adds nothing.
    const float walked = glm::dot(At() - start, glm::normalize(Vector3(ahead.x, 0, ahead.z)));
    EXPECT_GT(walked, 1.5f);  // it walked up to the wall
    EXPECT_LT(walked, 3.0f);  // and no further

    const Vector3 stood = At();
    walker->transform()->SetPosition(stood - math::kUp * 60.0f);
    Frames(2);
    // It walked more than 1.5 m from its start, so being within 1 m of this spot means it came
    // back to where it last stood, not to the start.
    EXPECT_LT(glm::distance(At(), stood), 1.0f);
}

TEST_F(WalkingTest, TheJoystickShowsForAWalkerOnlyAndHidesWhenLetGo) {
    walking->walkingHud->SetActive(true);  // as if it showed while driving
    Frames(1);
    auto* joystick = FindObject("/GameCanvas/WalkingGUI/MoveArea")->GetComponent<JoystickDraw>();
    ASSERT_NE(joystick, nullptr);
    PointerEventData press;
    press.position = {200, 200};
    // The HUD is on, so being in the vehicle is what keeps the joystick hidden. The same press is
    // repeated on foot below and shows it.
    joystick->OnPointerDown(press);
    EXPECT_FALSE(joystick->shown());  // in the vehicle

    walking->GetOut();
    Frames(1);
    joystick->OnPointerDown(press);
    EXPECT_TRUE(joystick->shown());
    joystick->OnPointerUp(press);
    EXPECT_FALSE(joystick->shown());
}

}  // namespace
}  // namespace farm::test

// The fork's offer, the 1 s attach window, the cool-down after a release, the release itself, the
// countdown penalty of truck knocks, and the knocks of the towed car.

#include <gtest/gtest.h>

#include "AddComponent.h"
#include "CaseNames.h"
#include "feedback/Timer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "towing/CarEvacuation.h"
#include "towing/Tow.h"
#include "towing/TowController.h"

namespace farm::test {
namespace {

// Builds a truck with a fork of two tips, an attach button with its label, a countdown and a
// broken car. Contact is simulated by writing carToEvacuate on the tips, so the tests do not
// depend on real collisions between fork and car.
class TowControllerTest : public ::testing::Test {
protected:
    // Also set as the fixed time step, so a stepped frame matches one physics step and a second is
    // 50 frames.
    static constexpr double kFrame = 0.02;

    TowControllerTest() {
        Log::SetConsoleEnabled(false);
        engine.clock().fixedDeltaTime = kFrame;
        SceneObject* truckObject = SceneObject::Create("TowTruck");
        Add<Rigidbody>(truckObject).isKinematic = true;
        vehicle = &Add<VehicleController>(truckObject);
        SceneObject* hand = SceneObject::Create("CarHand", truckObject->transform());
        Add<Rigidbody>(hand).isKinematic = true;
        left = &Add<Tow>(SceneObject::Create("TipLeft", hand->transform()));
        right = &Add<Tow>(SceneObject::Create("TipRight", hand->transform()));
        SceneObject* buttonObject = SceneObject::Create("AttachButton");
        button = &Add<Button>(buttonObject);
        caption = &Add<Text>(SceneObject::Create("Label", buttonObject->transform()));
        SceneObject* timerObject = SceneObject::Create("Countdown");
        timer = &Add<Timer>(timerObject);
        tow = &Add<TowController>(truckObject);
        tow->carHand = hand;
        tow->towTipLeft = left;
        tow->towTipRight = right;
        tow->attachCar = button;
        tow->timer = timer;
        SceneObject* carObject = SceneObject::Create("BrokenUAZ");
        carObject->transform()->SetPosition({0, 0, -8});
        Add<BoxCollider>(carObject);
        Add<Rigidbody>(carObject).isKinematic = true;
        car = &Add<CarEvacuation>(carObject);
        halo = SceneObject::Create("Halo", carObject->transform());
        car->halo = halo;
        // Lets the wired components run one frame before the test body starts.
        Step();
    }
    ~TowControllerTest() override { Log::SetConsoleEnabled(true); }

    void Step(int frames = 1) { engine.StepFrames(frames, kFrame); }
    // Adding 0.5 rounds to the nearest frame count, since a quotient just below a whole number
    // would otherwise lose a frame: 1.1 s gives 55 frames.
    void Seconds(double s) { Step(static_cast<int>(s / kFrame + 0.5)); }
    void BothTipsTouch() { left->carToEvacuate = right->carToEvacuate = car->sceneObject(); }
    // Tow mode goes on first, because a coupling made without it is released again on the
    // following frame. The press only arms the fork; the car is coupled during the step.
    void Attach() {
        vehicle->towMode = true;
        BothTipsTouch();
        tow->ClickedAttach();
        Step();
    }

    Engine engine;
    VehicleController* vehicle = nullptr;
    Tow *left = nullptr, *right = nullptr;
    Button* button = nullptr;
    Text* caption = nullptr;
    Timer* timer = nullptr;
    TowController* tow = nullptr;
    CarEvacuation* car = nullptr;
    SceneObject* halo = nullptr;
};

// The label reads ATTACH in both states, so the button being interactable is what tells the player
// that a car is on offer.
TEST_F(TowControllerTest, OneTipIsNotEnoughToOfferTheCar) {
    left->carToEvacuate = car->sceneObject();
    Step();
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(caption->text, "ATTACH");
    BothTipsTouch();
    Step();
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(caption->text, "ATTACH");
    EXPECT_EQ(tow->joint(), nullptr);  // nothing couples without a press
}

TEST_F(TowControllerTest, APressCouplesTheCarWithItsModelsJointAndTheButtonReadsDetach) {
    std::string coupled;
    // Subscribed before the coupling, so that the event raised during Attach is caught.
    Connection watch = tow->CarCoupled.Add([&](const std::string& n) { coupled = n; });
    Attach();
    ASSERT_NE(tow->joint(), nullptr);
    EXPECT_EQ(tow->car(), car);
    EXPECT_EQ(car->State(), EvacuationState::Coupled);
    EXPECT_FALSE(halo->activeSelf());
    // The car was set up kinematic; coupling makes its body dynamic so that it can be pulled
    // along.
    EXPECT_FALSE(car->body()->isKinematic);
    EXPECT_TRUE(vehicle->coupled);
    EXPECT_FALSE(tow->canAttach());
    EXPECT_EQ(coupled, "BrokenUAZ");
    EXPECT_EQ(tow->joint()->connectedAnchor, Vector3(0, 2.34f, 6.6f));
    left->carToEvacuate = right->carToEvacuate = nullptr;  // the car now hangs behind the tips
    Step();
    // The button stays usable with both tips empty, because while a car is coupled it serves to
    // release it.
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(caption->text, "DETACH");
}

TEST_F(TowControllerTest, ThePressArmsTheForkForOneSecondOnly) {
    vehicle->towMode = true;
    tow->ClickedAttach();
    // 55 frames carry the press past its one-second window. The tips touch the car only
    // afterwards, so the contact must find the fork disarmed.
    Seconds(1.1);
    EXPECT_FALSE(tow->canAttach());
    BothTipsTouch();
    Step();
    EXPECT_EQ(tow->joint(), nullptr);
}

TEST_F(TowControllerTest, SwitchingTowModeOffReleasesTheCarWhichRestsTwoSecondsLater) {
    int decoupled = 0;
    Connection watch = tow->CarDecoupled.Add([&] { ++decoupled; });
    Attach();
    vehicle->ToggleTowMode();  // off
    // Checked before any step: the release event is raised within the toggle call itself, not on
    // the next frame.
    EXPECT_EQ(decoupled, 1);
    Step();
    EXPECT_EQ(tow->joint(), nullptr);
    EXPECT_EQ(tow->car(), nullptr);
    EXPECT_FALSE(vehicle->coupled);
    EXPECT_EQ(car->State(), EvacuationState::Decoupled);
    EXPECT_TRUE(halo->activeSelf());
    // The released car stays dynamic for now and becomes kinematic once the two seconds have
    // passed.
    EXPECT_FALSE(car->body()->isKinematic);
    Seconds(2.1);
    EXPECT_TRUE(car->body()->isKinematic);
}

TEST_F(TowControllerTest, ACouplingMadeWithTowModeOffIsReleasedOnTheNextFrame) {
    BothTipsTouch();
    tow->ClickedAttach();
    // The first step uses the press, as in Attach; the second gives the controller a frame in
    // which to notice that tow mode is off.
    Step();
    Step();
    EXPECT_EQ(tow->joint(), nullptr);
    EXPECT_EQ(car->State(), EvacuationState::Decoupled);
}

TEST_F(TowControllerTest, APressWithinThreeSecondsOfAReleaseCouplesNothingAndExpires) {
    Attach();
    vehicle->towMode = false;
    Step();
    vehicle->towMode = true;
    tow->ClickedAttach();
    // 1.5 s outlasts the one-second press but not the three-second cool-down. The further 2 s
    // bring the total to about 3.5 s, past the cool-down, and still nothing couples although the
    // test never clears the tips: a lapsed press does not come back, and a new one is needed.
    Seconds(1.5);  // the press lapses before the cool-down ends
    EXPECT_EQ(tow->joint(), nullptr);
    EXPECT_FALSE(tow->canAttach());
    Seconds(2);
    EXPECT_EQ(tow->joint(), nullptr);
    tow->ClickedAttach();
    Step();
    EXPECT_NE(tow->joint(), nullptr);
}

// The velocity lies along one axis, so its length equals the given speed. The other object may be
// left null, as the truck's knocks do; the towed car's tests pass one because its name matters.
Collision Knock(float speed, SceneObject* other = nullptr) {
    Collision c;
    c.contactCount = 1;
    c.contacts.resize(1);
    c.relativeVelocity = {0, 0, speed};
    c.sceneObject = other;
    return c;
}

struct Penalty {
    float before;
    float firstKnockAfter;  // seconds after the start
    // Counted from the first knock, not from the start.
    float secondKnockAfter;
    // The seconds expected to remain after both knocks.
    float left;
};

class TowPenaltyTest : public TowControllerTest, public ::testing::WithParamInterface<Penalty> {};

TEST_P(TowPenaltyTest, TruckKnocksCostThirtySecondsOfARunningCountdownAtMostOnceInFive) {
    timer->timerActive = true;
    timer->residualTime = GetParam().before;
    // Must not start the five-second pause either. If it did, the knock at 0.1 s would be
    // swallowed and the first row would end at 100 instead of 70.
    tow->OnCollisionEnter(Knock(6.9f));  // too soft to count
    Seconds(GetParam().firstKnockAfter);
    // Set again right before the first knock that counts, so the expected figures start from a
    // known value whatever happened during the wait.
    timer->residualTime = GetParam().before;
    tow->OnCollisionEnter(Knock(7));
    Seconds(GetParam().secondKnockAfter);
    tow->OnCollisionEnter(Knock(12));
    EXPECT_FLOAT_EQ(timer->residualTime, GetParam().left);
}

// A second knock after 4 s is free, so 100 - 30 = 70; after 5.2 s it costs again, so 100 - 60 =
// 40. With 20 s left the penalty stops at 0 instead of going negative. The figures hold penalties
// alone, with nothing taken off for the seconds stepped between knocks.
INSTANTIATE_TEST_SUITE_P(Knocks, TowPenaltyTest,
                         ::testing::Values(Penalty{100, 0.1f, 4, 70}, Penalty{100, 0.1f, 5.2f, 40},
                                           Penalty{20, 0.1f, 4, 0}));

TEST_F(TowControllerTest, KnocksCostNothingWithoutARunningCountdown) {
    timer->timerActive = false;
    timer->residualTime = 50;
    tow->OnCollisionEnter(Knock(20));
    EXPECT_FLOAT_EQ(timer->residualTime, 50);
}

TEST_F(TowControllerTest, TheTowedCarReportsHardKnocksButNotLogsNorWhileBlocked) {
    int knocks = 0;
    Connection watch = car->CollisionHappened.Add([&] { ++knocks; });
    SceneObject* wall = SceneObject::Create("Wall");
    SceneObject* log = SceneObject::Create("Log3");
    car->OnCollisionEnter(Knock(5.9f, wall));
    // Hard enough to count, as the same speed against the wall shows below; the object's name,
    // Log3, is what exempts it.
    car->OnCollisionEnter(Knock(6, log));
    EXPECT_EQ(knocks, 0);
    car->OnCollisionEnter(Knock(6, wall));
    EXPECT_EQ(knocks, 1);
    // Starts the blocked period by hand. The 9 right after it is ignored, and the same knock
    // counts again 5.1 s later.
    car->DamageBlocker();
    car->OnCollisionEnter(Knock(9, wall));
    EXPECT_EQ(knocks, 1);
    Seconds(5.1);
    car->OnCollisionEnter(Knock(9, wall));
    EXPECT_EQ(knocks, 2);
}

}  // namespace
}  // namespace farm::test

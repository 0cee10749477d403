/*
 * Checks how fuel, wear and rescue work in the running game scene, through the player's data, the
 * vehicle's controller and the texts on screen. FuelTest starts a free game and lets it settle; a
 * test then sets fuel or durability, or moves the vehicle, and reads the outcome from the popup
 * label, the engine and the position. Effects of a changed value are often checked with no frame
 * stepped in between, while reminders, engine start and falls need time to pass. RescueTest runs
 * one test body over a table of vehicle states.
 */
#include "CaseNames.h"
#include "GameSceneFixture.h"
#include "feedback/PopupInfo.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/terrain/Terrain.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "session/Session.h"
#include "world/MonoPull.h"

namespace farm::test {
namespace {

class FuelTest : public GameSceneTest {
protected:
    void SetUp() override {
        StartGame(GameRegime::Free);
        engine.StepSeconds(1.2);  // settled, game time running
        controller = gm->playerTransform()->sceneObject()->GetComponent<VehicleController>();
        label = gm->popupInfo.Get();
        ASSERT_NE(label, nullptr);
    }
    // Scales by the current maximum, so a test that changes MaxFuel sets the fuel directly
    // instead.
    void SetFuelRatio(float ratio) { PlayerData::SetFuel(ratio * PlayerData::MaxFuel); }
    int Shown(const std::string& message) const { return log.Count(message); }
    // Both halves are needed, since a hidden label may still hold the text of its last message.
    bool LabelSays(const std::string& message) const {
        return label->sceneObject()->activeSelf() && label->label->text == message;
    }

    VehicleController* controller = nullptr;
    PopupInfo* label = nullptr;
};

// Driven into the pond, the vehicle is set on the shore at rest, facing away from the water, and
// the player reads why.
TEST_F(FuelTest, DrivingIntoThePondPullsTheVehicleOutAndSaysSo) {
    const Vector3 pond(-125, 0, 65);
    Transform* car = gm->playerTransform();
    const Terrain* terrain = Terrain::activeTerrain();
    // SampleHeight counts from the terrain's own base, so the terrain's y is added to get a world
    // height.
    auto ground = [&](Vector3 p) { return terrain->GetPosition().y + terrain->SampleHeight(p); };
    // Starts 36 units to the +x side of the pond and faces -x, so full throttle alone leads into
    // the water.
    Vector3 start = pond + Vector3(36, 0, 0);
    start.y = ground(start) + 1;
    car->SetPositionAndRotation(start, math::LookRotation(Vector3(-1, 0, 0)));
    car->sceneObject()->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    controller->SetInputOverride(1, 0, false);
    // Gives the drive at most 15 seconds, 900 frames, and stops at the frame the message appears,
    // so the throttle can be released straight after the rescue.
    for (int frame = 0; frame < 60 * 15 && !LabelSays("Pulled out of the water"); ++frame)
        engine.Step(1.0 / 60);
    ASSERT_TRUE(LabelSays("Pulled out of the water"));
    controller->SetInputOverride(0, 0, false);
    engine.StepSeconds(2);  // it lands and stays, on a bank too
    const Vector3 at = car->position();
    EXPECT_GT(ground(at), -1.2f + 0.3f) << "on dry ground";
    EXPECT_LT(std::abs(controller->speed()), 1.0f);
    // Height is dropped from the direction away from the pond. Both vectors have length 1, so 0.7
    // allows the vehicle to point about 45 degrees off that line.
    EXPECT_GT(glm::dot(glm::normalize(Vector3(at.x - pond.x, 0, at.z - pond.z)), car->forward()), 0.7f)
        << "facing away from the water";
}

// Whatever falls under the map, the rescue that follows says what happened: here the vehicle
// itself, let go under the ground, comes back at a rescue point.
TEST_F(FuelTest, FallingOffTheMapBringsTheVehicleBackAndSaysSo) {
    Transform* car = gm->playerTransform();
    car->SetPositionAndRotation({0, -24, 0}, math::Identity());
    for (int frame = 0; frame < 60 * 3 && !LabelSays("Fell off the map: brought back to a rescue point");
         ++frame)
        engine.Step(1.0 / 60);
    ASSERT_TRUE(LabelSays("Fell off the map: brought back to a rescue point"));
    float nearest = 1e9f;
    for (const Ref<Transform>& point : gm->resPoints)
        nearest = std::min(nearest, glm::distance(point->position(), car->position()));
    EXPECT_LT(nearest, 1.0f) << "at a rescue point";
}

// Three stretches of five seconds: standing with the engine on, driving, and engine off. The
// throttle override stays at 1 through the last, so it is the stopped engine and not a missing
// input that keeps the fuel level.
TEST_F(FuelTest, NothingIsUsedStandingOrWithTheEngineOff) {
    const float fuel = PlayerData::Fuel();
    engine.StepSeconds(5);
    EXPECT_FLOAT_EQ(PlayerData::Fuel(), fuel);
    controller->SetInputOverride(1, 0, false);
    engine.StepSeconds(5);
    EXPECT_LT(PlayerData::Fuel(), fuel);
    EXPECT_LT(PlayerData::Durability(), 100.0f);
    controller->StartStopEngine();
    const float afterStop = PlayerData::Fuel();
    engine.StepSeconds(5);
    EXPECT_FLOAT_EQ(PlayerData::Fuel(), afterStop);
}

// Counted from the first drop, the reminder is absent at 2.9 s and present at 3.1 s. The drop at
// 8.1 s brings none by 18.1 s, and the one at 46.1 s, past the 43, brings the next within 3.1 s.
TEST_F(FuelTest, TheRefuelReminderComesThreeSecondsLateAndAtMostOnceIn43) {
    SetFuelRatio(0.79f);
    engine.StepSeconds(2.9);
    EXPECT_FALSE(LabelSays("You need to refill your vehicle"));
    engine.StepSeconds(0.2);
    EXPECT_TRUE(LabelSays("You need to refill your vehicle"));
    engine.StepSeconds(5);
    SetFuelRatio(0.78f);  // still below, changing: no second reminder yet
    engine.StepSeconds(10);
    EXPECT_FALSE(LabelSays("You need to refill your vehicle"));
    engine.StepSeconds(28);  // 43 s after the first drop the blocker is clear
    SetFuelRatio(0.77f);
    engine.StepSeconds(3.1);
    EXPECT_TRUE(LabelSays("You need to refill your vehicle"));
}

TEST_F(FuelTest, AnEmptyTankStopsTheEngineOnceAndRefuellingStartsItAgain) {
    SetFuelRatio(0.0199f);
    EXPECT_FALSE(controller->IsEngineRunning());
    EXPECT_TRUE(LabelSays("YOU OUT OF FUEL\n CALL RESCUE"));
    // Hidden by hand so that a second message would show up as the label becoming active again.
    label->sceneObject()->SetActive(false);
    SetFuelRatio(0.0198f);
    EXPECT_FALSE(label->sceneObject()->activeSelf());  // the engine is off already: nothing more
    // Refuelling begins a start, not a running engine: it runs once engineStartSeconds have
    // passed, with 0.1 s to spare here.
    SetFuelRatio(0.5f);
    EXPECT_TRUE(controller->isEngineStarting());
    engine.StepSeconds(controller->engineStartSeconds + 0.1);
    EXPECT_TRUE(controller->IsEngineRunning());
}

TEST_F(FuelTest, ABrokenVehicleStopsAndShowsTheBrokenMessage) {
    PlayerData::SetDurability(0.07f * PlayerData::MaxDurability);
    EXPECT_FALSE(controller->IsEngineRunning());
    EXPECT_TRUE(LabelSays("YOU BROKE\n CALL RESCUE"));
}

// The two fuel values together rule out other roundings: halves upward would show 43% for 42.5,
// and cutting off the fraction would show 43% for 43.5.
TEST_F(FuelTest, TheDisplaysRoundHalvesToEven) {
    PlayerData::SetFuel(0.425f * PlayerData::MaxFuel);
    EXPECT_EQ(gm->fuelText->text, "42%");
    PlayerData::SetFuel(0.435f * PlayerData::MaxFuel);
    EXPECT_EQ(gm->fuelText->text, "44%");
    PlayerData::SetDurability(0.5f * PlayerData::MaxDurability);
    EXPECT_EQ(gm->breakingText->text, "50%");
}

// With a maximum of zero there is no ratio to take. Fuel of 0 and durability of 40 both read as
// full, and the empty tank does not stop the engine.
TEST_F(FuelTest, WithoutAMaximumTheDisplaysShowAFullVehicle) {
    PlayerData::MaxFuel = 0;
    PlayerData::MaxDurability = 0;
    PlayerData::SetFuel(0);
    PlayerData::SetDurability(40);
    EXPECT_EQ(gm->fuelText->text, "100%");
    EXPECT_EQ(gm->breakingText->text, "100%");
    EXPECT_TRUE(controller->IsEngineRunning());
}

TEST_F(FuelTest, APopupWithoutAVehicleTakesNothingFromThePool) {
    auto handedOut = [&] {
        int n = 0;
        for (const PullNode& node : *gm->pull->Nodes("Popup")) n += node.active;
        return n;
    };
    // The counting lambda dereferences this list, so the check has to come before its first call.
    ASSERT_NE(gm->pull->Nodes("Popup"), nullptr);
    const int before = handedOut();
    GameManager::session()->SetDriven(nullptr);
    gm->Popup("+10");
    EXPECT_EQ(handedOut(), before);
}

// Uses the plain scene fixture because the folder must be in place before the game starts, and
// FuelTest would already have started it. A directory under the temporary file's name keeps a file
// from being opened there.
TEST_F(GameSceneTest, ASaveThatFailsIsToldOnScreenOnce) {
    std::filesystem::create_directories(dir / "playerDatav0_2.dat.tmp");  // no save can be written
    StartGame(GameRegime::Free);
    PopupInfo* label = gm->popupInfo.Get();
    ASSERT_NE(label, nullptr);
    gm->GiveReward();          // a save point
    PlayerData::FlushSaves();  // the disk has answered
    EXPECT_TRUE(label->sceneObject()->activeSelf());
    EXPECT_EQ(label->label->text, GameManager::kSaveFailedMessage);
    // Replaces the failure text, so a second announcement would overwrite "other" and be noticed.
    label->ShowTimeIndependent("other");
    gm->GiveReward();
    PlayerData::FlushSaves();
    EXPECT_EQ(label->label->text, "other");
}

// The rescue window's buttons sit apart; without the gold the call button is off and says why.
TEST_F(GameSceneTest, TheRescueWindowSaysWhyItCannotCall) {
    StartGame(GameRegime::Free);
    SceneObject* canvas = FindObject("GameCanvas");
    ASSERT_NE(canvas, nullptr);
    Transform* windowAt = canvas->transform()->Find("RescueWindow");
    ASSERT_NE(windowAt, nullptr);
    SceneObject* window = windowAt->sceneObject();
    auto rectOf = [&](const char* child) {
        return window->transform()->Find(child)->sceneObject()->GetComponent<RectTransform>()->screenRect();
    };
    // The limit is strict: 200 gold still leaves the button off, and 201 turns it on.
    for (int gold : {150, 200, 201}) {
        SCOPED_TRACE(gold);
        PlayerData::SetGold(gold);
        // The gold is set first and the window closed after each round, so every amount is met by
        // a fresh opening.
        window->SetActive(true);
        const UiRect call = rectOf("CallButton"), close = rectOf("CloseButton");
        EXPECT_LT(call.max().x, close.min().x);
        Text* reason = window->transform()->Find("Reason")->sceneObject()->GetComponent<Text>();
        EXPECT_EQ(
            window->transform()->Find("CallButton")->sceneObject()->GetComponent<Button>()->interactable(),
            gold > 200);
        EXPECT_EQ(reason->sceneObject()->activeSelf(), gold <= 200);
        EXPECT_EQ(reason->text, "You need more than 200 gold to call a rescue");
        window->SetActive(false);
    }
}

struct RescueCase {
    const char* name;
    float fuel, durability;
    int expectedPoint;  // -1: the nearest
};

class RescueTest : public FuelTest, public ::testing::WithParamInterface<RescueCase> {};

// Low fuel is judged before low durability: with both at 0.05 the vehicle goes to point 1, and
// with only durability low to point 0. With neither low it goes to the nearest.
TEST_P(RescueTest, GoesToThePointThatSuitsTheVehicle) {
    const RescueCase& c = GetParam();
    // Taken before the rescue moves the vehicle, since afterwards the closest point would be
    // measured from the new place.
    Transform* nearest = gm->GetClosestResetPoint();
    ASSERT_NE(nearest, nullptr);
    PlayerData::SetFuel(c.fuel * PlayerData::MaxFuel);
    PlayerData::SetDurability(c.durability * PlayerData::MaxDurability);
    gm->RescueButton();
    Transform* expected = c.expectedPoint < 0 ? nearest : gm->resPoints[size_t(c.expectedPoint)].Get();
    EXPECT_TRUE(math::NearlyEqual(gm->playerTransform()->position(), expected->position()));
    auto* body = gm->playerTransform()->sceneObject()->GetComponent<Rigidbody>();
    // The body is held kinematic right after the move, so physics cannot push it off the point,
    // and is released again within 0.6 s.
    EXPECT_TRUE(body->isKinematic);
    engine.StepSeconds(0.6);
    EXPECT_FALSE(body->isKinematic);
}

// The case names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Points, RescueTest,
                         ::testing::Values(RescueCase{"ShortOfFuelEvenWhenBroken", 0.05f, 0.05f, 1},
                                           RescueCase{"Broken", 0.5f, 0.05f, 0},
                                           RescueCase{"BothFine", 0.5f, 0.5f, -1}),
                         [](const auto& param) { return std::string(param.param.name); });

// The record is read before the live fuel is set to 12. Changing vehicle and coming back must
// bring that recorded amount, not the 12. The game is taken to start with the Traktor, the vehicle
// switched back to.
TEST_F(FuelTest, SwitchingBackRestoresTheRecordsFuel) {
    const float recorded = gm->currentPlayerCarInfo()->tankVolume;
    PlayerData::SetFuel(12);
    gm->ChooseNextCar();
    gm->ChooseCar(CarType::Traktor);
    EXPECT_FLOAT_EQ(PlayerData::Fuel(), recorded);
}

// The crate is what falls, while the player's vehicle stands elsewhere. The crate needs both a
// collider to touch the volume and a Rigidbody to fall.
TEST_F(FuelTest, AnythingFallingIntoAResetVolumeRescuesThePlayer) {
    gm->playerTransform()->SetPosition({200, 5, 200});
    engine.StepSeconds(0.1);
    SceneObject* crate = SceneObject::Create("crate");
    crate->transform()->SetPosition({50, -20, 50});
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<Rigidbody>();
    engine.StepSeconds(2);
    // The distance is to the point closest to the vehicle's new place. Two units leave room for it
    // to settle in the time stepped after the rescue.
    EXPECT_LT(glm::length(gm->playerTransform()->position() - gm->GetClosestResetPoint()->position()), 2.0f);
}

}  // namespace
}  // namespace farm::test

// The tow levels in the bundled game scene: the tow truck takes over, a car is backed onto and
// attached through the HUD, the damage allowance, and the truck's gear lever.

#include "../game/MissionLevelFixture.h"
#include "feedback/Timer.h"
#include "platform/core/Find.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "tasks/TaskController.h"
#include "towing/CarEvacuation.h"
#include "towing/DamageController.h"
#include "towing/TowController.h"
#include "towing/TowGear.h"

namespace farm::test {
namespace {

constexpr const char* kTowLevel = "Broken UAZ";  // with its damage allowance
constexpr const char* kOtherTowLevel = "Heavy KRAZ";

class TowLevelTest : public MissionLevelTest {
protected:
    // Starts the named level in the missions regime and fills truck and tow for the test. The
    // level number has to be in PlayerData before StartGame. The frame stepped at the end lets the
    // scene run once before a test looks at it.
    void Play(const char* levelName) {
        const int level = LevelNamed(levelName);
        PlayerData::missionLevel = level;
        StartGame(GameRegime::Missions);
        truck = FindObject("PlayerTowTruck");
        ASSERT_NE(truck, nullptr);
        if (!truck) std::abort();
        tow = truck->GetComponent<TowController>();
        ASSERT_NE(tow, nullptr);
        engine.Step(1.0 / 60);
    }
    // Gives null both when the path finds no object and when the object has no Button, so one
    // ASSERT_NE in the caller covers either.
    Button* HudButton(const char* path) const {
        SceneObject* o = FindObject(path);
        return o ? o->GetComponent<Button>() : nullptr;
    }

    SceneObject* truck = nullptr;
    TowController* tow = nullptr;
};

TEST_F(TowLevelTest, TheTowTruckIsDrivenAndTheCarWaitsWithItsHalo) {
    Play(kTowLevel);
    EXPECT_EQ(gm->playerTransform(), truck->transform());
    EXPECT_FALSE(Car(CarType::MilkTruck)->sceneObject()->activeSelf());
    CarEvacuation* car = FindObject("BrokenUAZ")->GetComponent<CarEvacuation>();
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->halo->activeSelf());
    EXPECT_EQ(car->State(), EvacuationState::Decoupled);
}

// Goes through the whole coupling with the player's controls: reverse until the HUD allows an
// attach, stand for a second with space held, press the tow mode button, attach, then let the fork
// lift for three seconds.
TEST_F(TowLevelTest, BackingUnderTheCarAndPressingAttachCouplesItAndTheForkLiftsIt) {
    Play(kTowLevel);
    InputSystem* input = InputSystem::Current();
    input->SetDeviceAxis("Vertical", -0.6f);  // reverse towards the car
    Button* attach = HudButton("/TowCanvas/AttachButton");
    ASSERT_NE(attach, nullptr);
    // At most 600 frames, 10 s of play. The loop ends either way, so the ASSERT on the button
    // below is what tells a reached car from a time-out.
    for (int i = 0; i < 60 * 10 && !attach->interactable(); ++i) engine.Step(1.0 / 60);
    input->SetDeviceAxis("Vertical", 0);
    input->PressKey("space");
    ASSERT_TRUE(attach->interactable()) << "the fork never reached the car";
    for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);
    input->ReleaseKey("space");
    HudButton("/TowCanvas/TowModeButton")->Press();
    attach->Press();
    engine.Step(1.0 / 60);
    ASSERT_NE(tow->joint(), nullptr);
    CarEvacuation* car = FindObject("BrokenUAZ")->GetComponent<CarEvacuation>();
    EXPECT_EQ(tow->car(), car);
    // Taken one frame after the attach, when the lift has hardly begun, so the 0.2 m asked for
    // below measures the rise that follows.
    const float bumperBefore = car->hookPos->position().y;
    for (int i = 0; i < 60 * 3; ++i) engine.Step(1.0 / 60);
    EXPECT_TRUE(tow->joint()->connected());
    EXPECT_GT(car->hookPos->position().y, bumperBefore + 0.2f);  // the front is off the ground
    EXPECT_LT(glm::distance(tow->joint()->worldAnchor(), car->hookPos->position()), 0.3f);
    const Text* task = FindObject("/GameCanvas/TaskPanel")->GetComponentInChildren<Text>(true);
    // rfind with a start of 0 can match just at the beginning, so this checks the prefix and
    // leaves the rest of the task text free.
    EXPECT_EQ(task->text.rfind("The UAZ is on the fork.", 0), 0u)
        << "the task text names the tow next: " << task->text;
}

TEST_F(TowLevelTest, TheThirdHardKnockOfTheTowedCarLosesTheLevel) {
    Play(kTowLevel);
    DamageController* damage = FindObjectOfType<DamageController>();
    ASSERT_NE(damage, nullptr);
    EXPECT_TRUE(damage->damageActive);
    EXPECT_TRUE(damage->damageObj->activeSelf());
    EXPECT_EQ(damage->damageText->text, "3/3");
    CarEvacuation* car = damage->carEv();
    ASSERT_NE(car, nullptr);
    // The event is invoked directly, past OnCollisionEnter, so knocks in the same frame each
    // count: 3/3 becomes 1/3 after two, then 0/3 with the third, and the level is lost.
    car->CollisionHappened.Invoke();
    car->CollisionHappened.Invoke();
    EXPECT_EQ(damage->damageText->text, "1/3");
    EXPECT_EQ(gm->levelOutcome(), GameManager::LevelOutcome::Running);
    car->CollisionHappened.Invoke();
    EXPECT_EQ(damage->damageText->text, "0/3");
    EXPECT_EQ(gm->levelOutcome(), GameManager::LevelOutcome::Lost);
}

TEST_F(TowLevelTest, OneCrashRattlingTheCarSeveralTimesCostsOneKnock) {
    Play(kTowLevel);
    DamageController* damage = FindObjectOfType<DamageController>();
    CarEvacuation* car = damage->carEv();
    ASSERT_NE(car, nullptr);
    SceneObject* wall = SceneObject::Create("Wall");
    Collision knock;
    knock.contactCount = 1;
    knock.contacts.resize(1);
    knock.relativeVelocity = {0, 0, 9};
    knock.sceneObject = wall;
    // Knocks at frames 0, 20 and 40, a third of a second apart. The first costs one and the two
    // after it nothing, hence 2/3.
    for (int bounce = 0; bounce < 3; ++bounce) {
        car->OnCollisionEnter(knock);
        for (int i = 0; i < 20; ++i) engine.Step(1.0 / 60);
    }
    EXPECT_EQ(damage->damageText->text, "2/3");
    // With the 20 frames after the last bounce this leaves about 6.3 s of quiet, after which a
    // knock is counted anew.
    for (int i = 0; i < 60 * 6; ++i) engine.Step(1.0 / 60);
    car->OnCollisionEnter(knock);
    EXPECT_EQ(damage->damageText->text, "1/3") << "a later crash costs another";
    EXPECT_EQ(gm->levelOutcome(), GameManager::LevelOutcome::Running);
}

TEST_F(TowLevelTest, OutsideItsLevelsTheDamageDisplayStaysHiddenAndKnocksCostNothing) {
    Play(kOtherTowLevel);
    DamageController* damage = FindObjectOfType<DamageController>();
    ASSERT_NE(damage, nullptr);
    EXPECT_FALSE(damage->damageActive);
    EXPECT_FALSE(damage->damageObj->activeSelf());
    // Four knocks, one more than the allowance of 3 on the other level, so a count kept in hiding
    // would show as a lost level.
    if (CarEvacuation* car = damage->carEv())
        for (int i = 0; i < 4; ++i) car->CollisionHappened.Invoke();
    EXPECT_EQ(gm->levelOutcome(), GameManager::LevelOutcome::Running);
}

TEST_F(TowLevelTest, TheGearButtonFlipsTheLeverToReverseAndBackButNotAboveFirstGear) {
    Play(kTowLevel);
    Scrollbar* lever = FindObject("/TowCanvas/GearLever")->GetComponent<Scrollbar>();
    Button* gear = HudButton("/TowCanvas/GearButton");
    VehicleController* vehicle = truck->GetComponent<VehicleController>();
    ASSERT_NE(lever, nullptr);
    ASSERT_NE(gear, nullptr);
    EXPECT_EQ(lever->value(), 0);  // the set-up leaves it forward
    EXPECT_TRUE(vehicle->automaticGear);
    gear->Press();
    EXPECT_EQ(lever->value(), 1);
    EXPECT_TRUE(vehicle->reverse);
    EXPECT_FALSE(vehicle->automaticGear);
    EXPECT_EQ(vehicle->currentGear, 1);
    gear->Press();
    EXPECT_EQ(lever->value(), 0);
    EXPECT_FALSE(vehicle->reverse);
    EXPECT_TRUE(vehicle->automaticGear);
    // With the gear set to second by hand, the same press that flipped the lever before now leaves
    // it at 0 and reverse off.
    vehicle->currentGear = 2;
    gear->Press();
    EXPECT_EQ(lever->value(), 0);
    EXPECT_FALSE(vehicle->reverse);
}

// 0.5 and 2.5 are the telling values: rounding halves away from zero would give 1 and 3, while
// halves to even give 0 and 2. 1.5 gives 2 under both.
TEST(TowGearLever, RoundsToTheNearestWholeNumberWithHalvesToEven) {
    struct Case {
        float value;
        int position;
    };
    for (const Case c : {Case{0, 0}, Case{0.49f, 0}, Case{0.5f, 0}, Case{0.51f, 1}, Case{1, 1}, Case{1.5f, 2},
                         Case{2.5f, 2}})
        EXPECT_EQ(TowGear::LeverPosition(c.value), c.position) << c.value;
}

}  // namespace
}  // namespace farm::test

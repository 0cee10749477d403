// The driven vehicle's engine and tyres in the bundled game scene, heard through their sources.

#include "../game/GameSceneFixture.h"
#include "platform/audio/AudioSource.h"
#include "session/Session.h"
#include "sound/EngineSound.h"

namespace farm::test {
namespace {

// The pointers belong to the vehicle driven at the start and are not renewed when the player
// changes vehicles, so a test can still listen to the one left behind.
class EngineSoundTest : public GameSceneTest {
protected:
    void SetUp() override {
        StartGame(GameRegime::Free);
        controller = gm->playerCar()->GetComponent<VehicleController>();
        sound = gm->playerCar()->GetComponent<EngineSound>();
        ASSERT_NE(sound, nullptr);
        engineLoop = sound->engineSource.Get();
        tyreLoop = sound->tyreSource.Get();
        ASSERT_NE(engineLoop, nullptr);
        ASSERT_NE(tyreLoop, nullptr);
        engine.StepSeconds(1.5);  // settled on its wheels, idling
    }
    void TearDown() override {
        // A failed ASSERT in SetUp skips the test body but not TearDown, hence the null check. The
        // override is cleared before the base class's TearDown runs.
        if (controller) controller->ClearInputOverride();
        GameSceneTest::TearDown();
    }
    VehicleController* controller = nullptr;
    EngineSound* sound = nullptr;
    AudioSource* engineLoop = nullptr;
    AudioSource* tyreLoop = nullptr;
};

TEST_F(EngineSoundTest, PitchRisesWithSpeedAndLoudnessWithLoad) {
    ASSERT_NE(engineLoop->playingClip(), nullptr) << "a running engine idles aloud";
    // Copies, since the source's own pitch and volume change as the engine steps.
    const float idlePitch = engineLoop->pitch, idleVolume = engineLoop->volume;
    EXPECT_NEAR(idlePitch, sound->idlePitch, 0.05f);

    // Full throttle with the brake off. The override holds until it is replaced, so the vehicle
    // keeps pulling through the half second after it reaches 25.
    controller->SetInputOverride(1, 0, false);
    while (controller->speed() < 25) engine.Step(1.0 / 60);
    engine.StepSeconds(0.5);
    const float pullingPitch = engineLoop->pitch, pullingVolume = engineLoop->volume;
    EXPECT_GT(pullingPitch, idlePitch * 1.4f);
    EXPECT_GT(pullingVolume, idleVolume * 1.5f);

    // Off the throttle at the same speed the load goes and the engine quietens, still revving.
    controller->SetInputOverride(0, 0, false);
    engine.StepSeconds(0.5);
    // Volume follows load and pitch follows speed, so letting go of the throttle lowers the first
    // by at least a fifth while the second stays above 1.2 times idle.
    EXPECT_LT(engineLoop->volume, pullingVolume * 0.8f);
    EXPECT_GT(engineLoop->pitch, idlePitch * 1.2f);
    EXPECT_EQ(tyreLoop->playingClip(), nullptr) << "rolling on makes no screech";
}

TEST_F(EngineSoundTest, TyresScreechUnderAHardBrakeAtSpeedOnly) {
    controller->SetInputOverride(1, 0, false);
    while (controller->speed() < 25) engine.Step(1.0 / 60);
    // The brake goes on at a speed of 25, and 0.3 seconds later the vehicle must still be moving
    // fast enough to screech.
    controller->SetInputOverride(0, 0, true);
    engine.StepSeconds(0.3);
    ASSERT_NE(tyreLoop->playingClip(), nullptr);
    EXPECT_GT(tyreLoop->volume, 0.3f);
    // At most 600 frames, ten seconds, to come to rest. The brake stays on throughout, so the
    // silence checked below comes from standing still and not from releasing it.
    for (int frame = 0; frame < 600 && controller->speed() > 0.5f; ++frame) engine.Step(1.0 / 60);
    engine.StepSeconds(0.5);
    EXPECT_EQ(tyreLoop->playingClip(), nullptr) << "standing on the brake at rest is silent";
}

TEST_F(EngineSoundTest, TyresChurnInMudAndNotOnGrass) {
    controller->SetInputOverride(1, 0, false);
    while (controller->speed() < 20) engine.Step(1.0 / 60);
    EXPECT_EQ(tyreLoop->playingClip(), nullptr) << "on grass";
    // Sets the session's flag directly instead of driving into mud. The throttle stays at full, so
    // the ground is the one thing the test changes.
    Session::Current()->inDirt = true;
    engine.StepSeconds(0.5);
    ASSERT_NE(tyreLoop->playingClip(), nullptr) << "in mud";
    EXPECT_LT(tyreLoop->pitch, 0.8f) << "a low churn, not the brakes' screech";
    Session::Current()->inDirt = false;
    engine.StepSeconds(1.5);
    EXPECT_EQ(tyreLoop->playingClip(), nullptr) << "back on grass";
}

TEST_F(EngineSoundTest, OnlyTheDrivenVehicleSoundsAndAStoppedGameIsSilent) {
    // Changes what playerCar() returns, while engineLoop still belongs to the first vehicle.
    gm->ChooseNextCar();
    engine.StepSeconds(0.5);
    EXPECT_EQ(engineLoop->playingClip(), nullptr) << "the vehicle left behind falls silent";
    auto* next = gm->playerCar()->GetComponent<EngineSound>();
    ASSERT_NE(next, sound);
    ASSERT_NE(next->engineSource.Get(), nullptr);
    EXPECT_NE(next->engineSource->playingClip(), nullptr);
    EXPECT_NE(next->engineSource->clip, engineLoop->clip) << "each kind of vehicle has its own engine";

    Time::SetTimeScale(0);  // a window stops the game
    engine.StepSeconds(0.5);
    EXPECT_EQ(next->engineSource->playingClip(), nullptr);
    // The time scale is shared by the whole process, so it is put back for the tests that follow.
    // The check above is an EXPECT, so this line is reached even when it fails.
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace farm::test

/*
 * Drives the tractor at upgrade levels 1, 6 and 11 and checks that the difference can be measured
 * on the road. Each run starts a new game, writes one level into the tractor's record, applies it
 * and returns a single number, which the parameterized test compares between levels. A separate
 * test reads the torque and steering limits directly, without driving.
 */
#include "CaseNames.h"
#include "GameSceneFixture.h"

namespace farm::test {
namespace {

// What one run of the tractor shows of its upgrades.
enum class Measure { Distance, StoppingDistance, Turn };

struct UpgradeCase {
    const char* name;
    Measure measure;
    // Points at the one level field of the record that the case raises, so a single Run serves all
    // three upgrades.
    int PlayerCar::*level;
};

class UpgradeDriveTest : public GameSceneTest, public ::testing::WithParamInterface<UpgradeCase> {
protected:
    /// Plays one run of the driven tractor with its record at `level` and returns the measure.
    float Run(const UpgradeCase& c, int level) {
        // Run is called three times within one test, so the state left by the previous run is
        // cleared before the next game starts.
        PlayerData::ResetProcessState();
        StartGame(GameRegime::Free);
        PlayerCar* record = PlayerData::instance->GetCarOfType(CarType::Traktor);
        record->*c.level = level;
        // Hands the level just written in the record to the vehicle, so it has to come after the
        // write and before any driving.
        gm->ApplyUpgradeLevels();
        auto* controller = gm->playerCar()->GetComponent<VehicleController>();
        Transform* t = gm->playerTransform();
        engine.StepSeconds(1.5);  // settle on the wheels
        // Taken after settling, so the drop onto the wheels does not count as distance or turn.
        const Vector3 from = t->position();
        const Vector3 heading = t->forward();
        switch (c.measure) {
            case Measure::Distance:
                controller->SetInputOverride(1, 0, false);
                engine.StepSeconds(1.5);
                return glm::length(t->position() - from);
            case Measure::StoppingDistance: {
                // Each run brakes from the first frame at a speed of 30 or more, so the levels are
                // compared from nearly the same speed.
                controller->SetInputOverride(1, 0, false);
                while (controller->speed() < 30) engine.Step(1.0 / 60);
                const Vector3 braking = t->position();
                // A light pedal: a full one locks the wheels at any level, and grip decides.
                controller->SetInputOverride(-0.2f, 0, false);
                // Ends at a crawl or after 600 frames, ten seconds, so brakes that barely bite
                // give a long distance instead of an endless loop.
                for (int frame = 0; frame < 600 && controller->speed() > 0.5f; ++frame) engine.Step(1.0 / 60);
                return glm::length(t->position() - braking);
            }
            case Measure::Turn:
                controller->SetInputOverride(0.6f, 1, false);
                engine.StepSeconds(2);
                // Rounding can push the dot product of two unit vectors just past 1, where acos
                // gives NaN, hence the clamp. The angle lies between 0 and 180 degrees.
                return glm::degrees(std::acos(std::clamp(glm::dot(heading, t->forward()), -1.0f, 1.0f)));
        }
        return 0;
    }
};

TEST_P(UpgradeDriveTest, EachLevelIsFeltOnTheRoad) {
    const UpgradeCase c = GetParam();
    const float level1 = Run(c, 1), level6 = Run(c, 6), level11 = Run(c, 11);
    // A better brake gives a smaller number, so the comparison turns round. With a 3 percent
    // margin, 20 at level 1 requires less than 19.4 at level 6.
    if (c.measure == Measure::StoppingDistance) {
        EXPECT_LT(level6, level1 * 0.97f) << c.name;
        EXPECT_LT(level11, level6 * 0.97f) << c.name;
    } else {
        EXPECT_GT(level6, level1 * 1.03f) << c.name;
        EXPECT_GT(level11, level6 * 1.03f) << c.name;
    }
}

TEST_F(GameSceneTest, TheUpgradesAreBoundedAndLevelOneIsTheVehicleAsBuilt) {
    StartGame(GameRegime::Free);
    auto* controller = gm->playerCar()->GetComponent<VehicleController>();
    EXPECT_FLOAT_EQ(controller->motorTorqueLimit(), controller->maxMotorTorque);
    EXPECT_FLOAT_EQ(controller->brakeTorqueLimit(), controller->maxBrakeTorque);
    EXPECT_FLOAT_EQ(controller->steerAngleLimit(), controller->maxSteerAngle);
    // Levels beyond the top are held at the top one: a built motor torque of 100 may reach 160 and
    // no more.
    controller->SetUpgradeLevels(99, 99, 99);  // a forged save
    EXPECT_FLOAT_EQ(controller->motorTorqueLimit(), controller->maxMotorTorque * 1.6f);
    EXPECT_FLOAT_EQ(controller->brakeTorqueLimit(), controller->maxBrakeTorque * 1.8f);
    EXPECT_FLOAT_EQ(controller->steerAngleLimit(), controller->maxSteerAngle * 1.3f);
    controller->SetUpgradeLevels(-5, 0, 1);
    EXPECT_FLOAT_EQ(controller->motorTorqueLimit(), controller->maxMotorTorque);
}

INSTANTIATE_TEST_SUITE_P(
    Upgrades, UpgradeDriveTest,
    ::testing::Values(UpgradeCase{"engine", Measure::Distance, &PlayerCar::engineUpgrade},
                      UpgradeCase{"brakes", Measure::StoppingDistance, &PlayerCar::brakeUpgrade},
                      UpgradeCase{"steering", Measure::Turn, &PlayerCar::steerUpgrade}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace farm::test

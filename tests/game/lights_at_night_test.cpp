/*
 * Jumps the game scene's day cycle to chosen shares of its length and checks what lights up:
 * vehicle headlights, street lamps, farmhouse windows and the HUD's light icons. The checks form
 * one sequence, where the vehicle switch starts from the dusk state and the manual light change
 * from the switched vehicle, so the order of steps matters.
 */
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "game/HeadLights.h"
#include "world/DayNightController.h"

namespace farm::test {
namespace {

class LightsAtNight : public GameSceneTest {
protected:
    // Takes a share of the cycle, not hours: 0.6 jumps to six tenths of dayCycleLength. The two
    // frames let the scene react before anything is checked.
    void SetTime(float share) {
        DayNightController* cycle = DayNightController::Current();
        ASSERT_NE(cycle, nullptr);
        cycle->JumpTo(cycle->dayCycleLength * share);
        Frames(2);
    }
    static HeadLights* LightsOf(CarView* car) {
        return car ? car->sceneObject()->GetComponentInChildren<HeadLights>(true) : nullptr;
    }
    // Reads the object's own active flag, not its parents'; an object that isn't found counts as
    // not shown.
    static bool Shown(const char* path) {
        SceneObject* o = FindObject(path);
        return o && o->activeSelf();
    }
};

TEST_F(LightsAtNight, TheDrivenVehicleAndTheStreetLampsLightUpAtDuskAndGoOutByDay) {
    StartGame(GameRegime::Free);
    HeadLights* tractor = LightsOf(Car(CarType::Traktor));
    HeadLights* harvester = LightsOf(Car(CarType::Harvester));
    ASSERT_TRUE(tractor && harvester);
    EXPECT_EQ(tractor->lightState, LightStates::OFF) << "late morning";
    EXPECT_FALSE(Shown("/NightLights/StreetLamp0/Bulb"));

    SetTime(0.6f);  // dusk
    EXPECT_EQ(tractor->lightState, LightStates::NEAR);
    EXPECT_EQ(harvester->lightState, LightStates::OFF) << "a parked vehicle keeps its lights off";
    EXPECT_TRUE(Shown("/NightLights/StreetLamp0/Bulb"));
    EXPECT_TRUE(Shown("/NightLights/StreetLamp0/Pool"));
    EXPECT_TRUE(Shown("/NightLights/FarmhouseWindows/Glow"));
    EXPECT_TRUE(Shown("/GameCanvas/CommonGUI/LightIcons/LightNear"));
    EXPECT_FALSE(Shown("/GameCanvas/CommonGUI/LightIcons/LightOff"));

    gm->ChooseNextCar();
    Frames(2);
    EXPECT_EQ(harvester->lightState, LightStates::NEAR) << "the vehicle the player took over";
    EXPECT_EQ(tractor->lightState, LightStates::OFF) << "the one left behind";

    // FAR differs from both the NEAR set at dusk and the OFF seen by day, so finding it at 0.9 and
    // again at 0.3 shows the choice was kept.
    gm->ChangeLight();  // the player's choice holds through the morning
    SetTime(0.9f);
    EXPECT_EQ(harvester->lightState, LightStates::FAR);
    EXPECT_TRUE(Shown("/NightLights/StreetLamp6/Bulb")) << "night";
    SetTime(0.3f);
    EXPECT_EQ(harvester->lightState, LightStates::FAR);
    EXPECT_TRUE(Shown("/GameCanvas/CommonGUI/LightIcons/LightFar"));
    EXPECT_FALSE(Shown("/NightLights/StreetLamp0/Pool"));
    EXPECT_FALSE(Shown("/NightLights/FarmhouseWindows/Glow"));
}

}  // namespace
}  // namespace farm::test

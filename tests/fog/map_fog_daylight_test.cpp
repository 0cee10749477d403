// The map's fog over unseen land follows the hour's light: its own colour by day, dark at night.
#include "fog/MapFogDaylight.h"

#include <gtest/gtest.h>

#include "AddComponent.h"
#include "fog/RegisterFog.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/RenderSettings.h"
#include "world/RegisterWorld.h"

namespace farm::test {
namespace {

// Adds the follower to the camera beside the fog, and sets its references before a frame is
// stepped. In each frame the fog's day colour is scaled, channel by channel, by the sky fog's
// colour over dayFog.
class MapFogDaylightTest : public RenderTest {
protected:
    MapFogDaylightTest() {
        RegisterFogComponents();
        RegisterWorldComponents();
        SceneObject* camera = SceneObject::Create("MainCamera");
        fog = &Add<FogOfWar>(camera);
        fog->fogColor = {0.6f, 0.6f, 0.8f, 1};
        clock = &Add<DayNightController>(SceneObject::Create("DayNight"));
        // The divisor of that share: a sky fog equal to it gives a share of 1 and leaves the fog's
        // colour as it was set.
        clock->dayFog = {0.8f, 0.8f, 0.8f, 1};
        clock->SetEnabled(false);  // the test gives the sky fog's colour itself
        follower = &Add<MapFogDaylight>(camera);
        follower->fog = Ref<FogOfWar>(fog);
        follower->dayNight = Ref<DayNightController>(clock);
    }
    FogOfWar* fog = nullptr;
    DayNightController* clock = nullptr;
    MapFogDaylight* follower = nullptr;
};

TEST_F(MapFogDaylightTest, TheFogTakesTheSkyFogsShareOfItsDayColour) {
    struct Hour {
        const char* name;
        Color sky, expected;
    };
    // At dusk green is 0.6 * 0.4 / 0.8 = 0.3, while red keeps its full 0.6. The last row returns
    // to day after the darker ones, so it fails if each share were taken of the previous result
    // instead of the day colour.
    for (const Hour& h : {Hour{"day", {0.8f, 0.8f, 0.8f, 1}, {0.6f, 0.6f, 0.8f, 1}},
                          Hour{"night", {0.08f, 0.08f, 0.16f, 1}, {0.06f, 0.06f, 0.16f, 1}},
                          Hour{"dusk", {0.8f, 0.4f, 0.4f, 1}, {0.6f, 0.3f, 0.4f, 1}},
                          Hour{"day again", {0.8f, 0.8f, 0.8f, 1}, {0.6f, 0.6f, 0.8f, 1}}}) {
        RenderSettings::SetFogColor(h.sky);
        engine.StepFrames(1);
        EXPECT_NEAR(fog->fogColor.r, h.expected.r, 1e-5f) << h.name;
        EXPECT_NEAR(fog->fogColor.g, h.expected.g, 1e-5f) << h.name;
        EXPECT_NEAR(fog->fogColor.b, h.expected.b, 1e-5f) << h.name;
        EXPECT_EQ(fog->fogColor.a, 1) << h.name;
    }
    follower->SetEnabled(false);
    // A follower still at work would turn the fog to the night row's 0.06, 0.06, 0.16 here.
    RenderSettings::SetFogColor({0.08f, 0.08f, 0.16f, 1});
    engine.StepFrames(1);
    EXPECT_EQ(fog->fogColor, Color({0.6f, 0.6f, 0.8f, 1})) << "switched off, the fog keeps its own colour";
}

}  // namespace
}  // namespace farm::test

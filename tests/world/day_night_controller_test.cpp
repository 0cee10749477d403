/*
 * Tests the controller that runs a clock through dawn, day, dusk and night and derives the sky,
 * ambient light, fog and sun from it. In free play the clock runs on with the stepped time; in a
 * mission it stands at the level's hour. Tests set the starting share and the game regime before
 * the first frame, then step the engine and compare the render settings, the sun's light and the
 * current phase. The hour and the sky's tint are also checked as plain functions of time.
 */
#include "world/DayNightController.h"

#include <gtest/gtest.h>

#include "AddComponent.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/RenderSettings.h"
#include "state/PlayerData.h"

namespace farm::test {
namespace {

// The tests tell the skies apart by name alone, so each one needs its own.
std::shared_ptr<Material> Sky(const char* name) {
    auto sky = std::make_shared<Material>();
    sky->name = name;
    sky->SetColor("_Tint", Color{0.5f, 0.5f, 0.5f, 1});
    return sky;
}

// A two-minute cycle (quarters of 30 s) on an object with the sun, of intensity 2, as a child.
class DayNight : public RenderTest {
protected:
    // The regime is static state that a mission test changes, so it is set anew for each fixture.
    // Without a sun the pointer stays null, and such tests may look only at the sky, the ambient
    // light, the fog and the phase.
    explicit DayNight(bool withSun = true) {
        PlayerData::SetGameRegime(GameRegime::Free);
        SceneObject* root = SceneObject::Create("DayNight");
        cycle = &Add<DayNightController>(root);
        cycle->dawnDuskSkybox = Sky("dawn and dusk");
        cycle->daySkybox = Sky("day");
        cycle->nightSkybox = Sky("night");
        cycle->startShare = 0;
        if (withSun) {
            SceneObject* sunObject = SceneObject::Create("Sun");
            sunObject->transform()->SetParent(root->transform());
            sun = &Add<Light>(sunObject);
            sun->type = LightType::Directional;
            sun->intensity = 2;
        }
    }
    const std::string& skyShown() const { return RenderSettings::skybox()->name; }

    DayNightController* cycle = nullptr;
    Light* sun = nullptr;
};

TEST_F(DayNight, QuartersOfThirtySecondsRaiseTheSunFromItsFloorOverDawn) {
    // A frame of zero length starts the controller without moving its clock, so the seconds summed
    // below count exactly from dawn.
    engine.StepFrames(1, 0);  // the first frame: dawn at 0
    EXPECT_EQ(cycle->quarterDay, 30);
    EXPECT_EQ(cycle->currentPhase, DayPhase::Dawn);
    EXPECT_EQ(skyShown(), "dawn and dusk");
    struct At {
        float seconds, intensity;
    };
    // The share of the full light as dawn goes on, never below the floor of 0.1.
    float elapsed = 0;
    // The sun's full 2 is scaled by the share of the 30 s gone: 7.5 s gives 2 * 0.25 = 0.5 and 15
    // s gives 1. At 0.25 s the product is only about 0.017, so the floor of 0.1 holds.
    for (const At& at : {At{0.25f, 0.1f}, At{7.5f, 0.5f}, At{15, 1}, At{29.75f, 2 * 29.75f / 30}}) {
        engine.StepSeconds(at.seconds - elapsed, 0.25);
        elapsed = at.seconds;
        EXPECT_NEAR(sun->intensity, at.intensity, 0.05f) << at.seconds << " s into dawn";
        EXPECT_EQ(cycle->currentPhase, DayPhase::Dawn) << at.seconds << " s into dawn";
    }
    // Brings the clock to 30.5 s, just past the end of dawn.
    engine.StepSeconds(0.75, 0.25);
    EXPECT_EQ(cycle->currentPhase, DayPhase::Day);
    EXPECT_EQ(sun->intensity, 2) << "the day has the full light";
    EXPECT_EQ(skyShown(), "day");
    EXPECT_EQ(RenderSettings::ambientLight(), cycle->fullLight);
}

TEST_F(DayNight, APhaseFollowsTheNextOnceEachAndTheEventTellsEveryChange) {
    std::vector<DayPhase> told;
    // The handler reads the phase while the event is being raised, so the new phase has to be set
    // before the event goes out.
    Connection c = cycle->DayPhaseChanged.Add([&] { told.push_back(cycle->currentPhase); });
    // Changes fall at 30, 60, 90 and 120 s; with the opening dawn, which is told as well, that
    // makes five. The last second of the 121 turns the sun by 360 / 120 = 3 degrees into its
    // second round.
    engine.StepSeconds(121, 0.25);
    EXPECT_EQ(told, (std::vector<DayPhase>{DayPhase::Dawn, DayPhase::Day, DayPhase::Dusk, DayPhase::Night,
                                           DayPhase::Dawn}));
    EXPECT_NEAR(cycle->currentCycleTime, 1, 0.3f) << "the cycle wraps";
    // The sun has gone round once and a little.
    EXPECT_NEAR(glm::dot(cycle->transform()->forward(), Vector3(0, 0, 1)), std::cos(glm::radians(3.0f)),
                0.01f);
}

TEST_F(DayNight, TheNightHasItsSkyItsDarkAndTheSunAtItsFloor) {
    // 0.8 of 120 s is 96 s, 6 s into the night that begins at 90 s, so the fog has gone about a
    // fifth of the way to the dawn's.
    cycle->startShare = 0.8f;
    engine.StepFrames(2);
    EXPECT_EQ(cycle->currentPhase, DayPhase::Night);
    EXPECT_EQ(skyShown(), "night");
    EXPECT_EQ(RenderSettings::ambientLight(), cycle->fullDark);
    EXPECT_TRUE(sun->enabled());
    EXPECT_EQ(sun->intensity, 0.1f);
    // The night's fog turning towards the dawn's by the night's share gone.
    const float f = (cycle->currentCycleTime - 90) / 30;
    EXPECT_NEAR(RenderSettings::fogColor().b,
                cycle->nightFog.b + (cycle->dawnDuskFog.b - cycle->nightFog.b) * f, 0.01f);
}

TEST_F(DayNight, TheGameStartsWithTheLookOfItsHourNotTheNightsFog) {
    // A third of the cycle is 40 s, 10 s into the day's 30, so the fog is already a third of the
    // way to the dusk's colour.
    cycle->startShare = 1.0f / 3.0f;
    engine.StepFrames(1);
    EXPECT_EQ(cycle->currentPhase, DayPhase::Day);
    EXPECT_EQ(skyShown(), "day");
    EXPECT_EQ(RenderSettings::ambientLight(), cycle->fullLight);
    EXPECT_NEAR(RenderSettings::fogColor().g, cycle->dayFog.g + (cycle->dawnDuskFog.g - cycle->dayFog.g) / 3,
                0.01f);
}

// The map fog over the unexplored land takes the hour's shade: a pale wall under a night sky
// showed where the land was.
TEST_F(DayNight, TheMapFogDarkensWithTheLightAndComesBackByDay) {
    SceneObject* eye = SceneObject::Create("Eye");
    FogOfWar& fog = Add<FogOfWar>(eye);
    const Color byDay{0.62f, 0.66f, 0.72f, 1};
    fog.fogColor = byDay;
    cycle->mapFog = Ref<FogOfWar>(&fog);
    cycle->startShare = 0.76f;  // the night's first moments
    engine.StepFrames(1);
    // Red must fall further than blue, so the fog turns bluish as it darkens, while its alpha
    // stays as it was.
    EXPECT_LT(fog.fogColor.r, byDay.r * 0.2f);
    EXPECT_LT(fog.fogColor.b, byDay.b * 0.5f);
    EXPECT_EQ(fog.fogColor.a, byDay.a);
    // No frame is stepped before the checks, so the jump itself must apply the new look. Getting
    // the first colour back also shows that the shade is taken from that colour and not from the
    // darkened one.
    cycle->JumpTo(cycle->dayTime);  // the day: the full light
    EXPECT_NEAR(fog.fogColor.r, byDay.r, 1e-3f);
    EXPECT_NEAR(fog.fogColor.b, byDay.b, 1e-3f);
}

TEST_F(DayNight, AMissionLevelPlaysAtItsOwnHourWithTheClockStill) {
    PlayerData::SetGameRegime(GameRegime::Missions);
    PlayerData::missionLevel = 4;
    // Level 4 takes the share 0.85, which is 102 s of the 120 and lies in the night; the clock
    // must still read that after five seconds.
    cycle->levelTimes = {{3, 0.1f}, {4, 0.85f}};
    engine.StepSeconds(5);
    EXPECT_TRUE(cycle->frozen());
    EXPECT_EQ(cycle->currentPhase, DayPhase::Night);
    EXPECT_NEAR(cycle->currentCycleTime, 102, 1e-3f);
    PlayerData::missionLevel = 5;  // a level without its own hour plays at noon
    SceneObject* other = SceneObject::Create("Other");
    DayNightController& noon = Add<DayNightController>(other);
    engine.StepFrames(2);
    EXPECT_EQ(noon.currentPhase, DayPhase::Day);
    EXPECT_EQ(noon.worldTimeHour, 12);
}

TEST(DayNightClock, TheHourComesFromTheCycleTimeAfterTheDawnOffset) {
    DayNightController cycle;  // 120 s, 24 hours, dawn at 3
    struct Case {
        float t;
        int hour;
    };
    // An hour lasts 120 / 24 = 5 s, and a begun hour counts in full: 5 s gives 1 + 3 = 4, 5.01 s
    // gives 2 + 3 = 5. At 119.9 s the sum is 24 + 3 = 27, which wraps to 3.
    for (const Case& c :
         {Case{0, 3}, Case{0.01f, 4}, Case{5, 4}, Case{5.01f, 5}, Case{45, 12}, Case{119.9f, 3}})
        EXPECT_EQ(cycle.HourAt(c.t), c.hour) << "at " << c.t << " s";
}

TEST(DayNightClock, TheSkyDimsOverTheCycleAndHalfwayIsLeftAsItWas) {
    struct Case {
        float share, tint;
    };
    for (const Case& c : {Case{0, 0.3f}, Case{0.1f, 0.3f}, Case{0.2f, 0.3f}, Case{0.3f, 0.4f},
                          Case{0.6f, 0.3f}, Case{0.8f, 0.1f}, Case{0.9f, 0.1f}}) {
        const std::optional<float> tint = DayNightController::SkyTint(c.share);
        // An assert, since reading an empty optional on the next line would be undefined
        // behaviour.
        ASSERT_TRUE(tint) << c.share;
        EXPECT_NEAR(*tint, c.tint, 1e-5f) << "at " << c.share << " of the cycle";
    }
    // Exactly half the cycle gives an empty result, which stands for no change and not for a tint
    // of 0.
    EXPECT_FALSE(DayNightController::SkyTint(0.5f));
}

class DayNightWithoutSun : public DayNight {
protected:
    DayNightWithoutSun() : DayNight(false) {}
};

TEST_F(DayNightWithoutSun, ThePhasesStillChangeTheSkyTheAmbientLightAndTheFog) {
    engine.StepSeconds(31, 0.25);
    EXPECT_EQ(cycle->currentPhase, DayPhase::Day);
    EXPECT_EQ(skyShown(), "day");
    EXPECT_EQ(RenderSettings::ambientLight(), cycle->fullLight);
    // Now at 91 s, a second into the night, so the fog has moved only a thirtieth of the way
    // towards the dawn's.
    engine.StepSeconds(60, 0.25);
    EXPECT_EQ(cycle->currentPhase, DayPhase::Night);
    EXPECT_EQ(skyShown(), "night");
    EXPECT_EQ(RenderSettings::ambientLight(), cycle->fullDark);
    EXPECT_NEAR(RenderSettings::fogColor().b, cycle->nightFog.b, 0.01f);
}

}  // namespace
}  // namespace farm::test

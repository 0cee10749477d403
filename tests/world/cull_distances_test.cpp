#include "world/CullDistances.h"

#include <gtest/gtest.h>

#include "AddComponent.h"
#include "platform/render/RenderFixture.h"
#include "state/PlayerData.h"

namespace farm::test {
namespace {

constexpr int kScenery = 14;

// A 44 s day (dawn from 0, night from 33 s) and a camera leaving the scenery out beyond 190 m by
// day and 140 m by night.
class CullDistancesOverTheDay : public RenderTest {
protected:
    CullDistancesOverTheDay() {
        PlayerData::SetGameRegime(GameRegime::Free);
        SceneObject* day = SceneObject::Create("DayNight");
        cycle = &Add<DayNightController>(day);
        cycle->dayCycleLength = 44;
        cycle->startShare = 0;
        SceneObject* eye = SceneObject::Create("MainCamera");
        camera = &Add<Camera>(eye);
        cull = &Add<CullDistances>(eye);
        cull->distances.assign(kScenery + 1, 0);
        cull->distances[kScenery] = 190;
        cull->nightDistances.assign(kScenery + 1, 0);
        cull->nightDistances[kScenery] = 140;
        cull->farClipPlane = 800;
        cull->nightFarClipPlane = 600;
        cull->dnc = cycle;
    }
    DayNightController* cycle = nullptr;
    Camera* camera = nullptr;
    CullDistances* cull = nullptr;
};

struct AtTime {
    double seconds;
    float scenery, farPlane;
};

TEST_F(CullDistancesOverTheDay, DrawLessFarAtNightWithinFiveSecondsOfItsComingAndGoing) {
    double elapsed = 0;
    // The camera looks every 5 s from its first frame: night falls at 33 s and is seen at 35 s,
    // day comes at 44 s and is seen at 45 s.
    for (const AtTime& at : {AtTime{0.1, 190, 800}, AtTime{33.5, 190, 800}, AtTime{34.9, 190, 800},
                             AtTime{35.5, 140, 600}, AtTime{44.5, 140, 600}, AtTime{45.5, 190, 800}}) {
        engine.StepSeconds(at.seconds - elapsed, 0.1);
        elapsed = at.seconds;
        EXPECT_EQ(camera->CullDistance(kScenery), at.scenery) << at.seconds << " s";
        EXPECT_EQ(camera->farClipPlane, at.farPlane) << at.seconds << " s";
        EXPECT_EQ(camera->CullDistance(0), at.farPlane) << "a layer of 0 reaches the far plane";
    }
}

TEST_F(CullDistancesOverTheDay, WithoutADayNightCycleTheDayDistancesHold) {
    cull->dnc = nullptr;
    engine.StepSeconds(12, 0.1);
    EXPECT_EQ(camera->CullDistance(kScenery), 190);
    EXPECT_EQ(camera->farClipPlane, 800);
}

}  // namespace
}  // namespace farm::test

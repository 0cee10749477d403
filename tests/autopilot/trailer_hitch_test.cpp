// The autopilot coupling the farm's instruments to the tractor: round to the drawbar, backing the
// hitch into its zone and pressing the couple button, whichever way the tractor stood.

#include "../game/GameSceneFixture.h"
#include "CaseNames.h"
#include "autopilot/FieldWork.h"
#include "autopilot/TrailerHitch.h"
#include "fields/FieldsController.h"
#include "fields/TraktorInstrument.h"
#include "platform/input/InputSystem.h"

namespace farm::test {
namespace {

struct Hitching {
    const char* label;
    const char* instrument;  // the scene object to couple
};

class TrailerHitchTest : public GameSceneTest, public ::testing::WithParamInterface<Hitching> {};

TEST_P(TrailerHitchTest, TheTractorBacksUpToTheDrawbarAndCouplesThroughTheButton) {
    StartGame(GameRegime::Free);
    engine.StepSeconds(1);
    FieldsController* fields = gm->fieldsController.Get();
    const SceneObject* object = FindObject(GetParam().instrument);
    const TraktorInstrument* instrument = object ? object->GetComponent<TraktorInstrument>() : nullptr;
    ASSERT_NE(fields, nullptr);
    ASSERT_NE(instrument, nullptr);
    ASSERT_EQ(fields->currentInstrument.Get(), nullptr);

    autopilot::Autopilot pilot(engine.Service<InputSystem>());
    pilot.SetVehicle(gm->playerTransform()->sceneObject()->GetComponent<VehicleController>());
    pilot.BeforeFrame(1.0f / 60);
    autopilot::TrailerHitch hitch;
    int frames = 0;
    bool reversed = false;
    for (; frames < 60 * 120 && hitch.Update(pilot, *fields, *instrument, 1.0f / 60); ++frames) {
        reversed = reversed || pilot.seen().speed < -0.3f;
        engine.Step(1.0 / 60);
    }
    EXPECT_EQ(fields->currentInstrument.Get(), instrument) << "after " << frames / 60 << " s";
    EXPECT_TRUE(reversed) << "it backed up to the drawbar";
}

INSTANTIATE_TEST_SUITE_P(Instruments, TrailerHitchTest,
                         ::testing::Values(Hitching{"Baler", "Baler"}, Hitching{"FeedTrailer", "Pricep"}),
                         [](const auto& param) { return std::string(param.param.label); });

TEST(PileAreaTest, OnePassAlongTheRowOfPilesLongEnoughForAToolBehind) {
    autopilot::CoverageArea area;
    EXPECT_FALSE(autopilot::AreaOver({}, 5, area));
    ASSERT_TRUE(autopilot::AreaOver({{-10, 2}, {0, 2.5f}, {10, 2}}, 5, area));
    EXPECT_NEAR(area.center.x, 0, 1e-4f);
    EXPECT_NEAR(area.center.y, 2.25f, 1e-4f);
    EXPECT_NEAR(area.axis.x, 1, 1e-4f);
    EXPECT_NEAR(area.length, 30, 1e-4f);  // the row and 5 m beyond each end
    EXPECT_NEAR(area.width, 1, 1e-4f);    // one pass, however straight the row
    ASSERT_TRUE(autopilot::AreaOver({{3, -8}, {4, 8}}, 0, area));
    EXPECT_NEAR(area.axis.y, 1, 1e-4f);
    EXPECT_NEAR(area.length, 16, 1e-4f);
}

}  // namespace
}  // namespace farm::test

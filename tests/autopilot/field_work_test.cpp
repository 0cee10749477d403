// The autopilot working a real field of the game: the harvester driven over the wheat field in
// passes the width of its header, until the field counts as harvested.

#include "../game/GameSceneFixture.h"
#include "autopilot/Autopilot.h"
#include "autopilot/FieldWork.h"
#include "fields/Field.h"
#include "fields/FieldsController.h"
#include "fields/HarvesterController.h"
#include "platform/input/InputSystem.h"
#include "tasks/TaskController.h"

namespace farm::test {
namespace {

TEST_F(GameSceneTest, TheHarvesterCoversTheWheatFieldInHeaderWidePassesUntilItIsHarvested) {
    StartGame(GameRegime::Free);
    gm->ChooseCar(CarType::Harvester);
    engine.StepSeconds(1);
    // The reel in working position, or the header does not cut.
    FindObjectOfType<HarvesterController>()->setReelToWorkStateButton->onClick.Invoke();
    Field* field = nullptr;
    for (Field* f : FindObjectsOfType<Field>())
        if (f->name() == "WheatField") field = f;
    FieldsController* fields = FindObjectOfType<FieldsController>();
    ASSERT_NE(field, nullptr);
    ASSERT_NE(fields, nullptr);
    fields->SetAllCellsTo(FieldState::ReadyToCutting, Agriculture::Wheat);  // a ripe field to work
    TaskController* tasks = gm->taskController.Get();
    const int before = tasks->Harvested();

    autopilot::Autopilot pilot(engine.Service<InputSystem>());
    VehicleController* harvester = gm->playerTransform()->sceneObject()->GetComponent<VehicleController>();
    pilot.SetVehicle(harvester);
    pilot.BeforeFrame(1.0f / 60);  // a first look at the vehicle
    autopilot::Tool header;
    ASSERT_TRUE(autopilot::ToolOf(*harvester, pilot.seen(), header));
    EXPECT_NEAR(header.width, 8.0f, 0.01f);
    ASSERT_TRUE(pilot.Cover(autopilot::AreaOf(*field), header.width, header.ahead));
    int frames = 0;
    for (; frames < 60 * 600 && tasks->Harvested() == before &&
           pilot.state() == autopilot::AutopilotState::Driving;
         ++frames) {
        pilot.BeforeFrame(1.0f / 60);
        engine.Step(1.0 / 60);
    }
    EXPECT_EQ(tasks->Harvested(), before + 1)
        << "after " << frames / 60 << " s, state " << int(pilot.state());
}

}  // namespace
}  // namespace farm::test

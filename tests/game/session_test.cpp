#include "session/Session.h"
#include "GameSceneFixture.h"
#include "fields/FieldsController.h"
#include "tasks/TaskController.h"

namespace farm::test {
namespace {

// A part listening to the session hears of a switch once the session already names the new
// vehicle, its controller and the record that pays for it.
TEST_F(GameSceneTest, TheSessionsVehicleChangeIsSeenWithTheNewVehicleInPlace) {
    StartGame(GameRegime::Free);
    Session& session = *Session::Current();
    struct Seen {
        CarView* car;
        Transform* transform;
        VehicleController* controller;
        CarType paidBy;
    };
    std::vector<Seen> seen;
    Connection watch = session.VehicleChanged.Add([&] {
        seen.push_back({session.car(), session.vehicleTransform(), session.vehicleController(),
                        session.record() ? session.record()->type : CarType::Traktor});
    });
    gm->ChooseCar(CarType::MilkTruck);
    ASSERT_EQ(seen.size(), 1u);
    CarView* truck = seen[0].car;
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->type, CarType::MilkTruck);
    EXPECT_EQ(seen[0].transform, truck->transform());
    EXPECT_EQ(seen[0].controller, truck->GetComponent<VehicleController>());
    EXPECT_TRUE(seen[0].controller->enabled());
    EXPECT_EQ(seen[0].paidBy, CarType::MilkTruck);
    EXPECT_EQ(session.Find<FieldsController>(), gm->fieldsController.Get());
    EXPECT_EQ(Session::Controller<TaskController>(), gm->taskController.Get());
}

TEST_F(GameSceneTest, LeavingTheGameSceneEmptiesTheSession) {
    StartGame(GameRegime::Free);
    Session& session = *Session::Current();
    ASSERT_NE(session.car(), nullptr);
    ASSERT_TRUE(engine.LoadSceneNow("menu"));
    EXPECT_EQ(session.car(), nullptr);
    EXPECT_EQ(session.record(), nullptr);
    EXPECT_EQ(session.Find<TaskController>(), nullptr);
}

}  // namespace
}  // namespace farm::test

/*
 * Plays the real game scene and checks the session from a listener's side: what it already holds
 * when it announces a new vehicle, how it finds HUD widgets, and what it lets go of when the menu
 * loads. The level tests turn each event the session fires into a line of text and compare the
 * whole list, in order, with a table row. The session is fetched through Session::Current() once a
 * scene is loaded, and listeners are added before the action they are meant to hear.
 */
#include "session/Session.h"
#include "CaseNames.h"

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "fields/FieldsController.h"
#include "platform/ui/Button.h"
#include "session/HudSlot.h"
#include "session/Levels.h"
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
    // The state is copied inside the event, so a session that announced the change before updating
    // itself would be caught; reading it after ChooseCar returned would miss that. seen is
    // declared before watch and so outlives it.
    Connection watch = session.VehicleChanged.Add([&] {
        // A missing record is noted as Traktor, which differs from the MilkTruck expected below,
        // so it fails the check instead of dereferencing null.
        seen.push_back({session.car(), session.vehicleTransform(), session.vehicleController(),
                        session.record() ? session.record()->type : CarType::Traktor});
    });
    gm->ChooseCar(CarType::MilkTruck);
    // Exactly one announcement per change; the assertion stops the test here because seen[0] is
    // read next.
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

// A feature finds the widget its scene module hung in a HUD slot by the slot's name and its own;
// a wrong name of either is told, naming both.
TEST_F(GameSceneTest, AHudSlotsWidgetsAreFoundByName) {
    StartGame(GameRegime::Free);
    Session& session = *Session::Current();
    // The slot's name is its own, not that of its object: RightColumn is carried by CommonGUI, as
    // the path below and the clash message show.
    Button* light = session.HudWidget<Button>("RightColumn", "LightButton");
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->sceneObject(), FindObject("GameCanvas/CommonGUI/LightButton"));
    // A miss returns null and logs an error. An unknown slot adds "(no such slot)" to the message,
    // which tells it from a known slot without that widget.
    EXPECT_EQ(session.hudWidget("RightColumn", "Nothing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The HUD has no 'Nothing' in its slot 'RightColumn'"));
    EXPECT_EQ(session.hudWidget("Roof", "LightButton"), nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "The HUD has no 'LightButton' in its slot 'Roof' (no such slot)"));
    // A second slot of a name already offered is refused; the first stays.
    HudSlot* second = FindObject("GameCanvas/CommonCarGUI")->AddComponent<HudSlot>();
    // The name is set before the offer because the clash is judged by slot name, though the two
    // slots sit on different objects.
    second->slot = "RightColumn";
    session.OfferHudSlot(*second);
    EXPECT_EQ(session.hudWidget("RightColumn", "LightButton"), light->sceneObject());
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "Two HUD slots are named 'RightColumn' ('CommonGUI' and 'CommonCarGUI'); the first is kept"));
}

TEST_F(GameSceneTest, LeavingTheGameSceneEmptiesTheSession) {
    StartGame(GameRegime::Free);
    // The same reference is read on both sides of the scene change, so the session has to outlive
    // the game scene and drop its pointers into it.
    Session& session = *Session::Current();
    ASSERT_NE(session.car(), nullptr);
    ASSERT_TRUE(engine.LoadSceneNow("menu"));
    EXPECT_EQ(session.car(), nullptr);
    EXPECT_EQ(session.record(), nullptr);
    EXPECT_EQ(session.Find<TaskController>(), nullptr);
    EXPECT_EQ(session.hudSlot("RightColumn"), nullptr);
}

// What a part listening to the session hears of a mission level, in order, for a run of the
// player's moves; and which levels the player has reached after it.
struct LevelCourseRow {
    const char* name;
    // The level played, and the highest level reached before the moves are made.
    int level, highest;
    std::vector<std::string> moves;
    std::vector<std::string> told;
    int highestAfter;
};

class LevelCourseTest : public GameSceneTest, public ::testing::WithParamInterface<LevelCourseRow> {};

TEST_P(LevelCourseTest, TheSessionTellsTheLevelsCourse) {
    const LevelCourseRow& row = GetParam();
    ASSERT_TRUE(engine.LoadSceneNow("menu"));
    // Regime and level have to be in place before the game scene loads, since the level told as
    // started comes from them.
    PlayerData::SetGameRegime(GameRegime::Missions);
    PlayerData::missionLevel = row.level;
    ASSERT_TRUE(engine.LoadSceneNow("game"));
    // The scenes are loaded here without StartGame, so the fixture's gm is set by hand before its
    // first use.
    gm = GameManager::instance;
    TaskController* missions = gm->taskController.Get();
    Session& session = *Session::Current();
    std::vector<std::string> told;
    // Declared after told, so the connections are destroyed before the list their lambdas write
    // to.
    std::vector<Connection> held;
    held.push_back(session.LevelStarted.Add([&](int n) { told.push_back("started " + std::to_string(n)); }));
    held.push_back(session.LevelWon.Add([&] { told.push_back("won"); }));
    held.push_back(
        session.LevelLost.Add([&](std::string_view why) { told.push_back("lost: " + std::string(why)); }));
    held.push_back(session.Paused.Add([&] { told.push_back("paused"); }));
    held.push_back(session.Resumed.Add([&] { told.push_back("resumed"); }));
    held.push_back(session.TaskCounted.Add(
        [&](ItemType item) { told.push_back("counted " + std::string(EnumName(item))); }));
    engine.Step(1.0 / 60);  // the first frame: every part starts, the save is read
    // Set only after the first frame, because that frame reads the save and would overwrite it.
    PlayerData::highestLevel = row.highest;
    // The moves follow one another with no frame stepped between them, so told holds just what the
    // calls themselves fire.
    for (const std::string& move : row.moves) {
        if (move == "pause") gm->Pause();
        if (move == "play") gm->Play();
        if (move == "harvest") missions->IncrementItem(ItemType::Harvest, 1);
        if (move == "finish") missions->CompleteMission();
        if (move == "crash") gm->GameOver("Crashed");
    }
    EXPECT_EQ(told, row.told);
    EXPECT_EQ(PlayerData::highestLevel, row.highestAfter);
}

// Repeated pauses and plays are told once each, and the first outcome stands: a finish after a
// crash, or a crash after a finish, adds nothing. Either outcome is followed by a pause. Winning
// level 2 with 2 as the highest gives 3, while winning level 1 with 5 reached leaves 5, and
// winning level kLevelCount leaves the highest there.
INSTANTIATE_TEST_SUITE_P(
    Session, LevelCourseTest,
    ::testing::Values(
        LevelCourseRow{"PausedTwiceThenWon",
                       2,
                       2,
                       {"pause", "pause", "play", "play", "harvest", "finish", "finish"},
                       {"started 2", "paused", "resumed", "counted Harvest", "won", "paused"},
                       3},
        LevelCourseRow{"AnOlderLevelWonUnlocksNothing", 1, 5, {"finish"}, {"started 1", "won", "paused"}, 5},
        LevelCourseRow{"TheLastLevelWonUnlocksNothing",
                       kLevelCount,
                       kLevelCount,
                       {"finish"},
                       {"started " + std::to_string(kLevelCount), "won", "paused"},
                       kLevelCount},
        LevelCourseRow{"LostThenFinished",
                       2,
                       2,
                       {"crash", "finish", "crash"},
                       {"started 2", "lost: Crashed", "paused"},
                       2},
        LevelCourseRow{"WonThenLost", 2, 2, {"finish", "crash"}, {"started 2", "won", "paused"}, 3}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace farm::test

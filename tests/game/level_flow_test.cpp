// Winning, losing and the windows of a mission level, in the bundled game scene.

#include "CaseNames.h"
#include "GameSceneFixture.h"
#include "feedback/Timer.h"
#include "feedback/WinScreen.h"
#include "fields/Field.h"
#include "fields/FieldCell.h"
#include "fields/FieldsController.h"
#include "game/LevelStartingConditions.h"
#include "game/LoseVolumes.h"
#include "game/PauseKey.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "session/Levels.h"
#include "tasks/Checkpoint.h"
#include "tasks/TaskController.h"
#include "tasks/TextManager.h"

namespace farm::test {
namespace {

class LevelTest : public GameSceneTest {
protected:
    void Play(int level) {
        missions = StartMission(level);
        ASSERT_NE(missions, nullptr);
    }
    SceneObject* Window(const Ref<WinScreen>& w) const { return w->sceneObject(); }
    std::string LoseReason() const {
        return gm->lose_screen->transform()->Find("Reason")->sceneObject()->GetComponent<Text>()->text;
    }
    Collider& PlayerCollider() const {
        return *gm->playerTransform()->sceneObject()->GetComponent<BoxCollider>();
    }

    /// Drives as a player would, through the input axes: steer for the target, slow for bends.
    void DriveTowardsTheTarget(const std::function<bool()>& done, int maxFrames = 60 * 120) {
        InputSystem* input = InputSystem::Current();
        for (int frame = 0; frame < maxFrames && !done(); ++frame) {
            const Transform* car = gm->playerTransform();
            const Vector3 toTarget = missions->transform()->position() - car->position();
            const Vector3 forward = car->forward();
            const float angle = std::atan2(glm::dot(glm::cross(forward, toTarget), Vector3(0, 1, 0)),
                                           glm::dot(forward, toTarget));
            // Positive: the target lies to the right, where "Horizontal" steers.
            input->SetDeviceAxis("Horizontal", std::clamp(angle * 2.0f, -1.0f, 1.0f));
            const float speed = car->sceneObject()->GetComponent<VehicleController>()->speed();
            const bool bend = std::abs(angle) > 0.5f;
            input->SetDeviceAxis("Vertical", bend ? (speed > 4 ? 0.0f : 0.5f) : 0.8f);
            if (bend && speed > 6)
                input->PressKey("space");
            else
                input->ReleaseKey("space");
            engine.Step(1.0 / 60);
        }
        input->SetDeviceAxis("Vertical", 0);
        input->SetDeviceAxis("Horizontal", 0);
    }

    TaskController* missions = nullptr;
};

struct Unlock {
    int level, highest, highestAfter;
};

class UnlockTest : public LevelTest, public ::testing::WithParamInterface<Unlock> {};

TEST_P(UnlockTest, WinningPaysAndUnlocksOnlyFromTheHighestLevelUpTo30) {
    Play(1);
    PlayerData::missionLevel = GetParam().level;
    PlayerData::highestLevel = GetParam().highest;
    const int gold = PlayerData::Gold();
    missions->MissionCompleted.Invoke();
    EXPECT_EQ(PlayerData::highestLevel, GetParam().highestAfter);
    EXPECT_EQ(PlayerData::Gold(), gold + missions->currentTask.reward);
    EXPECT_EQ(Preferences::GetInt("GoldCurrent"), gold + missions->currentTask.reward);  // saved
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(Window(gm->winMenu)->activeSelf());
    EXPECT_FALSE(gm->commonGameGUI->transform()->Find("Pause")->sceneObject()->activeSelf());
    EXPECT_FALSE(gm->commonGUI->activeSelf());
    EXPECT_EQ(gm->levelOutcome(), GameManager::LevelOutcome::Won);
    // The completion handler fires again on every later count: the level is paid once.
    missions->MissionCompleted.Invoke();
    EXPECT_EQ(PlayerData::Gold(), gold + missions->currentTask.reward);
}

INSTANTIATE_TEST_SUITE_P(Levels, UnlockTest,
                         ::testing::Values(Unlock{29, 29, 30}, Unlock{30, 30, 30}, Unlock{3, 7, 7}));

TEST_F(LevelTest, LosingPaysNothingAndSavesNothing) {
    Play(3);
    int lost = 0;
    Connection watch = gm->YouLose.Add([&] { ++lost; });
    const int saved = Preferences::GetInt("GoldCurrent");
    PlayerData::SetGold(saved + 55);  // earned in play, not saved yet
    // The pond ends the game only for the player's vehicle.
    GameOver* pond = FindObjectOfType<GameOver>();
    ASSERT_NE(pond, nullptr);
    pond->OnTriggerEnter(*pond->sceneObject()->GetComponent<BoxCollider>());
    EXPECT_EQ(lost, 0);
    pond->OnTriggerEnter(PlayerCollider());
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(PlayerData::Gold(), saved + 55);
    EXPECT_EQ(Preferences::GetInt("GoldCurrent"), saved);
    EXPECT_TRUE(gm->lose_screen->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(gm->levelOutcome(), GameManager::LevelOutcome::Lost);
    EXPECT_EQ(LoseReason(), "You drove into the water.");
}

// The lose window says why; a second cause behind the open window does not change what it says.
TEST_F(LevelTest, TheLoseWindowNamesTheFirstReason) {
    Play(2);
    EXPECT_FALSE(gm->lose_screen->activeSelf());
    gm->GameOver("The time ran out.");
    EXPECT_EQ(LoseReason(), "The time ran out.");
    gm->GameOver("The towed car was wrecked.");
    EXPECT_EQ(LoseReason(), "The time ran out.");
}

TEST_F(LevelTest, LevelOneHoldsItsTextBackUntilTheTutorialSubstituteEndsIt) {
    Play(1);
    ASSERT_EQ(PlayerData::tutorialCompleted, 0);  // a new player
    SceneObject* panel = gm->textManager->textObject.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    engine.Step(1.0 / 60);
    EXPECT_EQ(PlayerData::tutorialCompleted, 1);
    EXPECT_TRUE(panel->activeSelf());
    const std::string shown = panel->GetComponentInChildren<Text>()->text;
    EXPECT_NE(shown.find('\n'), std::string::npos);
    EXPECT_EQ(shown.find("\\n"), std::string::npos);
}

TEST_F(LevelTest, AnyOtherLevelShowsItsTextAtOnce) {
    Play(2);
    EXPECT_TRUE(FindObject("GameCanvas/TaskPanel")->activeSelf());
}

struct NextButton {
    int level;
    bool clickable;
};

class NextButtonTest : public LevelTest, public ::testing::WithParamInterface<NextButton> {};

// 999 has no task: the last level is played.
TEST_P(NextButtonTest, TheLastTaskHasNoNextLevel) {
    Play(GetParam().level);
    gm->ShowWinMenu();
    EXPECT_EQ(gm->winMenu->nextLevelButton->interactable(), GetParam().clickable);
}

INSTANTIATE_TEST_SUITE_P(Levels, NextButtonTest,
                         ::testing::Values(NextButton{1, true}, NextButton{999, false}));

TEST_F(LevelTest, AStoredLevelWithoutATaskPlaysTheHighestOneBelowIt) {
    Play(31);  // past the last level there is
    const int last = static_cast<int>(missions->tasks.size()) - 1;
    EXPECT_EQ(PlayerData::missionLevel, last);
    EXPECT_EQ(missions->currentTask.special_name, missions->tasks[static_cast<size_t>(last)].special_name);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Mission level 31 has no task; playing level " + std::to_string(last)));
}

TEST_F(LevelTest, TheTaskPicksTheVehicleAndItsStart) {
    Play(4);
    EXPECT_EQ(gm->playerCar()->type, CarType::Harvester);
    const Transform* start = missions->currentTask.startPosition.Get();
    EXPECT_LT(glm::length(gm->playerTransform()->position() - start->position()), 1.0f);
    EXPECT_TRUE(missions->arrow->sceneObject()->activeSelf());
    EXPECT_TRUE(missions->targetMarker->activeSelf());
}

TEST_F(LevelTest, ACheckpointMovesTheTargetOnceAndOnlyForThePlayer) {
    Play(1);
    auto* stop = FindObject("Levels/Level1/Stop0")->GetComponent<Checkpoint>();
    Transform* next = stop->newTarget.Get();
    stop->OnTriggerEnter(*stop->sceneObject()->GetComponent<BoxCollider>());  // not the player
    EXPECT_FALSE(stop->reached);
    stop->OnTriggerEnter(PlayerCollider());
    EXPECT_TRUE(next->sceneObject()->activeSelf());
    EXPECT_FALSE(stop->sceneObject()->activeSelf());
    EXPECT_LT(glm::length(missions->transform()->position() - next->position()), 0.01f);
    // Again: nothing changes, even with the next stop hidden and the target moved away.
    next->sceneObject()->SetActive(false);
    missions->transform()->SetPosition(Vector3(0));
    stop->OnTriggerEnter(PlayerCollider());
    EXPECT_FALSE(next->sceneObject()->activeSelf());
    EXPECT_EQ(missions->transform()->position(), Vector3(0));
}

TEST_F(LevelTest, TimeRunningOutAfterTheWinOnlyHidesTheCountdown) {
    Play(2);
    Timer* timer = FindObjectOfType<Timer>();
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->timerActive);
    missions->CompleteMission();
    Time::SetTimeScale(1);  // played on behind the window
    engine.StepSeconds(62);
    EXPECT_FALSE(timer->sceneObject()->activeSelf());
    EXPECT_FALSE(gm->lose_screen->activeSelf());
    EXPECT_EQ(gm->levelOutcome(), GameManager::LevelOutcome::Won);
}

TEST_F(LevelTest, AnUntimedLevelHasNoCountdown) {
    Play(1);
    Timer* timer = FindObjectOfType<Timer>(true);
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->timerActive);
    EXPECT_FALSE(timer->sceneObject()->activeSelf());
}

TEST_F(LevelTest, EscapeOpensThePauseWindowAndClosesIt) {
    Play(2);
    engine.StepSeconds(1.2);  // the start routine has set the game going
    SceneObject* window = FindObjectOfType<PauseKey>()->window.Get();
    auto press = [&] {
        InputSystem::Current()->PressKey("escape");
        engine.Step(1.0 / 60);
        InputSystem::Current()->ReleaseKey("escape");
        engine.Step(1.0 / 60);
    };
    press();
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);
    press();
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1);
    // Opened again, it says nothing of a save made on an earlier visit.
    window->transform()->Find("Saved")->sceneObject()->SetActive(true);
    press();
    EXPECT_TRUE(window->activeSelf());
    EXPECT_FALSE(window->transform()->Find("Saved")->sceneObject()->activeSelf());
    press();
    gm->GameOver();  // a lost game stays still
    press();
    EXPECT_FALSE(window->activeSelf());
}

// The upgrade button sits with the HUD: an open window covers it, and pressed from a stopped game
// it leaves the clock running, or the next game's start would wait for ever.
TEST_F(GameSceneTest, TheUpgradeButtonIsUnderThePauseWindowAndLeavesTimeRunning) {
    StartGame(GameRegime::Free);
    engine.StepSeconds(1.2);
    SceneObject* upgrade = FindObject("GameCanvas/CommonGUI/UpgradeButton");
    ASSERT_NE(upgrade, nullptr);
    const UiFrame frame = FrameOf(*upgrade);
    const Vector2 middle = frame.ToScreen(frame.min + frame.size * 0.5f);
    EventSystem* events = EventSystem::current();
    ASSERT_NE(events, nullptr);
    ASSERT_EQ(events->Raycast(middle), upgrade->transform()->Find("Label")->sceneObject());
    FindObject("GameCanvas/CommonGameGUI/Pause")->GetComponent<Button>()->Press();
    engine.Step(1.0 / 60);
    ASSERT_EQ(Time::timeScale(), 0);
    SceneObject* hit = events->Raycast(middle);
    ASSERT_NE(hit, nullptr);
    EXPECT_FALSE(hit == upgrade || hit->transform()->IsChildOf(upgrade->transform())) << hit->name();

    upgrade->GetComponent<Button>()->Press();
    engine.Step(1.0 / 60);
    EXPECT_EQ(engine.activeScene().name(), "menu");
    EXPECT_EQ(Time::timeScale(), 1);
}

// A level starts clear of the service points: standing in one at the start shows its refusal
// ("You can't buy any vehicles right now") before the player has done anything.
TEST_F(LevelTest, NoLevelStartsWithAMessage) {
    for (int level = 1; level <= kLevelCount; ++level) {
        Play(level);
        engine.StepSeconds(2);
        const Transform* at = FindObject("GameCanvas")->transform()->Find("MessageLabel");
        ASSERT_NE(at, nullptr);
        const SceneObject* label = at->sceneObject();
        EXPECT_FALSE(label->activeSelf()) << "level " << level << ": " << label->GetComponent<Text>()->text;
        // Nor inside a building, whose collider pushes the vehicle through the ground: it stands
        // where it was put.
        const Vector3 start =
            FindObject("/Levels/Level" + std::to_string(level) + "/Start")->transform()->position();
        const Vector3 now = gm->playerTransform()->position();
        EXPECT_LT(glm::distance(Vector2(now.x, now.z), Vector2(start.x, start.z)), 1.5f) << "level " << level;
        EXPECT_GT(now.y, start.y - 2.0f) << "level " << level;
    }
}

// The free ride's farm is saved from the pause window, and the next ride finds it so.
TEST_F(GameSceneTest, ThePauseWindowSavesTheFarmForTheNextRide) {
    StartGame(GameRegime::Free);
    engine.StepSeconds(1.2);
    Transform* tractor = gm->playerTransform();
    ASSERT_NE(tractor, nullptr);
    const Vector3 moved = tractor->position() + Vector3(6, 0, 9);
    tractor->SetPosition(moved);
    engine.StepSeconds(0.5);
    const Vector3 parked = tractor->position();
    FindObject("GameCanvas/CommonGameGUI/Pause")->GetComponent<Button>()->Press();
    SceneObject* save = FindObject("GameCanvas/PauseWindow/SaveButton");
    ASSERT_NE(save, nullptr);
    save->GetComponent<Button>()->Press();
    EXPECT_TRUE(FindObject("GameCanvas/PauseWindow/Saved"));
    FindObject("GameCanvas/PauseWindow/MenuButton")->GetComponent<Button>()->Press();
    engine.Step(1.0 / 60);

    ASSERT_TRUE(engine.LoadSceneNow("game"));
    gm = GameManager::instance;
    engine.Step(1.0 / 60);
    const Vector3 again = gm->playerTransform()->position();
    EXPECT_NEAR(again.x, parked.x, 0.1f);
    EXPECT_NEAR(again.z, parked.z, 0.1f);
}

struct FieldStart {
    const char* name;
    ItemType action;
    FieldState state;
    TraktorInstrumentType instrument;
};

class FieldStartTest : public LevelTest, public ::testing::WithParamInterface<FieldStart> {};

// Levels of the field and dairy work start from a first field in a given state, one frame in.
TEST_P(FieldStartTest, TheFirstFieldIsSetOneFrameAfterTheStart) {
    Play(2);
    Field* first = gm->fieldsController->farmFields[0].Get();
    ASSERT_NE(first, nullptr);
    first->fieldRequiresInstrument = TraktorInstrumentType::JCB;  // neither of the rows' kinds
    missions->tasks[2].actionRequired = GetParam().action;
    ASSERT_TRUE(missions->Init());  // the level again, now counting that action
    ApplyStartingConditions(*missions);
    EXPECT_EQ(first->fieldRequiresInstrument, TraktorInstrumentType::JCB);
    engine.Step(1.0 / 60);
    EXPECT_EQ(first->fieldRequiresInstrument, GetParam().instrument);
    int other = 0;
    for (int i = 0; i < first->countX(); ++i)
        for (int j = 0; j < first->countZ(); ++j)
            if (FieldCell* cell = first->CellAt(i, j); cell && cell->cellInfo.state != GetParam().state)
                ++other;
    EXPECT_EQ(other, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FieldStartTest,
                         ::testing::Values(FieldStart{"Bales", ItemType::MakeTuk, FieldState::none,
                                                      TraktorInstrumentType::TukMaker},
                                           FieldStart{"MixerToField", ItemType::MixerToField,
                                                      FieldState::PlantGrow, TraktorInstrumentType::Mixer},
                                           FieldStart{"Milk", ItemType::TakeMilk, FieldState::none,
                                                      TraktorInstrumentType::Harvester}),
                         [](const auto& param) { return std::string(param.param.name); });

// A player's drive through the first level's route: steer towards the target with the axes.
TEST_F(LevelTest, TheFirstLevelIsWonByDrivingItsRoute) {
    Play(1);
    const int gold = PlayerData::Gold();
    DriveTowardsTheTarget([&] { return gm->levelOutcome() != GameManager::LevelOutcome::Running; });
    EXPECT_EQ(gm->levelOutcome(), GameManager::LevelOutcome::Won);
    EXPECT_EQ(PlayerData::Gold(), gold + missions->currentTask.reward);
    EXPECT_EQ(PlayerData::highestLevel, 2);
    EXPECT_TRUE(Window(gm->winMenu)->activeSelf());
}

// Every level that counts an action is won only once the action is done: its finish ring, when
// it has one, does not win on its own.
TEST_F(LevelTest, ALevelThatCountsAnActionIsNotWonWithoutIt) {
    for (int level = 1; level <= kLevelCount; ++level) {
        Play(level);
        const ItemType action = missions->currentTask.actionRequired;
        if (!HasCounter(action)) continue;
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_GE(missions->currentTask.quantityActionRequired, 1);
        for (FinishMission* finish : FindObjectsOfType<FinishMission>(true))
            if (finish->transform()->IsChildOf(
                    FindObject("/Levels/Level" + std::to_string(level))->transform()))
                finish->OnTriggerEnter(PlayerCollider());
        engine.StepFrames(5);
        EXPECT_EQ(gm->levelOutcome(), GameManager::LevelOutcome::Running);
        missions->IncrementItem(action, missions->currentTask.quantityActionRequired);
        EXPECT_EQ(gm->levelOutcome(), GameManager::LevelOutcome::Won);
    }
}

TEST_F(LevelTest, AMissionLevelKeepsItsOwnVehicle) {
    Play(2);
    const CarType driven = gm->playerCar()->type;
    EXPECT_FALSE(gm->chooseNextCarButton->sceneObject()->activeInHierarchy());
    gm->ChooseNextCar();
    EXPECT_EQ(gm->playerCar()->type, driven);
    EXPECT_EQ(gm->currentPlayerCarInfo()->type, driven);
}

struct ServiceLevel {
    int level;
    Ref<SceneObject> GameManager::*button;
};

class ServiceLevelTest : public LevelTest, public ::testing::WithParamInterface<ServiceLevel> {};

// Refuel and repair levels: drive to the lit service point and press the service it offers. The
// refuel level is the harvester's, a straight drive away (level 5 starts up on the snowy hill,
// behind trees a straight line would meet).
TEST_P(ServiceLevelTest, IsWonByDrivingToTheServiceAndPayingForIt) {
    Play(GetParam().level);
    SceneObject* offered = (gm->*GetParam().button).Get();
    ASSERT_NE(offered, nullptr);
    engine.StepFrames(5);  // the starting condition has worn the vehicle down
    const int gold = PlayerData::Gold();
    DriveTowardsTheTarget([&] { return offered->activeSelf(); });
    ASSERT_TRUE(offered->activeSelf());
    offered->GetComponent<Button>()->Press();
    EXPECT_EQ(gm->levelOutcome(), GameManager::LevelOutcome::Won);
    EXPECT_EQ(PlayerData::Gold(), gold - 100 + missions->currentTask.reward);
}

INSTANTIATE_TEST_SUITE_P(Levels, ServiceLevelTest,
                         ::testing::Values(ServiceLevel{13, &GameManager::interactionButtonGO},
                                           ServiceLevel{6, &GameManager::interactionRepairButtonGO}));

}  // namespace
}  // namespace farm::test

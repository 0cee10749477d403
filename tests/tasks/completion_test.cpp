/*
 * Checks when counter writes turn into MissionCompleted. A test sets the current task's kind and
 * quantity, calls AddCompletionHandler(), then writes counters and counts the raises. The handler
 * runs on a notification of whatever kind, but compares only the task's own counter with the
 * quantity. The kind is read when the handler is subscribed, so a test sets the task up first.
 */
#include <string>

#include "CaseNames.h"
#include "TasksFixture.h"

namespace farm::test {
namespace {

struct Write {
    ItemType item;
    int value;
};

// One task with the writes around its subscription. The expected number counts raises, not whether
// the task was completed, since one task can raise several times.
struct CompletionCase {
    const char* name;
    ItemType actionRequired;
    int quantity;
    std::vector<Write> before;  // written before the handler is subscribed
    std::vector<Write> writes;
    int expectedCompletions;
};

class CompletionTest : public TasksTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionTest, RaisesMissionCompletedOnNotificationsOnceTheCountIsReached) {
    const CompletionCase& c = GetParam();
    // These writes notify while no completion handler is there, so they can fill a counter without
    // raising anything.
    for (const Write& w : c.before) controller->SetCounter(w.item, w.value);
    controller->currentTask.actionRequired = c.actionRequired;
    controller->currentTask.quantityActionRequired = c.quantity;
    controller->AddCompletionHandler();
    for (const Write& w : c.writes) controller->SetCounter(w.item, w.value);
    EXPECT_EQ(completions, c.expectedCompletions);
}

using I = ItemType;
// With quantity 2, writing TukToMixer 1, 2, 3 and then SoldMilk 1 raises three times: not at 1,
// then at 2, at 3, and at the milk, because the tuk counter still stands at 3. With quantity 1,
// writing MakeTuk 1 and then 0 raises once, as the counter is compared afresh each time.
INSTANTIATE_TEST_SUITE_P(
    Tasks, CompletionTest,
    ::testing::Values(
        CompletionCase{
            "ZeroQuantityCompletesOnAnyFirstNotification", I::Refuel, 0, {}, {{I::TakeMilk, 1}}, 1},
        CompletionCase{"AnotherKindRechecksTheTasksOwnCounter",
                       I::Harvest,
                       1,
                       {{I::Harvest, 1}},
                       {{I::FeedBought, 1}},
                       1},
        CompletionCase{"AnotherKindDoesNotCompleteBelowTheQuantity",
                       I::Harvest,
                       3,
                       {},
                       {{I::Harvest, 2}, {I::FeedBought, 9}},
                       0},
        CompletionCase{"NeverRemovedSoEveryLaterNotificationRaisesAgain",
                       I::TukToMixer,
                       2,
                       {},
                       {{I::TukToMixer, 1}, {I::TukToMixer, 2}, {I::TukToMixer, 3}, {I::SoldMilk, 1}},
                       3},
        CompletionCase{
            "FallingBackBelowStopsCompleting", I::MakeTuk, 1, {}, {{I::MakeTuk, 1}, {I::MakeTuk, 0}}, 1},
        CompletionCase{"HomeStoreDeliveriesNeverComplete",
                       I::DeliveredToHomeStore,
                       1,
                       {},
                       {{I::DeliveredToHomeStore, 1}, {I::DeliveredToHomeStore, 5}, {I::Harvest, 1}},
                       0},
        CompletionCase{
            "HomeStoreTaskHasNoHandlerEvenAtZero", I::DeliveredToHomeStore, 0, {}, {{I::Harvest, 1}}, 0},
        CompletionCase{"PlaceTaskHasNoHandler", I::No, 0, {}, {{I::Harvest, 1}, {I::Refuel, 1}}, 0}),
    [](const auto& c) { return std::string(c.param.name); });

// Every counting kind must compare its own counter: the level's count reached through the
// property that the producers write.
TEST_F(TasksTest, EachCountingKindCompletesThroughItsOwnProperty) {
    for (const auto& p : CounterProperties()) {
        // Kinds that no counter completes, such as home store deliveries, would never reach the
        // expected win.
        if (!TaskController::CompletesByCounter(p.item)) continue;
        SCOPED_TRACE(p.name);
        // Each kind gets its own controller, so counters and handlers of the previous round cannot
        // complete this one.
        TaskController& level = *SceneObject::Create(p.name)->AddComponent<TaskController>();
        int won = 0;
        Connection watch = level.MissionCompleted.Add([&] { ++won; });
        level.currentTask.actionRequired = p.item;
        level.currentTask.quantityActionRequired = 2;
        level.AddCompletionHandler();

        // The other counters go to 5, well above the quantity of 2. Each write runs the handler
        // while the task's own counter is still 0, so a comparison with the wrong counter would
        // show up as a win.
        for (const auto& other : CounterProperties())
            if (other.item != p.item) (level.*other.set)(5);
        EXPECT_EQ(won, 0) << "completed by another counter";
        (level.*p.set)((level.*p.get)() + 1);
        // The own counter is now 1 of 2; the next increment makes it 2 and must win exactly once.
        EXPECT_EQ(won, 0);
        (level.*p.set)((level.*p.get)() + 1);
        EXPECT_EQ(won, 1);
    }
}

// No engine step runs between the write and the check, so the raise cannot be deferred to a frame.
// Code that writes a counter must expect completion handlers to have run when the setter returns.
TEST_F(TasksTest, MissionCompletedRunsInsideTheProducersWrite) {
    controller->currentTask.actionRequired = ItemType::SoldMilk;
    controller->currentTask.quantityActionRequired = 1;
    controller->AddCompletionHandler();
    controller->SetSoldMilk(1);
    EXPECT_EQ(completions, 1);  // before the producer's next statement
}

TEST_F(TasksTest, SubscribingAgainReplacesTheHandler) {
    controller->currentTask.actionRequired = ItemType::Harvest;
    controller->currentTask.quantityActionRequired = 1;
    controller->AddCompletionHandler();
    controller->AddCompletionHandler();
    controller->SetHarvested(1);
    // Two live subscriptions would make this 2.
    EXPECT_EQ(completions, 1);

    controller->currentTask.actionRequired = ItemType::No;
    // For a kind without a counter the call still removes the old handler and adds none. Harvested
    // grows to 2 here, and completions stays at 1.
    controller->AddCompletionHandler();
    controller->SetHarvested(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TasksTest, ClearingTheEventLeavesCountersCompletingNothing) {
    controller->currentTask.actionRequired = ItemType::FeedBought;
    controller->currentTask.quantityActionRequired = 1;
    controller->AddCompletionHandler();
    // Clearing drops every listener of the event, the fixture's own recorder included, which is
    // why notified stays empty too.
    controller->ItemIncremented.Clear();
    controller->SetFeedBought(3);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(notified.empty());
}

}  // namespace
}  // namespace farm::test

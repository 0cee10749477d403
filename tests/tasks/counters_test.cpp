/*
 * Checks the counters as storage and as a source of notifications, and the payment of gold. Writes
 * go in by property, by IncrementItem() or by ResetTaskCounters(), and are judged by the values
 * read back and by the order of kinds in the fixture's notified list. A notification reports that
 * a counter was written, not that it grew, and listeners have to read the value to tell the
 * difference.
 */
#include <climits>

#include "CaseNames.h"
#include "TasksFixture.h"

namespace farm::test {
namespace {

using CountersTest = TasksTest;

TEST_F(CountersTest, EachPropertyStoresBeforeNotifyingItsOwnKind) {
    for (const auto& p : CounterProperties()) {
        SCOPED_TRACE(p.name);
        TaskController& fresh = *SceneObject::Create(p.name)->AddComponent<TaskController>();
        std::vector<std::pair<ItemType, int>> seen;  // kind, and the property's value as seen then
        // The listener reads the property during the notification. If the setter notified before
        // storing, it would record 0 instead of 7.
        Connection watch =
            fresh.ItemIncremented.Add([&](ItemType item) { seen.emplace_back(item, (fresh.*p.get)()); });

        (fresh.*p.set)(7);
        EXPECT_EQ(seen, (std::vector<std::pair<ItemType, int>>{{p.item, 7}}));
        EXPECT_EQ(fresh.Counter(p.item), 7);
        // A setter wired to a second counter would leave a value other than 0 here.
        for (const auto& other : CounterProperties())
            if (other.item != p.item) {
                EXPECT_EQ((fresh.*other.get)(), 0) << other.name;
            }
    }
}

TEST_F(CountersTest, WritesThatDoNotGrowStillNotify) {
    controller->SetSoldMilk(2);
    controller->SetSoldMilk(2);
    controller->SetSoldMilk(0);
    // Three writes give three notifications, for the repeated 2 and the fall to 0 as well.
    EXPECT_EQ(notified, std::vector<ItemType>(3, ItemType::SoldMilk));
    EXPECT_EQ(controller->SoldMilk(), 0);
}

struct IncrementCase {
    const char* name;
    ItemType item;
    int quantity;
    // Kinds without a counter must also read 0 through Counter(), so that lookup has to accept
    // values outside the enumeration.
    int expectedCounter;  // of `item`, 0 when it has none
    std::vector<ItemType> expectedNotified;
};

class IncrementItemTest : public TasksTest, public ::testing::WithParamInterface<IncrementCase> {};

TEST_P(IncrementItemTest, AddsToItsCounterAndNotifiesOnce) {
    const IncrementCase& c = GetParam();
    controller->IncrementItem(c.item, c.quantity);
    EXPECT_EQ(notified, c.expectedNotified);
    EXPECT_EQ(controller->Counter(c.item), c.expectedCounter);
    // The counters all start at 0, so their sum equals the expected value unless the quantity was
    // also added elsewhere.
    int total = 0;
    for (int v : AllCounters()) total += v;
    EXPECT_EQ(total, c.expectedCounter) << "another counter moved";
}

// No and the values just outside the range, -1 and 13, neither count nor notify. A quantity of 0
// or below is no reason to skip: -2 leaves the counter at -2 and still notifies once.
INSTANTIATE_TEST_SUITE_P(
    Items, IncrementItemTest,
    ::testing::Values(
        IncrementCase{"NoChangesNothing", ItemType::No, 5, 0, {}},
        IncrementCase{"Harvest", ItemType::Harvest, 3, 3, {ItemType::Harvest}},
        IncrementCase{"LastKind", ItemType::DeliveredToHomeStore, 2, 2, {ItemType::DeliveredToHomeStore}},
        IncrementCase{"NegativeQuantity", ItemType::Refuel, -2, -2, {ItemType::Refuel}},
        IncrementCase{"ZeroQuantityStillNotifies", ItemType::TakeMilk, 0, 0, {ItemType::TakeMilk}},
        IncrementCase{"PastTheLastKind", static_cast<ItemType>(13), 1, 0, {}},
        IncrementCase{"BelowNo", static_cast<ItemType>(-1), 1, 0, {}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(CountersTest, IncrementItemAddsToTheCurrentValue) {
    controller->SetTukToMixer(4);
    controller->IncrementItem(ItemType::TukToMixer, 3);
    EXPECT_EQ(controller->TukToMixer(), 7);
}

TEST_F(CountersTest, ResetWritesFourCountersInOrderAndKeepsTheOthers) {
    // Gives the counters the distinct values 1 to 12, so the final list shows exactly which were
    // zeroed and that the others kept 5 to 12.
    for (size_t i = 0; i < CounterProperties().size(); ++i)
        (controller->*CounterProperties()[i].set)(static_cast<int>(i) + 1);
    // The twelve setup writes were recorded as well; only those of the reset are to be compared.
    notified.clear();

    controller->ResetTaskCounters();

    // The order of notification is not the order of the table: the mixer delivery comes second
    // here but is the fourth property.
    EXPECT_EQ(notified, (std::vector<ItemType>{ItemType::Harvest, ItemType::MixerToField,
                                               ItemType::FeedBought, ItemType::MakeTuk}));
    // Harvested, Tuked, FeedBought, MixerToFieldDelivery are the first four properties.
    EXPECT_EQ(AllCounters(), (std::vector<int>{0, 0, 0, 0, 5, 6, 7, 8, 9, 10, 11, 12}));
}

// The reset writes 0 to FeedBought and so raises its kind once. A listener that counts
// notifications sees a purchase that never happened, so one that cares has to check the counter's
// value.
TEST_F(CountersTest, ResetCountsAsOneFeedPurchaseForAFeedListener) {
    int purchases = 0;
    Connection watch =
        controller->ItemIncremented.Add([&](ItemType item) { purchases += item == ItemType::FeedBought; });
    controller->ResetTaskCounters();
    EXPECT_EQ(purchases, 1);
}

struct GoldCase {
    const char* name;
    int gold;
    int reward;
    int expected;
};

class AddGoldTest : public TasksTest, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(AddGoldTest, PaysOnTopOfTheGoldAndAnnouncesIt) {
    PlayerData::SetGold(GetParam().gold);
    int announced = 0;
    Connection watch = PlayerData::GoldChanged.Add([&] {
        ++announced;
        // Read inside the handler, so the new amount must already be stored when the change is
        // announced.
        EXPECT_EQ(PlayerData::Gold(), GetParam().expected);
    });
    TaskController::AddGold(GetParam().reward);
    // The event belongs to PlayerData and not to the fixture, while the handler refers to a local
    // variable, so the subscription ends before the test does.
    watch.Disconnect();
    EXPECT_EQ(PlayerData::Gold(), GetParam().expected);
    EXPECT_EQ(announced, 1);
}

// A reward may be negative and take gold below zero: 10 - 30 gives -20. The last row requires
// INT_MAX + 1 to become INT_MIN, which a plain int sum does not guarantee, as signed overflow is
// undefined in C++.
INSTANTIATE_TEST_SUITE_P(Rewards, AddGoldTest,
                         ::testing::Values(GoldCase{"Reward", 100, 250, 350},
                                           GoldCase{"NegativeGoesBelowZero", 10, -30, -20},
                                           GoldCase{"ZeroStillAnnounces", 40, 0, 40},
                                           GoldCase{"WrapsLikeAPlainInteger", INT_MAX, 1, INT_MIN}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace farm::test

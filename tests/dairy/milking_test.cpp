// The feeders, the milking station and the milk truck: milking from a full feeder to exactly 100,
// and the dairy's starting states in a level.

#include <gtest/gtest.h>

#include "CaseNames.h"
#include "DairyFixture.h"

namespace farm::test {
namespace {

// Follows feed as it turns into milk: a feeder reaching 100 starts the station, and each pass adds
// 10 to the station and takes 10 from the feeders until the station is full. Levels are set by
// hand and time is stepped in five-second passes, so the results can be checked pass by pass. The
// later tests hold the station full to see feeders wait, and start mission levels to see which
// part of the chain the task fills beforehand.
TEST_F(DairyTest, AFullFeederMilksTheStationToExactlyOneHundredInTenPasses) {
    StartDairy(GameRegime::Free);
    ASSERT_GE(feeders.size(), 1u);
    // One step short of 100, so that nothing is milked yet and the rise below is what starts it.
    for (CowFeeder* f : feeders) f->SetFillingLevel(90);
    EXPECT_FALSE(station->filling);
    EXPECT_FALSE(feeders[0]->full);
    const int events = EventCounter::instance ? EventCounter::instance->Counter() : 0;

    // Every feeder reaching 100 asks for milking; one milking runs.
    for (CowFeeder* f : feeders) f->SetFillingLevel(f->FillingLevel() + 10);
    EXPECT_TRUE(station->filling);
    EXPECT_FLOAT_EQ(station->FillingLevel(), 10) << "the first pass is at once";
    // Every feeder gives 10 in a pass while the station gains 10 in all, however many feeders
    // there are.
    for (CowFeeder* f : feeders) EXPECT_FLOAT_EQ(f->FillingLevel(), 90);
    if (station->indicator) {
        EXPECT_EQ(station->indicator->text, "10%");
    }

    engine.StepSeconds(0.5);  // off the pass boundaries (each wait ends on a frame)
    // Pass 1 ran at the start, so pass n falls 5 * (n - 1) seconds later; the tenth comes at 45
    // seconds and is checked at about 45.5.
    for (int pass = 2; pass <= 10; ++pass) {
        engine.StepSeconds(5.0);
        EXPECT_FLOAT_EQ(station->FillingLevel(), 10.0f * static_cast<float>(pass)) << "pass " << pass;
    }
    EXPECT_TRUE(station->full);
    EXPECT_FALSE(station->filling);
    if (station->indicator) {
        EXPECT_EQ(station->indicator->text, "100%");
    }
    // The whole milking counts as one event, not one per pass or per feeder.
    if (EventCounter::instance) {
        EXPECT_EQ(EventCounter::instance->Counter(), events + 1);
    }
    engine.StepSeconds(30);
    EXPECT_FLOAT_EQ(station->FillingLevel(), 100) << "exactly 100 stops the milking";
    for (CowFeeder* f : feeders) EXPECT_FLOAT_EQ(f->FillingLevel(), 0);
}

TEST_F(DairyTest, AFullStationTakesNoFeedUntilItsMilkIsTaken) {
    StartDairy(GameRegime::Free);
    station->SetFillingLevel(100);
    // A full feeder asks for milking at once, but a full station turns it down and the feed stays
    // at 100.
    feeders[0]->SetFillingLevel(100);
    engine.StepSeconds(10);
    EXPECT_FLOAT_EQ(station->FillingLevel(), 100);
    EXPECT_FALSE(station->filling);
    EXPECT_FLOAT_EQ(feeders[0]->FillingLevel(), 100);

    // The truck takes the milk: the feed that waited is milked, from the next pass on.
    station->full = false;
    station->SetFillingLevel(0);
    // Room for just one pass. Unlike a milking started by a feeder filling up, this one doesn't
    // have to begin in the same instant.
    engine.StepSeconds(5.5);
    EXPECT_TRUE(station->filling);
    EXPECT_FLOAT_EQ(station->FillingLevel(), 10);
    EXPECT_FLOAT_EQ(feeders[0]->FillingLevel(), 90);
    // The nine passes left take 45 seconds; the rest is slack.
    engine.StepSeconds(50);
    EXPECT_TRUE(station->full);
    EXPECT_FLOAT_EQ(feeders[0]->FillingLevel(), 0);
}

TEST_F(DairyTest, AFeederShowsItsFeedOnlyWhenFull) {
    StartDairy(GameRegime::Free);
    station->SetFillingLevel(100);  // full: it eats nothing
    CowFeeder& feeder = *feeders[0];
    SceneObject* feed = feeder.transform()->GetChild(0)->sceneObject();
    EXPECT_FALSE(feed->activeSelf());
    // Just under the limit: neither the feed nor `full` may round up, and the indicator keeps the
    // half.
    feeder.SetFillingLevel(99.5f);
    EXPECT_FALSE(feed->activeSelf());
    EXPECT_FALSE(feeder.full);
    if (feeder.indicator) {
        EXPECT_EQ(feeder.indicator->text, "99.5%");
    }
    // Were the station taking feed, reaching 100 would milk at once and drop the feeder to 90
    // before the checks below.
    feeder.SetFillingLevel(100);
    EXPECT_TRUE(feed->activeSelf());
    EXPECT_TRUE(feeder.full);
}

// The levels a mission level should start with for a given task action, read after the dairy's
// first frame.
struct LevelStart {
    const char* name;
    ItemType action;
    float mixer, station, truck;
    const char* truckText;  // nullptr: not checked
};

class DairyLevelStartTest : public DairyTest, public ::testing::WithParamInterface<LevelStart> {};

TEST_P(DairyLevelStartTest, StartsInTheStateTheTaskNeeds) {
    const LevelStart& start = GetParam();
    StartDairy(GameRegime::Missions, start.action);
    EXPECT_FLOAT_EQ(mixer->FillingLevel(), start.mixer);
    // The mixer counts as full at any level above 0, the station and the truck only at 100.
    EXPECT_EQ(mixer->full, start.mixer > 0);
    EXPECT_FLOAT_EQ(station->FillingLevel(), start.station);
    EXPECT_EQ(station->full, start.station == 100);
    EXPECT_FLOAT_EQ(truck->fillingLevel, start.truck);
    EXPECT_EQ(truck->full, start.truck == 100);
    if (start.truckText && gm->containerMilkTruckText) {
        EXPECT_EQ(gm->containerMilkTruckText->text, start.truckText);
    }
    // The level set all this out, the player earned nothing yet: no rating window at the start.
    ASSERT_NE(EventCounter::instance, nullptr);
    EXPECT_EQ(EventCounter::instance->Counter(), 0);
}

// Each of the three dairy tasks fills only the link it begins from; Harvest is the control, where
// the whole chain starts empty.
INSTANTIATE_TEST_SUITE_P(Actions, DairyLevelStartTest,
                         ::testing::Values(LevelStart{"MixerToFeeder", ItemType::MixerToFeeder, 100, 0, 0,
                                                      nullptr},
                                           LevelStart{"TakeMilk", ItemType::TakeMilk, 0, 100, 0, nullptr},
                                           LevelStart{"SoldMilk", ItemType::SoldMilk, 0, 0, 100, "100%"},
                                           LevelStart{"Harvest", ItemType::Harvest, 0, 0, 0, "0%"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(DairyTest, TheFreeRideStartsTheDairyEmptyWhateverTheTask) {
    StartDairy(GameRegime::Free);
    gm->taskController->currentTask.actionRequired = ItemType::SoldMilk;
    // `Start` is run again by hand because the task was changed after the first frame. In the free
    // ride it must not fill the truck, though the same action does so in a mission.
    truck->Start();
    EXPECT_FALSE(truck->full);
    gm->taskController->currentTask.actionRequired = ItemType::MixerToFeeder;
    mixer->Start();
    EXPECT_FALSE(mixer->full);
}

}  // namespace
}  // namespace farm::test

// The feed mixer: what it takes in and what it refuses, its levels, and its emptying into the
// feeders.

#include <gtest/gtest.h>

#include "CaseNames.h"
#include "DairyFixture.h"
#include "dairy/PercentText.h"

namespace farm::test {
namespace {

// Plays the mixer by calling `Upload` and its trigger callbacks directly, then reads back the
// level, the load counts, the cargo visuals and the task counters. A table of load orders covers
// taking and refusing. The other tests follow the timed emptying: one pass of 10 on entering a
// feeder area, then one every five seconds until the mixer is empty or leaves. Each test calls
// `StartDairy` first, because that fills in `mixer` and `feeders`.
constexpr const char* kRefusal = "Use two hay bales for one sack of feed stuff.";

// One case of the load table. `levels` and `refused` are indexed by the position in `sequence`, so
// both need an entry for each letter.
struct Loads {
    const char* name;
    const char* sequence;       // h: a hay bale, f: a feed sack, in order
    std::vector<float> levels;  // the level after each load
    std::vector<bool> refused;  // whether that load was refused
};

class MixerLoadTest : public DairyTest, public ::testing::WithParamInterface<Loads> {};

TEST_P(MixerLoadTest, TakesTwoBalesAndOneSack) {
    StartDairy(GameRegime::Free);
    const Loads& loads = GetParam();
    int bales = 0, sacks = 0;
    for (size_t i = 0; loads.sequence[i]; ++i) {
        const bool hay = loads.sequence[i] == 'h';
        // Popups and counters are compared as differences, since an earlier load in the same
        // sequence may already have raised them.
        const int refusals = FloatingPopups(kRefusal);
        const int tukBefore = Counters().TukToMixer(), feedBefore = Counters().FeedToMixer();
        Package& load = Load(hay ? "hay" : "feedPackage");
        mixer->Upload(load);
        SCOPED_TRACE(std::string("load ") + std::to_string(i + 1));
        EXPECT_FLOAT_EQ(mixer->FillingLevel(), loads.levels[i]);
        EXPECT_EQ(FloatingPopups(kRefusal) - refusals, loads.refused[i] ? 1 : 0);
        // A refused load stays where it is; a taken one is back at rest, hidden.
        EXPECT_EQ(load.sceneObject()->activeSelf(), loads.refused[i]);
        // Only accepted loads are tallied, so for "ff" the final count expected is one sack.
        if (!loads.refused[i]) (hay ? bales : sacks)++;
        // An accepted load moves the counter of its own kind by one and leaves the other alone; a
        // refused load moves neither.
        EXPECT_EQ(Counters().TukToMixer() - tukBefore, hay && !loads.refused[i] ? 1 : 0);
        EXPECT_EQ(Counters().FeedToMixer() - feedBefore, !hay && !loads.refused[i] ? 1 : 0);
    }
    EXPECT_EQ(mixer->HayCount(), bales);
    EXPECT_EQ(mixer->FeedCount(), sacks);
    // `full` here means "has something in it", not "at 100": after "ff" the level is 30 and `full`
    // is already true.
    EXPECT_EQ(mixer->full, mixer->FillingLevel() > 0);
    // The indicator may be absent; both sides then read "none" and the comparison holds.
    EXPECT_EQ(mixer->indicator ? mixer->indicator->text : std::string("none"),
              mixer->indicator ? PercentText(loads.levels.back()) : std::string("none"));
}

// The first two accepted loads add 30 each and the third brings the level to 100, in whatever
// order they come. In "hfhhf" the level runs 30, 60, 100; the third bale and the second sack are
// then refused and it stays at 100.
INSTANTIATE_TEST_SUITE_P(
    Sequences, MixerLoadTest,
    ::testing::Values(
        Loads{"BaleBaleSack", "hhf", {30, 60, 100}, {false, false, false}},
        Loads{"SackBaleBale", "fhh", {30, 60, 100}, {false, false, false}},
        Loads{"ThirdBaleRefused", "hhh", {30, 60, 60}, {false, false, true}},
        Loads{"SecondSackRefused", "ff", {30, 30}, {false, true}},
        Loads{"FullThenMore", "hfhhf", {30, 60, 100, 100, 100}, {false, false, false, true, true}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(DairyTest, TheMixerShowsOneCargoVisualPerLevel) {
    StartDairy(GameRegime::Free);
    // Puts the three visuals into one string, so a single comparison proves both that the right
    // one is shown and that the other two are hidden.
    auto shown = [&] {
        return std::string(mixer->lowerLevel->sceneObject()->activeSelf() ? "L" : "-") +
               (mixer->MiddleLevel->sceneObject()->activeSelf() ? "M" : "-") +
               (mixer->upperLevel->sceneObject()->activeSelf() ? "U" : "-");
    };
    EXPECT_EQ(shown(), "---");
    mixer->Upload(Load("hay"));
    EXPECT_EQ(shown(), "L--");
    // The second load is a sack here, yet the middle visual appears: the visual follows the level,
    // not the kind of load.
    mixer->Upload(Load("feedPackage"));
    EXPECT_EQ(shown(), "-M-");
    mixer->Upload(Load("hay"));
    EXPECT_EQ(shown(), "--U");
}

TEST_F(DairyTest, AMixerAtSixtyFeedsInSixPassesAndCanBeFilledAgain) {
    StartDairy(GameRegime::Free);
    mixer->Upload(Load("hay"));
    mixer->Upload(Load("hay"));
    ASSERT_FLOAT_EQ(mixer->FillingLevel(), 60);
    std::vector<float> before;
    for (CowFeeder* f : feeders) before.push_back(f->FillingLevel());
    // This counter goes up once per emptied mixer, not once per pass.
    const int emptied = Counters().MixerToFeeder();
    Collider& area = Area("feederArea");

    mixer->OnTriggerEnter(area);
    EXPECT_FLOAT_EQ(mixer->FillingLevel(), 50) << "the first pass is at once";
    // Four more passes fall at 5, 10, 15 and 20 seconds, taking 50 down to 10. The extra half
    // second keeps the check away from a pass boundary.
    engine.StepSeconds(5.0 * 4 + 0.5);
    EXPECT_FLOAT_EQ(mixer->FillingLevel(), 10);
    EXPECT_EQ(Counters().MixerToFeeder(), emptied);
    engine.StepSeconds(5.0);
    EXPECT_FLOAT_EQ(mixer->FillingLevel(), 0);
    EXPECT_FALSE(mixer->full);
    EXPECT_FALSE(mixer->filling);
    EXPECT_EQ(mixer->HayCount(), 0);
    EXPECT_EQ(mixer->FeedCount(), 0);
    EXPECT_EQ(Counters().MixerToFeeder(), emptied + 1);
    // Each feeder gains the full 60, not a share of it. From empty that stays below 100, the level
    // at which a feeder would start the milking and lose feed again.
    for (size_t i = 0; i < feeders.size(); ++i) EXPECT_FLOAT_EQ(feeders[i]->FillingLevel(), before[i] + 60);
    engine.StepSeconds(20);
    EXPECT_EQ(Counters().MixerToFeeder(), emptied + 1) << "an empty mixer stops feeding";

    mixer->OnTriggerExit(area);
    mixer->Upload(Load("hay"));
    EXPECT_FLOAT_EQ(mixer->FillingLevel(), 30) << "an emptied mixer takes loads again";
}

TEST_F(DairyTest, LeavingTheFeederAreaPausesTheFeeding) {
    StartDairy(GameRegime::Free);
    for (const char* tag : {"hay", "hay", "feedPackage"}) mixer->Upload(Load(tag));
    Collider& area = Area("feederArea");
    Collider& elsewhere = Area("Untagged");

    mixer->OnTriggerEnter(elsewhere);
    EXPECT_FALSE(mixer->filling) << "only a feeder area feeds";
    mixer->OnTriggerEnter(area);
    // One pass at once and five timed ones take 60 off the full 100.
    engine.StepSeconds(5.0 * 5 + 0.5);
    ASSERT_FLOAT_EQ(mixer->FillingLevel(), 40);
    mixer->OnTriggerExit(area);
    // Long enough for six passes, so a feeding that was still running would have shown.
    engine.StepSeconds(30);
    EXPECT_FLOAT_EQ(mixer->FillingLevel(), 40);
    EXPECT_TRUE(mixer->full);

    // Back within one pass of leaving: one feeding goes on, not two.
    mixer->OnTriggerEnter(area);
    EXPECT_FLOAT_EQ(mixer->FillingLevel(), 30);
    mixer->OnTriggerExit(area);
    mixer->OnTriggerEnter(area);
    EXPECT_FLOAT_EQ(mixer->FillingLevel(), 20);
    // Exactly one pass fits in here. If the feeding from an earlier entry were still alive beside
    // the new one, the level would fall to 0 instead of 10.
    engine.StepSeconds(5.0 + 0.1);
    EXPECT_FLOAT_EQ(mixer->FillingLevel(), 10);
}

TEST_F(DairyTest, AnEmptyMixerIgnoresTheFeederArea) {
    StartDairy(GameRegime::Free);
    mixer->OnTriggerEnter(Area("feederArea"));
    EXPECT_FALSE(mixer->filling);
    // The entry isn't remembered either, not just left without a feeding.
    EXPECT_FALSE(mixer->_inTrigger);
}

}  // namespace
}  // namespace farm::test

// The dairy chain saved mid-way in the free ride and loaded again, and kept through the saves of
// scenes without the farm.

#include <gtest/gtest.h>

#include "DairyFixture.h"
#include "state/PlayerData.h"

namespace farm::test {
namespace {

class DairySaveTest : public DairyTest {
protected:
    /// Mixer at 60 % (two bales), feeders at 40, the station at 30 and milking, the truck full.
    void PlayToMidChain() {
        mixer->Upload(Load("hay"));
        mixer->Upload(Load("hay"));
        for (CowFeeder* f : feeders) f->SetFillingLevel(50);
        station->SetFillingLevel(20);
        station->StartUploading();  // its first pass at once: 30, feeders 40
        truck->full = true;
        truck->fillingLevel = 100;
        engine.StepSeconds(2);
    }

    void Restart(GameRegime regime) { StartDairy(regime); }

    void ExpectMidChain() {
        EXPECT_FLOAT_EQ(mixer->FillingLevel(), 60);
        EXPECT_EQ(mixer->HayCount(), 2);
        EXPECT_EQ(mixer->FeedCount(), 0);
        EXPECT_TRUE(mixer->full);
        EXPECT_FALSE(mixer->filling);
        ASSERT_FALSE(feeders.empty());
        for (CowFeeder* f : feeders) EXPECT_FLOAT_EQ(f->FillingLevel(), 40);
        EXPECT_FLOAT_EQ(station->FillingLevel(), 30);
        EXPECT_TRUE(station->filling);
        EXPECT_FALSE(station->full);
        EXPECT_TRUE(truck->full);
        EXPECT_FLOAT_EQ(truck->fillingLevel, 100);
    }
};

TEST_F(DairySaveTest, AFreeGameSavedMidChainResumesThere) {
    StartDairy(GameRegime::Free);
    PlayToMidChain();
    PlayerData::instance->SaveData();

    Restart(GameRegime::Free);
    ExpectMidChain();
    if (gm->containerMilkTruckText) {
        EXPECT_EQ(gm->containerMilkTruckText->text, "100%");
    }
    // The milking goes on where it was: its next pass a full pass later, and on to 100.
    engine.StepSeconds(4.5);
    EXPECT_FLOAT_EQ(station->FillingLevel(), 30);
    engine.StepSeconds(1);
    EXPECT_FLOAT_EQ(station->FillingLevel(), 40);
    for (CowFeeder* f : feeders) EXPECT_FLOAT_EQ(f->FillingLevel(), 30);
    engine.StepSeconds(5.0 * 6 + 1);
    EXPECT_FLOAT_EQ(station->FillingLevel(), 100);
    EXPECT_FALSE(station->filling);
}

TEST_F(DairySaveTest, AMissionLevelOrTheMenuSavingKeepsTheFarmsDairy) {
    StartDairy(GameRegime::Free);
    PlayToMidChain();
    PlayerData::instance->SaveData();

    Restart(GameRegime::Missions);  // a level's dairy is its own
    PlayerData::instance->SaveData();
    ASSERT_TRUE(engine.LoadSceneNow("menu"));
    PlayerData::instance->SaveData();

    Restart(GameRegime::Free);
    ExpectMidChain();
}

TEST_F(DairySaveTest, ANewFreeGameStartsWithAnEmptyDairy) {
    StartDairy(GameRegime::Free);
    EXPECT_FLOAT_EQ(mixer->FillingLevel(), 0);
    EXPECT_FALSE(mixer->full);
    EXPECT_FLOAT_EQ(station->FillingLevel(), 0);
    EXPECT_FALSE(station->filling);
    EXPECT_FALSE(truck->full);
    for (CowFeeder* f : feeders) EXPECT_FLOAT_EQ(f->FillingLevel(), 0);
}

}  // namespace
}  // namespace farm::test

// The save file written off the frame: a save point does not wait for the disk, the game quitting
// waits for it, a failure is told at the next frame, and a burst of saves is written in order.

#include <atomic>
#include <chrono>
#include <thread>

#include "StateFixture.h"
#include "state/SaveWriter.h"

namespace farm::test {
namespace {

std::atomic<bool> g_holdWrites{false};
std::atomic<int> g_replaced{0};
std::atomic<int> g_slowMs{0};

// Stands in for a slow disk: the writer waits here, its temporary flushed, before the save file.
void SlowDisk(const std::string& path) {
    if (!path.ends_with(".dat")) return;
    ++g_replaced;
    std::this_thread::sleep_for(std::chrono::milliseconds(g_slowMs.load()));
    while (g_holdWrites) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class SaveWriterTest : public StateTest {
protected:
    SaveWriterTest() {
        g_holdWrites = false, g_replaced = 0, g_slowMs = 0;
        files::SetBeforeReplaceHook(&SlowDisk);
    }
    ~SaveWriterTest() override {
        g_holdWrites = false;
        PlayerData::FlushSaves();
        files::SetBeforeReplaceHook(nullptr);
    }
    void StartFreeGame() {
        Preferences::SetInt("GoldCurrent", 900);
        PlayerData::SetGameRegime(GameRegime::Free);
        EnterScene("game");
        PlayerData::FlushSaves();  // the first load's file is on disk
        g_replaced = 0;
    }
    int SavedLevel() {
        std::string bytes;
        // Read straight from the disk, without waiting for the writer.
        if (!files::ReadAll(dir.string() + "/playerDatav0_2.dat", bytes)) return -1;
        auto read = nrbf::Reader().Read<GameData>(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        return read.Ok() ? read.Value().highestLevel : -1;
    }
};

TEST_F(SaveWriterTest, ASavePointReturnsWhileTheDiskStillWrites) {
    StartFreeGame();
    const int before = SavedLevel();
    PlayerData::highestLevel = 6;
    g_holdWrites = true;
    PlayerData::instance->SaveData();
    EXPECT_EQ(SavedLevel(), before) << "the frame went on before the file was replaced";
    g_holdWrites = false;
    PlayerData::FlushSaves();
    EXPECT_EQ(SavedLevel(), 6);
    EXPECT_FALSE(files::Exists(dir.string() + "/playerDatav0_2.dat.tmp"));
}

TEST_F(SaveWriterTest, QuittingWaitsForTheWriteUnderWay) {
    StartFreeGame();
    PlayerData::highestLevel = 8;
    g_slowMs = 300;
    PlayerData::instance->SaveData();
    engine.Quit();
    EXPECT_EQ(SavedLevel(), 8);
    EXPECT_FALSE(files::Exists(dir.string() + "/playerDatav0_2.dat.tmp"));
}

TEST_F(SaveWriterTest, AFailedWriteIsToldAtTheNextFrame) {
    StartFreeGame();
    int shown = 0;
    Connection watch = PlayerData::SaveFailedOnScreen.Add([&] { ++shown; });
    std::filesystem::create_directories(dir / "playerDatav0_2.dat.tmp");
    PlayerData::instance->SaveData();
    SaveWriter::Instance().Flush();  // the disk has answered; the frame has not looked yet
    EXPECT_EQ(shown, 0);
    engine.Step(1.0 / 60);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Save file not written: can't create " + dir.string() +
                                                  "/playerDatav0_2.dat.tmp: Is a directory"));
}

TEST_F(SaveWriterTest, ABurstOfSavesIsWrittenInOrderEachBackingUpTheOneBefore) {
    StartFreeGame();
    g_holdWrites = true;
    for (int level = 2; level <= 5; ++level) {
        PlayerData::highestLevel = level;
        PlayerData::instance->SaveData();
        if (level == 2)
            while (g_replaced == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    g_holdWrites = false;
    PlayerData::FlushSaves();
    EXPECT_EQ(g_replaced, 4);
    EXPECT_EQ(SavedLevel(), 5);
    std::string backup;
    ASSERT_TRUE(files::ReadAll(dir.string() + "/playerDatav0_2.dat.bak", backup));
    EXPECT_EQ(
        nrbf::Reader()
            .Read<GameData>(std::span(reinterpret_cast<const std::uint8_t*>(backup.data()), backup.size()))
            .Value()
            .highestLevel,
        4)
        << "the backup is the save before the newest";
}

}  // namespace
}  // namespace farm::test

// The free ride's explored map kept between runs in its own file; missions keeping nothing; a
// damaged or foreign file set aside with the map starting fogged.
#include "fog/ExploredMap.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fog/FogOfWar.h"
#include "game/GameSceneFixture.h"
#include "platform/core/AtomicFile.h"

namespace farm::test {
namespace {

const Vector3 kFarAway(150, 0, 150);  // where no vehicle starts

class ExploredMapTest : public GameSceneTest {
protected:
    // Aborts when no fog is current: a reference cannot report that, and gtest's ASSERT macros
    // need a function returning void.
    FogOfWar& Fog() {
        FogOfWar* fog = FogOfWar::current();
        if (!fog) std::abort();
        return *fog;
    }
    /// A free ride that explores far away, then goes back to the menu.
    void ExploreFarAway() {
        StartGame(GameRegime::Free);
        Fog().Unfog(kFarAway, 20, 0);
        // Leaving the scene is what gets the map written, so the file is read only after this
        // call.
        ASSERT_TRUE(engine.LoadSceneNow("menu"));
    }
    std::string Bytes(const std::string& path) {
        std::string bytes;
        // A failed read is not reported here, which is why the first test checks that the string
        // is not empty before comparing anything with it.
        files::ReadAll(path, bytes);
        return bytes;
    }
    int Aside() {
        int n = 0;
        // Files set aside pile up over a test, so the caller compares with an earlier count
        // instead of expecting exactly one.
        for (const auto& e : std::filesystem::directory_iterator(dir))
            n += e.path().filename().string().starts_with("fogMap.dat.damaged-");
        return n;
    }
};

TEST_F(ExploredMapTest, TheFreeRideFindsItsExploredMapAgainAndMissionsStartFoggedKeepingNothing) {
    ExploreFarAway();
    const std::string kept = Bytes(ExploredMap::FilePath());
    ASSERT_FALSE(kept.empty()) << "written when the scene ended";

    StartMission(1);
    EXPECT_EQ(Fog().GetFogValue(kFarAway), 255) << "a mission starts fogged";
    // Clears the opposite corner, so a map kept by the mission would change the file and show up
    // in the next free ride.
    Fog().Unfog(Vector3(-150, 0, -150), 20, 0);
    ASSERT_TRUE(engine.LoadSceneNow("menu"));
    EXPECT_EQ(Bytes(ExploredMap::FilePath()), kept) << "and keeps nothing";

    StartGame(GameRegime::Free);
    EXPECT_EQ(Fog().GetFogValue(kFarAway), uint8_t(Fog().partialFogAmount * 255)) << "explored, not seen now";
    EXPECT_EQ(Fog().GetFogValue(Vector3(-150, 0, -150)), 255);
    // Neither run cleared this corner, so it shows that only the explored part comes back.
    EXPECT_EQ(Fog().GetFogValue(Vector3(150, 0, -150)), 255);
}

TEST_F(ExploredMapTest, ADamagedOrForeignFileIsSetAsideAndTheMapStartsFogged) {
    ExploreFarAway();
    const std::string good = Bytes(ExploredMap::FilePath());
    std::string flipped = good;
    // The length stays the same, so only the checksum can give this one away.
    flipped[40] ^= 0x5a;
    FogOfWar other;  // a map of another size
    other.mapResolution = 64;
    other.Init();
    const std::vector<uint8_t> foreign = ExploredMap::Encode(other);
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // The lengths are one byte a cell plus 32: 256 x 256 + 32 = 65568 and 64 x 64 + 32 = 4128. The
    // reasons also fix the order of the checks: "hello" is refused for its kind before its length,
    // and the short file for its length before its checksum.
    const Case cases[] = {
        {"cut short", good.substr(0, 1000), "1000 bytes where a map of 256 cells a side takes 65568"},
        {"a byte changed", flipped, "its checksum does not match"},
        {"another map", std::string(foreign.begin(), foreign.end()),
         "4128 bytes where a map of 256 cells a side takes 65568"},
        {"not a fog file", "hello", "not a map fog file"},
    };
    const int gold = PlayerData::Gold();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = Aside();
        // Written while the menu is loaded, because the end of a free ride writes the map file and
        // would replace these bytes.
        ASSERT_TRUE(files::WriteAtomically(ExploredMap::FilePath(), c.bytes));
        // Emptied before the ride starts, so a warning from the case before cannot satisfy this
        // one.
        log.Clear();
        StartGame(GameRegime::Free);
        EXPECT_EQ(Fog().GetFogValue(kFarAway), 255);
        bool warned = false;
        for (const LogEntry& e : log.Entries())
            warned |= e.level == LogLevel::Warning &&
                      e.message.find(ExploredMap::FilePath()) != std::string::npos &&
                      e.message.find(c.reason) != std::string::npos;
        EXPECT_TRUE(warned) << "a warning naming the file and why";
        EXPECT_EQ(Aside(), before + 1) << "the file is kept aside";
        EXPECT_EQ(PlayerData::Gold(), gold) << "the save is read as before";
        ASSERT_TRUE(engine.LoadSceneNow("menu"));
    }
}

TEST(ExploredMapFile, AFileMadeForTheMapReadsBackAsItsCells) {
    FogOfWar fog;
    fog.Init();
    fog.Unfog(Vector3(3, 0, -7), 9, 0);
    const std::vector<uint8_t> bytes = ExploredMap::Encode(fog);
    std::vector<uint8_t> cells;
    std::string error;
    ASSERT_TRUE(ExploredMap::Decode(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), fog, cells, error))
        << error;
    // Given both ends of each range, std::equal also fails when the lengths differ.
    EXPECT_TRUE(std::equal(cells.begin(), cells.end(), fog.GetFogValues().begin(), fog.GetFogValues().end()));
    // The grid keeps its size, so the length still fits and the refusal has to come from where the
    // map lies.
    fog.mapOffset.x = 1;
    EXPECT_FALSE(ExploredMap::Decode(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), fog, cells, error));
    EXPECT_EQ(error, "it was made for another map");
}

}  // namespace
}  // namespace farm::test
